/*
 * Copies the battle-log entry and the comparison of both sides out of an ended match's session,
 * then files such an entry in an account's cache. Take must run while the session still lives;
 * KeepInBattleLog needs only the entry and does nothing when there is no log manager.
 */
#include "tools/client/ClientMatchLog.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "match/brain/MatchBrain.h"
#include "match/log/MatchLog_RecordMember.h"
#include "match/session/MatchManager.h"
#include "replay/UserMatchLogCache.h"
#include "replay/UserMatchLogManager.h"
#include "userdata/battlelog/UserMatchLog4.h"
#include "userdata/battlelog/UserMatchLogReplay.h"

namespace {

// Null for a missing brain or one whose log is of another kind. The result points into the brain's
// own log and must not outlive it.
const MatchLog_Summery* SummaryOf(const MatchBrain* brain) {
  const auto* log = brain != nullptr ? dynamic_cast<const MatchLog_RecordMember*>(brain->player_match_log()) : nullptr;
  return log != nullptr ? &log->record().summery : nullptr;
}

// The player's member row under the account's id.
void FileOwnerUnder(UserMatchLog4& entry, int32_t account_id) {
  // Rows are matched against the entry's old user id, so that id is replaced last: with entry id 1
  // and account 5001, the row holding 1 becomes 5001. Changing the entry first would leave no row
  // to match.
  const std::vector<nlohmann::json> members = entry.getMembersUntilMissing();
  for (size_t i = 0; i < members.size(); ++i) {
    const nlohmann::json& member = members[i];
    const auto id = member.find("user_id");
    if (id == member.end() || !id->is_number_integer() || id->get<int32_t>() != entry.user_id) continue;
    nlohmann::json renamed = member;
    renamed["user_id"] = account_id;
    entry.setMember(static_cast<int32_t>(i), renamed.dump());
  }
  entry.user_id = account_id;
}

}  // namespace

namespace ClientMatchLog {

KeptMatch Take(MatchManager& session) {
  KeptMatch kept;
  // Without the result screens the session never hands the end over, which
  // would make its entry: it is made here.
  if (!session.user_match_log_temp()) session.SendMatchLog();
  if (session.user_match_log_temp()) kept.entry = std::make_shared<UserMatchLog4>(*session.user_match_log_temp());
  const MatchLog_Summery* mine = SummaryOf(session.player());
  const MatchLog_Summery* theirs = SummaryOf(session.opponent());
  if (mine != nullptr && theirs != nullptr) kept.comparison = ResultNumbers::CompareSummaries(*mine, *theirs);
  return kept;
}

void KeepInBattleLog(UserMatchLog4& entry, int32_t account_id) {
  UserMatchLogManager* logs = UserMatchLogManager::instance();
  if (logs == nullptr) return;
  const std::shared_ptr<UserMatchLogCache> cache = logs->getCache(logs->server_id(), account_id);
  FileOwnerUnder(entry, account_id);
  const auto& listed = cache->log_list();
  const auto same = [&entry](const std::shared_ptr<UserMatchLog4>& e) { return e != nullptr && e->match_id == entry.match_id; };
  if (std::any_of(listed.begin(), listed.end(), same) || cache->containsReplayData(entry.match_id)) {
    // The new id is one past the highest of the entry's own and the listed ids: entry 7 among 3, 7
    // and 9 becomes 10. The caller's entry is changed too.
    int64_t last = entry.match_id;
    for (const auto& e : listed) {
      if (e != nullptr) last = std::max(last, e->match_id);
    }
    entry.match_id = last + 1;
  }
  auto kept = std::make_shared<UserMatchLog4>(entry);
  if (kept->replay_data != nullptr) {
    // The replay carries its own copy of both ids, which have to agree with the entry's final
    // ones, so this comes after the renumbering.
    kept->replay_data->user_id = account_id;
    kept->replay_data->match_id = kept->match_id;
    cache->Save(kept->replay_data);
  }
  cache->Save({kept});
}

}  // namespace ClientMatchLog
