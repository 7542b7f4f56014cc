#include "field/desync/SyncDumpUpload.h"

#include <fstream>
#include <iterator>
#include <optional>
#include <system_error>

#include "engine/log/Log.h"
#include "engine/web/WebRequest.h"
#include "foundation/jobs/AsyncJobManager.h"
#include "foundation/jobs/AsyncJob_Bare.h"
#include "foundation/util/Util.h"

namespace {

std::optional<std::string> ReadAll(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return std::nullopt;
  return bytes;
}

// Runs on a worker: the zip and the read of a large dump would stall the
// frame. An empty result is success; otherwise what went wrong.
std::string ZipAndPost(const std::filesystem::path& file, const std::string& url) {
  std::filesystem::path archive = file;
  archive += ".zip";
  // The zip writer refuses an existing archive; a stale one must never be
  // the one that is sent.
  std::error_code error;
  std::filesystem::remove(archive, error);
  if (error) return "cannot remove " + archive.string() + " : " + error.message();
  if (!Util::compressFile(file, archive)) return "cannot compress " + file.string();
  std::optional<std::string> bytes = ReadAll(archive);
  if (!bytes) return "cannot read " + archive.string();
  engine::WebRequest request;
  request.method = "POST";
  request.url = url;
  request.form_file =
      engine::WebRequestFormFile{"file", archive.filename().string(), "application/octet-stream", std::move(*bytes)};
  try {
    engine::WebResponse response = engine::Perform(request);
    if (response.status != 200) return "status " + std::to_string(response.status);
  } catch (const std::exception& e) {
    return e.what();
  }
  return {};
}

}  // namespace

void StartSyncDumpUpload(const std::filesystem::path& file, const std::string& url) {
  if (AsyncJobManager::instance() == nullptr) {
    engine::LogError("sync debug upload : no job service");
    return;
  }
  auto failure = std::make_shared<std::string>();
  AsyncJob_Bare::StartJob(
      [file, url, failure](AsyncJob_Bare& job) {
        *failure = ZipAndPost(file, url);
        job.SetSuccess(failure->empty());
      },
      [failure](AsyncJob_Bare& job) {
        if (!failure->empty()) engine::LogError("sync debug upload : {}", *failure);
        // Not from inside its own completion: Delete drops the callbacks.
        AsyncJob_Bare* done = &job;
        AsyncJobManager::instance()->callOnMainThread([done] { done->Delete(); });
      });
}
