#pragma once
// What the search screen does with a match start before the intro: the
// match session of the match type and the start record read (map,
// members, the player's side and both sides' hero edges).

#include <cstdint>
#include <string>
#include <vector>

#include "userdata/match/MatchStartMember.h"

class TcpMapPacket;

namespace MatchPreparation {

struct BotOptions {
  int32_t hero = -1;
  int32_t bot_id = 0;
  int32_t difficulty = 0;
};

struct Server {
  int64_t match_id = 0;
  std::string addr;
  int32_t port = 0;
};

// A new match session of `match_type` for the map, made the current one
// (any earlier one goes). Every type that starts gets one; false (logged,
// nothing made) for a type no match has.
bool PrepareMatchManager(int32_t match_type, int32_t tutorial_step, int32_t map_id, const BotOptions& bot,
                         const Server& server);

// The start record as the intro needs it. `error` names what is wrong
// when the record cannot start a match: no map, fewer than two members,
// no member of the player.
struct Start {
  int32_t map_id = 0;
  std::vector<MatchStartMember> members;
  // Of elements 0 and 1: the player's is 0 when its client id is the
  // player's, else 1; the opponent's the other.
  int32_t player_index = -1;
  int32_t opponent_index = -1;
  std::string error;
  bool ok() const { return error.empty(); }
};
Start ReadStart(const TcpMapPacket& packet, int32_t user_id);

// Both sides' edges from a read start (1 each when it cannot start).
struct Edges {
  int32_t hero = 1;
  int32_t random_hero = 1;
  int32_t opponent = 1;
  int32_t random_opponent = 1;
};
Edges EdgesOf(const Start& start);

}  // namespace MatchPreparation
