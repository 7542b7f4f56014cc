#pragma once
// A game server's challenge ranking as the audit's list: five ranking pages
// of 20 (type 20, the hero's), each ranker's best match, the log of that
// match and its replay data, stored as a match log file in the audit's log
// folder. A ranker without a best match is left out; a later ranker with a
// best match already taken is dropped; a match without a replayable log is
// an entry without a file (logged, never checked); replay data that does not
// read is an entry whose file is missing, so its replay errs.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "tools/audit/ReplayAudit.h"

class MsgPackMessage;
struct UserMatchLog4;

namespace GameServerSource {

inline constexpr int kPages = 5;
inline constexpr int32_t kPageSize = 20;
inline constexpr int32_t kChallengeRanking = 20;

// One request and its reply; a failure comes back as a failed reply.
using Exchange = std::function<std::shared_ptr<MsgPackMessage>(std::shared_ptr<MsgPackMessage> request)>;

// Posts to the server's game path, blocking; `ca_file` empty: the system's
// certificate authorities.
Exchange HttpExchange(std::string url, std::string ca_file);

struct Options {
  int32_t hero = 0;
  // Where the fetched logs are written, one "MATCH.log" each.
  std::filesystem::path log_folder;
  // Whether a log can be replayed here; by default the log's own rule.
  std::function<bool(const UserMatchLog4&)> can_replay;
};

std::vector<AuditEntry> Entries(const Exchange& post, const Options& options);

}  // namespace GameServerSource
