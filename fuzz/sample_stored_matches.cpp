// Feeds arbitrary rows to the sample server's store of reported matches, as
// a store file holds them, then attaches the store and asks for what the
// rows give: the battle logs, the replays and a result shared with the
// guild. A store whose rows do not read is refused with an error; one that
// is taken answers every call (a refusal at worst) with a reply that writes.
//
// Input: the first byte is the number of rows (up to 7); then each row:
//   the account: a byte (0 the seeded player's, 1 another's, 2 a text);
//   the match id and the event time: each a kind byte (0 a number of 8
//     bytes, 1 a text, 2 none, 3 bytes) and its value;
//   the entry: a kind byte and its value (a number, or a text of a length
//     in 2 bytes);
//   the replay: a kind byte and its value (bytes of a length in 2 bytes).
#include <sqlite3.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "FuzzFiles.h"
#include "FuzzSetup.h"
#include "net/constants/NetConst.h"
#include "net/http/MessageID.h"
#include "net/http/MsgPackMessage.h"
#include "tools/sample_server/SampleAnswers.h"
#include "tools/sample_server/store/SampleStore.h"

namespace {

class Bytes {
 public:
  Bytes(const uint8_t* data, size_t size) : data_(data), size_(size) {}
  bool empty() const { return at_ >= size_; }
  uint8_t Byte() { return at_ < size_ ? data_[at_++] : 0; }
  uint64_t Number(int bytes) {
    uint64_t n = 0;
    for (int i = 0; i < bytes; ++i) n = n << 8 | Byte();
    return n;
  }
  std::string Text() {
    const size_t length = Number(2);
    std::string text;
    while (text.size() < length && !empty()) text.push_back(static_cast<char>(Byte()));
    return text;
  }

 private:
  const uint8_t* data_;
  size_t size_;
  size_t at_ = 0;
};

// Binds the input's next value, of the kind its byte names, to `index`;
// the whole numbers bound are kept in `numbers`.
void BindValue(sqlite3_stmt* statement, int index, Bytes& in, std::set<int64_t>& numbers) {
  switch (in.Byte() % 4) {
    case 0: {
      const auto n = static_cast<int64_t>(in.Number(8));
      numbers.insert(n);
      sqlite3_bind_int64(statement, index, n);
      return;
    }
    case 1: {
      const std::string text = in.Text();
      sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
      return;
    }
    case 2:
      sqlite3_bind_null(statement, index);
      return;
    default: {
      const std::string bytes = in.Text();
      sqlite3_bind_blob(statement, index, bytes.data(), static_cast<int>(bytes.size()), SQLITE_TRANSIENT);
      return;
    }
  }
}

// Writes the input's rows into the store file (its tables made by the
// store itself); the match ids and user ids they may name.
void WriteRows(const std::string& file, Bytes& in, std::set<int64_t>& numbers) {
  sqlite3* db = nullptr;
  if (sqlite3_open(file.c_str(), &db) != SQLITE_OK) std::abort();
  sqlite3_stmt* entry = nullptr;
  sqlite3_stmt* replay = nullptr;
  sqlite3_prepare_v2(db, "INSERT OR IGNORE INTO match_entry (account, match_id, event_time, entry) VALUES (?1, ?2, ?3, ?4)",
                     -1, &entry, nullptr);
  sqlite3_prepare_v2(db, "INSERT OR IGNORE INTO match_replay (match_id, log) VALUES (?1, ?2)", -1, &replay, nullptr);
  if (entry == nullptr || replay == nullptr) std::abort();
  for (int rows = in.Byte() % 8; rows > 0 && !in.empty(); --rows) {
    const uint8_t account = in.Byte() % 3;
    const std::string name = account == 0 ? "sample" : account == 1 ? "player-7002" : in.Text();
    sqlite3_bind_text(entry, 1, name.data(), static_cast<int>(name.size()), SQLITE_TRANSIENT);
    BindValue(entry, 2, in, numbers);
    BindValue(entry, 3, in, numbers);
    BindValue(entry, 4, in, numbers);
    sqlite3_step(entry);
    sqlite3_reset(entry);
    sqlite3_clear_bindings(entry);
    sqlite3_bind_int64(replay, 1, numbers.empty() ? 0 : *numbers.rbegin());
    BindValue(replay, 2, in, numbers);
    sqlite3_step(replay);
    sqlite3_reset(replay);
    sqlite3_clear_bindings(replay);
  }
  sqlite3_finalize(entry);
  sqlite3_finalize(replay);
  sqlite3_close(db);
}

SampleAnswers& Answers() {
  fuzz_setup::SilenceLog();
  fuzz_setup::RegisterClientRecords();
  static SampleAnswers* answers = [] {
    auto* made = new SampleAnswers(PROJECT_DATA_DIR);
    made->SetBaseUrl("https://127.0.0.1:4443");
    MsgPackMessage join;
    join.put(NetConst::Message_ID, MsgPackValue(int32_t{MessageID::Guild_Join_Req}));
    join.put("guild_id", MsgPackValue(int32_t{301}));
    made->Call(join);  // a shared result needs a guild
    return made;
  }();
  return *answers;
}

void Ask(int32_t id, int64_t user_id, int64_t match_id) {
  MsgPackMessage request;
  request.put(NetConst::Message_ID, MsgPackValue(id));
  request.put("user_id", MsgPackValue(static_cast<int32_t>(user_id)));
  request.put("target_user_id", MsgPackValue(static_cast<int32_t>(user_id & 0x7fffffff)));
  request.put("match_id", MsgPackValue(match_id));
  const std::shared_ptr<MsgPackMessage> reply = Answers().Call(request);
  if (reply == nullptr) std::abort();
  (void)reply->Write();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  SampleAnswers& answers = Answers();
  // The store attached now, kept while the server holds it; each input's
  // rows go to the other of two files.
  static std::unique_ptr<SampleStore> attached;
  static int turn = 0;
  const std::string file = (fuzz_files::Folder() / ("matches_" + std::to_string(turn ^= 1) + ".db")).string();
  std::unique_ptr<SampleStore> store;
  try {
    store = std::make_unique<SampleStore>(file, true);
  } catch (const std::exception&) {
    std::abort();  // a fresh store always opens
  }
  Bytes in(data, size);
  std::set<int64_t> numbers = {7001, 7002};
  WriteRows(file, in, numbers);
  try {
    answers.AttachStore(store.get());
  } catch (const std::exception&) {
    return 0;  // refused whole: the server keeps the store it had
  }
  attached = std::move(store);
  // Each call is a transaction of the store: a few numbers are enough.
  int asked = 0;
  for (auto it = numbers.rbegin(); it != numbers.rend() && asked < 4; ++it, ++asked) {
    const int64_t n = *it;
    for (int64_t user : {int64_t{7001}, int64_t{7002}, n}) {
      Ask(MessageID::MatchLog_Query3, user, n);
      Ask(MessageID::MatchLog_Query3_byMatchID, user, n);
      Ask(MessageID::MatchLog_QueryReplay, user, n);
      Ask(MessageID::Guild_Replay_Share, user, n);
    }
  }
  return 0;
}
