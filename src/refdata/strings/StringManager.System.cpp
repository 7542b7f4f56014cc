// The system strings: built into the program, overridden at start-up by the
// file shipped with the application, readable before the reference data.

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>

#include "engine/log/Log.h"
#include "engine/web/WebRequest.h"
#include "engine/app/Application.h"
#include "foundation/jobs/AsyncJobManager.h"
#include "foundation/jobs/AsyncJob_Bare.h"
#include "foundation/util/Util.h"
#include "refdata/strings/StringManager.h"
#include "refdata/strings/SystemUIStringFile.h"

namespace {

// Only Korean and English are built in; for the other languages Text falls back to the English
// column.
struct BuiltIn {
  const char* code;
  const char* ko;
  const char* en;
};

// The codes must have distinct hashes, because rows are stored by hash and the second of two equal
// ones is dropped with a log. Places such as "{0}" stay in the stored text; the lookup does not
// fill them.
constexpr BuiltIn kBuiltIns[] = {
    {"STARTUP_SELECT_SERVER_TITLE", "서버 선택", "Select Server"},
    {"STARTUP_FAIL_TITLE", "로그인 실패", "Login Failed"},
    {"STARTUP_FAIL_REFDATA", "게임 데이터 로딩에 실패하였습니다", "Failed to load game data"},
    {"STARTUP_FAIL_LOGIN", "접속 중에 오류가 발생하였습니다", "Connection Error"},
    {"STARTUP_FAIL_LOAD_ASSETBUNDLE",
     "게임 리소스 로딩에 실패하였습니다.\n문제가 지속될 경우 게임을 재설치하시기 바랍니다.\n에러 코드: {0}",
     "Failed to Load the Game Resources.\nPlease reinstall the Game if the problem persists.\nError Code: {0}"},
    {"STARTUP_FAIL_LOAD_CONFIG", "접속 중에 오류가 발생하였습니다.\n에러 코드: 1",
     "An error occurred while connecting.\nError Code: 1"},
    {"STARTUP_FAIL_LOAD_SERVER_STATUS", "접속 중에 오류가 발생하였습니다.\n에러 코드: 2",
     "An error occurred while connecting.\nError Code: 2"},
    {"STARTUP_FAIL_NEED_UPDATE", "오르도반이 업데이트되었습니다.\n최신 버전을 다운로드 하세요.",
     "Ordovane has been updated.\nDownload the latest version."},
    {"STARTUP_FAIL_NEED_UPDATE_BTN", "업데이트", "Update"},
    {"STARTUP_FAIL_UPDATE_INFO_BTN", "문제 해결", "TroubleShooting"},
    {"STARTUP_CONNECTING", "접속중 ...", "Connecting..."},
    {"QUIT_TITLE", "종료", "Quit"},
    {"QUIT_DESC", "오르도반을 종료 하시겠습니까?", "Are you sure want to quit Ordovane"},
    {"POPUP_COMMON_BUTTON_OK", "확인", "Ok"},
    {"POPUP_COMMON_BUTTON_NO", "아니오", "No"},
    {"POPUP_MAINTENANCE_BUTTON_URL", "추가 정보", "More\nInformation"},
    {"STARTUP_LOADING_CLIENT_CONFIG", "클라이언트 정보 확인중…", "Loading Client Config…"},
    {"STARTUP_LOADING_SERVER_CONFIG", "서버 상태 확인중…", "Loading Service Status…"},
    {"STARTUP_LOADING_GAMECENTER", "게임센터 접속중…", "Logging into GameCenter…"},
    {"STARTUP_LOADING_GOOGLEPLAY", "구글 플레이 접속중…", "Logging into Google Play…"},
    {"STARTUP_LOADING_REFDATA", "설정 데이터 로딩중…", "Loading Game Config…"},
    {"STARTUP_LOADING_LOGIN", "서버 접속중…", "Logging into Server…"},
    {"STARTUP_LOADING_ASSETBUNDLE", "리소스 로딩중…", "Loading Resources…"},
    {"INFO_INTERNET_CONNECTION_ERROR",
     "오르도반을 즐기기 위해서는 인터넷 연결을 필요로 합니다.\n인터넷 연결을 확인 후 다시 시도해주세요.",
     "Please check your internet connection and try again."},
    {"REQUEST_RECONNECT_UNDER_MAINTENANCE_OVER_60", "{0}시간 {1}분 후에 다시 접속해 주세요.",
     "Please connect again in {0} h {1} min."},
    {"REQUEST_RECONNECT_UNDER_MAINTENANCE_UNDER_60", "{0}분 후에 다시 접속해 주세요.",
     "Please connect again in {0} min."},
};

// Takes over the record's texts by moving them, so the record must not be read for its texts
// afterwards. The category stays empty.
RefUIString FromRecord(SystemUIStringRecord&& record) {
  RefUIString row;
  row.id = record.id;
  row.ko = std::move(record.ko);
  row.en = std::move(record.en);
  row.zhCN = std::move(record.zhCN);
  row.zhTW = std::move(record.zhTW);
  row.th = std::move(record.th);
  row.de = std::move(record.de);
  row.fr = std::move(record.fr);
  row.ptPT = std::move(record.ptPT);
  row.esES = std::move(record.esES);
  row.ru = std::move(record.ru);
  row.it = std::move(record.it);
  row.jp = std::move(record.jp);
  return row;
}

// What a web GET of a packaged file brings back to the main thread.
struct Fetch {
  // Set by the completion callback, after the job has written the other fields; the waiting
  // routine polls it.
  bool done = false;
  bool ok = false;
  std::vector<uint8_t> bytes;
  std::string error;
};

}  // namespace

void StringManager::AddSystemUIString(std::string_view code, std::string kr, std::string en) {
  RefUIString row;
  row.id = Util::MakeHashCode(code);
  row.ko = std::move(kr);
  row.en = std::move(en);
  // emplace keeps the row already there, so a repeated code is logged and its new texts are
  // dropped.
  if (!system_ui_string_.emplace(row.id, std::move(row)).second) {
    engine::LogError("system string added twice : {0}", code);
  }
}

void StringManager::initLegacy() {
  // Expects a map without these codes. On a second run each of them would be logged as added twice
  // unless ClearSystemUIStrings came first.
  for (const BuiltIn& s : kBuiltIns) AddSystemUIString(s.code, s.ko, s.en);
}

std::string StringManager::FindSystemUIString(std::string_view code) {
  return FindSystemUIString(Util::MakeHashCode(code));
}

std::string StringManager::FindSystemUIString(int32_t id) {
  auto it = system_ui_string_.find(id);
  if (it == system_ui_string_.end()) {
    // A missing id logs a warning and reads as empty, unlike the reference data lookups, which
    // stay silent.
    engine::LogWarning("can't find string : {0}", id);
    return {};
  }
  // Absent cells read as empty: both give the row's own English cell.
  return it->second.Text(cur_language_type());
}

bool StringManager::ApplySystemUIStringFile(std::span<const uint8_t> bytes) {
  std::vector<SystemUIStringRecord> rows;
  try {
    // Decoding into a local list finishes before the map is touched, so a decoding error leaves
    // the current strings whole.
    rows = SystemUIStringFile::Decode(bytes);
  } catch (const std::exception& e) {
    engine::LogError("system_ui_string.bytes is unreadable : {0}", e.what());
    return false;
  }
  // A later row of one id replaces an earlier one, as over the built-in rows.
  for (SystemUIStringRecord& record : rows) {
    const int32_t id = record.id;
    // emplace does not overwrite, hence the erase. The whole row is replaced, not merged: a column
    // left empty in the file does not keep the built-in text.
    system_ui_string_.erase(id);
    system_ui_string_.emplace(id, FromRecord(std::move(record)));
  }
  return true;
}

engine::Routine StringManager::InitSystemUIString() {
  // The built-in strings go in first, so the error exits below still leave a usable set. Callers
  // can look strings up while the fetch is running.
  initLegacy();
  const std::string folder = engine::Application::streamingAssetsPath();
  std::vector<uint8_t> bytes;
  if (folder.find("://") != std::string::npos) {
    // Inside the application package: only a web request reads it.
    const std::string url = folder + "/system_ui_string.bytes";
    // Shared by this routine and both callbacks, so the result lives until the last of them lets
    // go of it.
    auto fetch = std::make_shared<Fetch>();
    // Without the service nothing would set done, and the wait below would never end.
    if (AsyncJobManager::instance() == nullptr) {
      engine::LogError("system_ui_string.bytes : no job service to fetch {0}", url);
      co_return;
    }
    AsyncJob_Bare::StartJob(
        [url, fetch](AsyncJob_Bare& job) {
          engine::WebRequest request;
          request.url = url;
          // An exception is turned into an error text here, so the job still reports its result
          // and the waiting routine can go on to log it.
          try {
            const engine::WebResponse response = engine::Perform(request);
            // Only status 200 counts as success; another status leaves bytes empty and records the
            // number as the error.
            fetch->ok = response.status == 200;
            if (fetch->ok) fetch->bytes.assign(response.body.begin(), response.body.end());
            else fetch->error = "status " + std::to_string(response.status);
          } catch (const std::exception& e) {
            fetch->error = e.what();
          }
          job.SetSuccess(fetch->ok);
        },
        [fetch](AsyncJob_Bare& job) {
          // The flag is raised for failures too, since it means finished, not successful; ok tells
          // the two apart.
          fetch->done = true;
          job.Delete();
        });
    // A plain pointer is enough for the condition, because fetch stays in the routine's frame
    // throughout the wait.
    Fetch* raw = fetch.get();
    co_await engine::WaitUntil([raw] { return raw->done; });
    if (!fetch->ok) {
      // An exception may carry an empty message, so a fixed wording stands in for it.
      engine::LogError("system_ui_string.bytes : {0}", fetch->error.empty() ? "request failed" : fetch->error);
      co_return;
    }
    bytes = std::move(fetch->bytes);
  } else {
    const std::filesystem::path path = std::filesystem::path(folder) / "system_ui_string.bytes";
    // Binary mode keeps the bytes unchanged on platforms that translate line ends in text mode.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
      engine::LogError("system_ui_string.bytes : can't open {0}", path.string());
      co_return;
    }
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  // The result can be ignored: a failure is already logged and the built-in strings stay in place.
  ApplySystemUIStringFile(bytes);
}
