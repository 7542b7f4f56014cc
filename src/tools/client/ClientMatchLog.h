#pragma once
// What the client keeps of a match it played (recorded by the match-log
// recorder the battle installs): its battle-log entry (the result, the
// members, the log to replay) and the comparison of the two sides' records
// that the result screen shows. Kept in the player's battle-log cache, the
// entry is listed by the battle log and its replay is found there without
// asking the server.

#include <cstdint>
#include <memory>

#include "ui/screens/match/result/ResultNumbers.h"

class MatchManager;
class UserMatchLog4;

struct KeptMatch {
  // Null when the match kept no log (it never started).
  std::shared_ptr<UserMatchLog4> entry;
  // Empty when a side kept no record.
  ResultNumbers::Comparison comparison;
};

namespace ClientMatchLog {

// What the ended match left in its session; the session makes its
// battle-log entry when it has not yet.
KeptMatch Take(MatchManager& session);

// Puts the entry in the battle-log cache of the account on the current
// game server. The match ran on the client's own match server, where the
// player has that server's client id: the entry, its replay and the
// player's member row are filed under the account's id instead. An entry
// whose match id the cache already holds (the same seed played again)
// takes the next free id, so that every match is listed.
void KeepInBattleLog(UserMatchLog4& entry, int32_t account_id);

}  // namespace ClientMatchLog
