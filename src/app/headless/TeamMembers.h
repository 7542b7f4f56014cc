#pragma once
// The six members of the host's offline team match: the script's player as
// team 0's main member (member 0), the script's computer deck as team 1's
// main (member 1), and four computer subs (members 2 to 5, teams 0, 1, 0, 1)
// with decks of their own. A team holds each card once, so the subs' decks
// share no card with their mains' nor with each other's.

#include <cstdint>
#include <vector>

#include "userdata/match/MatchStartMember.h"

struct MatchScript;

// A map with team halls (castle positions of the 3v3 style) plays a team
// match in the host.
bool IsTeamMap(int32_t map_id);

// The computer subs' decks, hero first, by sub (0..3 for members 2..5).
const std::vector<BattleCardItem>& TeamSubDeck(int32_t sub);

// The start record's members; `player_client` is the local player's client
// id, the computers' is 0 with the bot and difficulty given.
std::vector<MatchStartMember> TeamStartMembers(const MatchScript& script, int32_t player_client, int32_t bot_id,
                                               int32_t bot_difficulty);
