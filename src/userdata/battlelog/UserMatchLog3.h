#pragma once
// The earlier battle-log entry of two-player matches: the player and the
// opponent as fixed fields rather than member descriptions. Kept for the
// entries that still carry it; nothing creates or registers it.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/util/Util.h"
#include "net/BattleGuildData.h"
#include "userdata/match/BattleCardItem.h"
#include "userdata/battlelog/UserMatchLogReplay.h"

struct UserMatchLog3 {
  struct Member {
    int32_t user_id = 0;
    std::string name;
    int32_t castle_level = 0;
    int32_t point = 0;
    int32_t point_delta = 0;
    std::vector<BattleCardItem> deck;
  };

  Util::DateTime event_time{};
  int64_t match_id = 0;
  int32_t match_type = 0;
  int32_t map_id = 0;
  int32_t client_code_version = 0;
  int32_t refdata_revision = 0;
  int32_t player_id = 0;
  std::string player_name;
  int32_t player_castle_level = 0;
  int32_t player_point = 0;
  int32_t opponent_id = 0;
  std::string opponent_name;
  int32_t opponent_castle_level = 0;
  int32_t opponent_point = 0;
  int32_t player_icon = 0;
  int32_t hero_edge = 0;
  int32_t opponent_player_icon = 0;
  int32_t opponent_hero_edge = 0;
  bool win = false;
  bool draw = false;
  int32_t end_reason = 0;
  int32_t elapsed_sec = 0;
  int32_t player_point_delta = 0;
  int32_t opponent_point_delta = 0;
  int32_t player_streak = 0;
  int32_t player_rank = 0;
  int32_t opponent_rank = 0;
  std::vector<BattleCardItem> player_deck;
  std::vector<BattleCardItem> opponent_deck;
  BattleGuildData guild_data;
  BattleGuildData opponent_guild_data;
  std::shared_ptr<UserMatchLogReplay> replay_data;

  // The rule of the newer entry's `canReplay`.
  bool is_replay_available() const;
  // The two members, built once: the viewer's own side first when
  // `client_id` is the player; in training (type 4) the opponent then takes
  // the name of the training opponent.
  const std::vector<Member>& getMembers(int32_t client_id) const;
  std::shared_ptr<MatchLog> getMatchLog() const { return replay_data ? replay_data->match_log() : nullptr; }
  // Newest first; equal times keep their order.
  static std::vector<std::shared_ptr<UserMatchLog3>> CreateLogList(std::vector<std::shared_ptr<UserMatchLog3>> logs);

 private:
  mutable std::optional<std::vector<Member>> members_;
};
