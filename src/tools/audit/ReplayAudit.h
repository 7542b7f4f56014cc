#pragma once
// The audit of a hero's challenge ranking: each ranker's best match is
// replayed (in worker processes), a ranker whose town hall falls with more
// than three seconds of the recording left is flagged, and the checked list
// of this game server and season is kept in an XML file, saved after every
// third ranker taken and at the end. A report mail goes out per ranker.
//
// The list is keyed by ranker and match: a ranker checked before is audited
// again once a new best match stands in the ranking. A match whose replay
// did not load is marked errored, not checked, so a later audit tries it
// again; its mail says so.

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <future>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "tools/audit/AuditWorkers.h"
#include "tools/audit/CheckUserInfo.h"
#include "tools/audit/ReplayVerdict.h"

class SendMail;

// One audited match, in ranking order.
struct AuditEntry {
  int32_t rank = 0;
  int32_t user_id = 0;
  std::string user_name;
  int64_t match_id = 0;
  std::filesystem::path log_file;  // empty: no replayable log was found
};

struct AuditOutcome {
  int32_t taken = 0;
  int32_t skipped = 0;
  int32_t checked = 0;
  int32_t flagged = 0;
  int32_t errored = 0;
  // The play counts at which the list was saved (0 for the save at the end).
  std::vector<int32_t> saves;
};

class ReplayAudit {
 public:
  using Key = std::pair<int32_t, int64_t>;  // (user, match)

  // The list file's name for a server and season: the server's name reduced
  // to letters, digits, "_" and "-", then "_y_YEAR,s_SEQ.xml", in `drop`.
  static std::filesystem::path ListFile(const std::filesystem::path& drop, const std::string& server_name,
                                        int32_t season_year, int32_t season_seq);
  // The report body of a ranker.
  static std::string MailBody(const CheckUserInfo& info, const std::string& error);

  std::filesystem::path list_file;
  AuditWorkers workers;
  // How the logs are replayed: the workers unless a test puts its own.
  std::function<std::vector<ReplayVerdict>(const std::vector<std::filesystem::path>&)> replay;
  SendMail* mail = nullptr;
  // The run's counts as they change: "total_count : N" (the audited
  // matches) at its start, "current_play_count : N" (rankers taken, over
  // every run) after each ranker.
  std::function<void(const std::string&)> progress;
  // Once set, no further replay starts (the workers are given it too) and
  // the run ends at the first ranker left unreplayed, saving the list.
  const std::atomic<bool>* stop = nullptr;

  // False for a match already entered (a later ranker with the same best
  // match is dropped).
  bool AddEntry(AuditEntry entry);
  const std::vector<AuditEntry>& entries() const { return _entries; }

  // The saved list of this server and season; a missing file adds nothing.
  void LoadUserData();
  void SaveUserData();
  // Forgets the checked list (the play count stays).
  void ResetLog();
  AuditOutcome Run();

  const std::map<Key, CheckUserInfo>& check_data() const { return _dic_check_data; }
  bool errored(Key key) const { return _errored.count(key) != 0; }

 private:
  void Report(const CheckUserInfo& info, const std::string& error);
  bool Unreplayed(const CheckUserInfo& info, const AuditEntry& e, const std::vector<ReplayVerdict>& verdicts,
                  size_t next_verdict) const;

  std::vector<AuditEntry> _entries;
  std::map<Key, CheckUserInfo> _dic_check_data;
  std::vector<Key> _check_order;  // first insertion
  std::map<Key, bool> _errored;
  int32_t _current_play_count = 0;
  std::vector<std::future<bool>> _mails;
};
