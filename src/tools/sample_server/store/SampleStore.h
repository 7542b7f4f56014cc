#pragma once
// The sample server's store of state: one SQLite file, through a thin
// wrapper of our own over the library's C API. Each account's state is a
// set of named parts (the wallet and cards, the mailbox, the guilds, the
// quests ...), each the JSON document its answers keep (SampleAnswers'
// Parts). The parts a request changed are written in one transaction, so
// a server killed at any moment keeps all of a request's changes or none.
//
// The file carries its schema version (SQLite's user_version): a file of an
// older version is upgraded in place, one of a newer version is refused,
// named. Rows read back are outside data: a malformed one is refused with
// an error naming its account and part.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

struct sqlite3;

class SampleStore {
 public:
  // 2: the world's parts (the guilds, the account list) under the account
  // "world", where version 1 kept the guilds under the sample's account.
  // 3: the matches the players report, each a row of the battle log of
  // the account that reported it (match_entry), and their replays, one row
  // per match whoever reported it (match_replay).
  static constexpr int kSchemaVersion = 3;
  // A part's name -> its JSON text.
  using Parts = std::map<std::string, std::string>;
  // A reported match: the battle-log entry of one account (a JSON object)
  // and the match's packed log (empty: the row of another account holds it,
  // or the match has none).
  struct Match {
    std::string account;
    int64_t match_id = 0;
    int64_t event_time_ms = 0;
    std::string entry;
    std::vector<uint8_t> replay;
  };
  // The battle log keeps an account's newest matches: an older one goes,
  // and its replay with it once no account's log names the match.
  static constexpr int kKeptMatches = 50;

  // Opens `file`, creating it (and its folder) when absent; `reset` starts
  // over with an empty store. Throws std::runtime_error naming the file.
  SampleStore(const std::filesystem::path& file, bool reset);
  ~SampleStore();
  SampleStore(const SampleStore&) = delete;
  SampleStore& operator=(const SampleStore&) = delete;

  // The parts stored for `account`: none for a new account. Throws when a
  // row is malformed.
  Parts Load(const std::string& account) const;
  // Writes `parts` of `account` in one transaction; throws (having written
  // nothing) when the write fails.
  void Save(const std::string& account, const Parts& parts);
  // Writes the parts of several accounts (account -> its parts) and the
  // reported `matches` in one transaction, all or nothing.
  void Save(const std::map<std::string, Parts>& accounts, const std::vector<Match>& matches = {});
  // Every stored match, oldest first, each with its replay. Throws when a
  // row is malformed.
  std::vector<Match> LoadMatches() const;
  // Runs after each part's write inside the transaction: a test stands in a
  // crash by throwing from it.
  void SetFaultHook(std::function<void(const std::string& part)> hook) { fault_hook_ = std::move(hook); }

  const std::filesystem::path& file() const { return file_; }

  // The JSON of a stored row, checked: an object; throws naming the
  // account and the part otherwise.
  static std::string CheckedPart(const std::string& account, const std::string& part, const std::string& text);

 private:
  void Exec(const char* sql) const;
  int UserVersion() const;
  void Upgrade(int from);
  void SaveMatch(const Match& match);

  std::filesystem::path file_;
  sqlite3* db_ = nullptr;
  std::function<void(const std::string&)> fault_hook_;
};
