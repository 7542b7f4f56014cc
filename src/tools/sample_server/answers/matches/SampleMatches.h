#pragma once
// The matches this server's players report (MatchLog_Write): each becomes
// an entry of the reporting player's battle log, kept with the match's
// packed log as its replay, so the battle log, its replay and a shared
// result read it after a restart. A report is refused when its log does
// not read (INVALID_PARAM), names another match or none (INVALID_MATCH_ID),
// is of a match the player was not a member of (NOT_ROOM_MEMBER), or was
// reported by the player already (ALREADY_COMPLETED).
//
// The matches are everyone's, as the store keeps them: a player's log is
// asked for by user id, a replay by match id. A player's log keeps the
// newest SampleStore::kKeptMatches. What a call reports waits as pending
// until the call's transaction takes it, or forgets it when the call fails.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tools/sample_server/store/SampleStore.h"

class MsgPackMessage;

class SampleMatches {
 public:
  // What the server knows of the reporting player beside the log.
  struct Reporter {
    int64_t user_id = 0;
    std::string guild_name;
    int32_t player_icon = 1;
  };

  // The reply to a report; the entry is kept. `now_ms`: the match's end.
  std::shared_ptr<MsgPackMessage> Report(const MsgPackMessage& request, const Reporter& reporter, int64_t now_ms);
  // `user_id`'s entries, newest first: JSON objects of the battle log's
  // columns (SampleBattleLog's).
  std::vector<nlohmann::ordered_json> Entries(int64_t user_id) const;
  // The entry of `match_id` in `user_id`'s log; none when absent.
  std::optional<nlohmann::ordered_json> Entry(int64_t user_id, int64_t match_id) const;
  // The packed log of a reported match; none when no log names it.
  const std::vector<uint8_t>* Replay(int64_t match_id) const;

  // The entries reported since the last take, for the call's transaction.
  std::vector<SampleStore::Match> TakePending();
  // Forgets what a failed call reported.
  void Forget(const std::vector<SampleStore::Match>& pending);
  // The stored matches, oldest first, replace the held ones. Throws when a
  // stored entry is malformed.
  void Restore(const std::vector<SampleStore::Match>& stored);

  static std::string StoreAccount(int64_t user_id);

 private:
  void Keep(int64_t user_id, int64_t match_id, nlohmann::ordered_json entry, std::vector<uint8_t> replay);
  void DropUnnamedReplays();

  // user id -> (event time, match id) -> entry, oldest first.
  std::map<int64_t, std::map<std::pair<int64_t, int64_t>, nlohmann::ordered_json>> logs_;
  std::map<int64_t, std::vector<uint8_t>> replays_;
  std::vector<SampleStore::Match> pending_;
};
