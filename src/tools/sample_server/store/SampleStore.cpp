/*
 * Keeps account parts and reported matches in one SQLite file over a single connection, db_. The
 * constructor opens the file, sets its journal modes and brings the tables to kSchemaVersion
 * before a caller can use the store. Save groups its writes in one transaction and runs SaveMatch
 * inside it; Load and LoadMatches read rows back and pass their JSON through CheckedPart. A
 * failure to prepare, step or execute SQL surfaces as std::runtime_error, which makes Save and
 * Upgrade roll back.
 */
#include "tools/sample_server/store/SampleStore.h"

#include <sqlite3.h>

#include <stdexcept>

#include <nlohmann/json.hpp>

namespace {

// A prepared statement, finalised when it goes.
class Statement {
 public:
  // If this throws, the destructor does not run; nothing leaks, because sqlite3_prepare_v2 leaves
  // a null statement on failure.
  Statement(sqlite3* db, const char* sql) : db_(db) {
    if (sqlite3_prepare_v2(db, sql, -1, &statement_, nullptr) != SQLITE_OK) {
      throw std::runtime_error(std::string("sample store: ") + sqlite3_errmsg(db));
    }
  }
  ~Statement() { sqlite3_finalize(statement_); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  // Parameter indexes start at 1, while the column indexes of the readers below start at 0.
  // SQLITE_TRANSIENT makes SQLite copy the text at once, so the string may go before Step runs.
  void Bind(int index, const std::string& text) {
    sqlite3_bind_text(statement_, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
  }
  void Bind(int index, int64_t value) { sqlite3_bind_int64(statement_, index, value); }
  // An empty vector may bind as NULL, because its data() may be null, and match_replay.log is NOT
  // NULL: SaveMatch binds a replay only when it has bytes.
  void Bind(int index, const std::vector<uint8_t>& bytes) {
    sqlite3_bind_blob(statement_, index, bytes.data(), static_cast<int>(bytes.size()), SQLITE_TRANSIENT);
  }
  // True while a row is read; throws on an error.
  bool Step() {
    const int status = sqlite3_step(statement_);
    if (status == SQLITE_ROW) return true;
    if (status == SQLITE_DONE) return false;
    throw std::runtime_error(std::string("sample store: ") + sqlite3_errmsg(db_));
  }
  int Int(int index) const { return sqlite3_column_int(statement_, index); }
  // Column `index` as a whole number; false for a column that is not one.
  bool Int64(int index, int64_t& out) const {
    if (sqlite3_column_type(statement_, index) != SQLITE_INTEGER) return false;
    out = sqlite3_column_int64(statement_, index);
    return true;
  }
  // Column `index` as bytes (a blob, or none: no bytes); false for a column
  // of another kind.
  bool Blob(int index, std::vector<uint8_t>& out) const {
    const int type = sqlite3_column_type(statement_, index);
    out.clear();
    // LoadMatches meets NULL here when its LEFT JOIN finds no replay for a match.
    if (type == SQLITE_NULL) return true;
    if (type != SQLITE_BLOB) return false;
    const auto* bytes = static_cast<const uint8_t*>(sqlite3_column_blob(statement_, index));
    // The bytes belong to SQLite and last only until the next step or the finalise, hence the
    // copy. A zero-length blob gives a null pointer and a count of 0, which assigns nothing.
    out.assign(bytes, bytes + sqlite3_column_bytes(statement_, index));
    return true;
  }
  // Column `index` of the row as text; none for a column that is not text.
  const std::string* Text(int index, std::string& out) const {
    if (sqlite3_column_type(statement_, index) != SQLITE_TEXT) return nullptr;
    const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(statement_, index));
    out.assign(bytes, static_cast<size_t>(sqlite3_column_bytes(statement_, index)));
    return &out;
  }

 private:
  sqlite3* db_;
  sqlite3_stmt* statement_ = nullptr;
};

}  // namespace

SampleStore::SampleStore(const std::filesystem::path& file, bool reset) : file_(file) {
  std::error_code error;
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), error);
  if (reset) {
    for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(file.string() + suffix, error);
  }
  if (sqlite3_open(file.string().c_str(), &db_) != SQLITE_OK) {
    const std::string why = db_ != nullptr ? sqlite3_errmsg(db_) : "out of memory";
    sqlite3_close(db_);
    throw std::runtime_error("sample store: cannot open " + file.string() + ": " + why);
  }
  try {
    // A committed transaction is on the disk before the reply goes.
    Exec("PRAGMA journal_mode = WAL");
    Exec("PRAGMA synchronous = FULL");
    const int version = UserVersion();
    if (version > kSchemaVersion) {
      throw std::runtime_error("sample store: " + file.string() + " has schema version " + std::to_string(version) +
                               ", newer than this server's " + std::to_string(kSchemaVersion));
    }
    if (version < kSchemaVersion) Upgrade(version);
  } catch (...) {
    // A constructor that throws gets no destructor call, so the connection is closed here.
    sqlite3_close(db_);
    db_ = nullptr;
    throw;
  }
}

SampleStore::~SampleStore() { sqlite3_close(db_); }

void SampleStore::Exec(const char* sql) const {
  char* message = nullptr;
  if (sqlite3_exec(db_, sql, nullptr, nullptr, &message) != SQLITE_OK) {
    const std::string why = message != nullptr ? message : sqlite3_errmsg(db_);
    sqlite3_free(message);
    throw std::runtime_error("sample store: " + file_.string() + ": " + why);
  }
}

int SampleStore::UserVersion() const {
  Statement version(db_, "PRAGMA user_version");
  if (!version.Step()) return 0;
  return version.Int(0);
}

// Version 0 is a new, empty file.
void SampleStore::Upgrade(int from) {
  // The steps add up: a version 1 file runs the second and third, a version 2 file just the third,
  // a new file all of them. The version number is written in the same transaction, so a failed
  // upgrade leaves both the old tables and the old number.
  Exec("BEGIN IMMEDIATE");
  try {
    if (from < 1) {
      Exec("CREATE TABLE IF NOT EXISTS account_part (account TEXT NOT NULL, part TEXT NOT NULL, body TEXT NOT NULL, "
           "PRIMARY KEY (account, part))");
    }
    if (from < 2) {
      // The guilds are everyone's: they move from the sample's account.
      Exec("UPDATE account_part SET account = 'world' WHERE account = 'sample' AND part = 'guilds'");
    }
    if (from < 3) {
      Exec("CREATE TABLE IF NOT EXISTS match_entry (account TEXT NOT NULL, match_id INTEGER NOT NULL, "
           "event_time INTEGER NOT NULL, entry TEXT NOT NULL, PRIMARY KEY (account, match_id))");
      Exec("CREATE TABLE IF NOT EXISTS match_replay (match_id INTEGER PRIMARY KEY, log BLOB NOT NULL)");
    }
    Exec(("PRAGMA user_version = " + std::to_string(kSchemaVersion)).c_str());
    Exec("COMMIT");
  } catch (...) {
    Exec("ROLLBACK");
    throw;
  }
}

std::string SampleStore::CheckedPart(const std::string& account, const std::string& part, const std::string& text) {
  // The false turns parse exceptions off: bad text gives a discarded value, so the error can name
  // the account and part.
  const nlohmann::json parsed = nlohmann::json::parse(text, nullptr, false);
  if (parsed.is_discarded()) throw std::runtime_error("sample store: account " + account + " part " + part + " is not JSON");
  if (!parsed.is_object()) {
    throw std::runtime_error("sample store: account " + account + " part " + part + " is not a JSON object");
  }
  // The stored text itself goes back, not a re-serialised copy, so key order and number spelling
  // stay as written.
  return text;
}

SampleStore::Parts SampleStore::Load(const std::string& account) const {
  Statement rows(db_, "SELECT part, body FROM account_part WHERE account = ?1 ORDER BY part");
  rows.Bind(1, account);
  Parts parts;
  while (rows.Step()) {
    std::string part;
    std::string body;
    if (rows.Text(0, part) == nullptr || rows.Text(1, body) == nullptr) {
      throw std::runtime_error("sample store: account " + account + " has a row that is not text");
    }
    parts[part] = CheckedPart(account, part, body);
  }
  return parts;
}

void SampleStore::Save(const std::string& account, const Parts& parts) { Save(std::map<std::string, Parts>{{account, parts}}); }

// Parts not named in the call keep their stored body. Bodies are written as given, so they must be
// JSON objects: Load throws for the whole account on one that is not.
void SampleStore::Save(const std::map<std::string, Parts>& accounts, const std::vector<Match>& matches) {
  bool any = !matches.empty();
  for (const auto& [account, parts] : accounts) any = any || !parts.empty();
  if (!any) return;
  // IMMEDIATE takes the write lock now, outside the try: when that fails, no transaction is open
  // and there is nothing to roll back.
  Exec("BEGIN IMMEDIATE");
  try {
    for (const auto& [account, parts] : accounts) {
      for (const auto& [part, body] : parts) {
        Statement write(db_, "INSERT INTO account_part (account, part, body) VALUES (?1, ?2, ?3) "
                             "ON CONFLICT (account, part) DO UPDATE SET body = excluded.body");
        write.Bind(1, account);
        write.Bind(2, part);
        write.Bind(3, body);
        write.Step();
        if (fault_hook_) fault_hook_(part);
      }
    }
    for (const Match& match : matches) SaveMatch(match);
    Exec("COMMIT");
  } catch (...) {
    // Calling sqlite3_exec directly ignores a failed rollback, so the first error is the one
    // rethrown.
    sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    throw;
  }
}

// Inside Save's transaction: the entry, its replay when it brings one, and
// the account's oldest entries past the kept number gone, with the replays
// no entry names any more.
void SampleStore::SaveMatch(const Match& match) {
  Statement entry(db_, "INSERT INTO match_entry (account, match_id, event_time, entry) VALUES (?1, ?2, ?3, ?4) "
                       "ON CONFLICT (account, match_id) DO UPDATE SET event_time = excluded.event_time, "
                       "entry = excluded.entry");
  entry.Bind(1, match.account);
  entry.Bind(2, match.match_id);
  entry.Bind(3, match.event_time_ms);
  entry.Bind(4, match.entry);
  entry.Step();
  // An empty replay leaves a log already stored for this match in place, possibly brought by
  // another account.
  if (!match.replay.empty()) {
    Statement replay(db_, "INSERT INTO match_replay (match_id, log) VALUES (?1, ?2) "
                          "ON CONFLICT (match_id) DO UPDATE SET log = excluded.log");
    replay.Bind(1, match.match_id);
    replay.Bind(2, match.replay);
    replay.Step();
  }
  // The new entry is already in the table and counts among the kept ones: with 50 newer entries
  // stored, it is itself the 51st and is deleted at once. Among equal times the higher match_id
  // counts as newer.
  Statement prune(db_, "DELETE FROM match_entry WHERE account = ?1 AND match_id NOT IN (SELECT match_id FROM "
                       "match_entry WHERE account = ?1 ORDER BY event_time DESC, match_id DESC LIMIT ?2)");
  prune.Bind(1, match.account);
  prune.Bind(2, int64_t{kKeptMatches});
  prune.Step();
  // This must follow the prune, which is what can leave a replay without an entry. A match still
  // in another account's log keeps its replay.
  Exec("DELETE FROM match_replay WHERE match_id NOT IN (SELECT match_id FROM match_entry)");
  if (fault_hook_) fault_hook_("match " + std::to_string(match.match_id));
}

// When two accounts reported one match, each of their rows carries its own copy of the log.
std::vector<SampleStore::Match> SampleStore::LoadMatches() const {
  Statement rows(db_, "SELECT e.account, e.match_id, e.event_time, e.entry, r.log FROM match_entry e "
                      "LEFT JOIN match_replay r ON r.match_id = e.match_id ORDER BY e.event_time, e.match_id");
  std::vector<Match> matches;
  while (rows.Step()) {
    Match match;
    if (rows.Text(0, match.account) == nullptr || !rows.Int64(1, match.match_id) ||
        !rows.Int64(2, match.event_time_ms) || rows.Text(3, match.entry) == nullptr || !rows.Blob(4, match.replay)) {
      throw std::runtime_error("sample store: a stored match row is malformed");
    }
    CheckedPart(match.account, "match " + std::to_string(match.match_id), match.entry);
    matches.push_back(std::move(match));
  }
  return matches;
}
