#include "tools/sample_server/store/SampleStore.h"

#include <sqlite3.h>

#include <stdexcept>

#include <nlohmann/json.hpp>

namespace {

// A prepared statement, finalised when it goes.
class Statement {
 public:
  Statement(sqlite3* db, const char* sql) : db_(db) {
    if (sqlite3_prepare_v2(db, sql, -1, &statement_, nullptr) != SQLITE_OK) {
      throw std::runtime_error(std::string("sample store: ") + sqlite3_errmsg(db));
    }
  }
  ~Statement() { sqlite3_finalize(statement_); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  void Bind(int index, const std::string& text) {
    sqlite3_bind_text(statement_, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
  }
  // True while a row is read; throws on an error.
  bool Step() {
    const int status = sqlite3_step(statement_);
    if (status == SQLITE_ROW) return true;
    if (status == SQLITE_DONE) return false;
    throw std::runtime_error(std::string("sample store: ") + sqlite3_errmsg(db_));
  }
  int Int(int index) const { return sqlite3_column_int(statement_, index); }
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
    Exec(("PRAGMA user_version = " + std::to_string(kSchemaVersion)).c_str());
    Exec("COMMIT");
  } catch (...) {
    Exec("ROLLBACK");
    throw;
  }
}

std::string SampleStore::CheckedPart(const std::string& account, const std::string& part, const std::string& text) {
  const nlohmann::json parsed = nlohmann::json::parse(text, nullptr, false);
  if (parsed.is_discarded()) throw std::runtime_error("sample store: account " + account + " part " + part + " is not JSON");
  if (!parsed.is_object()) {
    throw std::runtime_error("sample store: account " + account + " part " + part + " is not a JSON object");
  }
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

void SampleStore::Save(const std::map<std::string, Parts>& accounts) {
  bool any = false;
  for (const auto& [account, parts] : accounts) any = any || !parts.empty();
  if (!any) return;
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
    Exec("COMMIT");
  } catch (...) {
    sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    throw;
  }
}
