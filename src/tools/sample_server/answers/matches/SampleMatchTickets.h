#pragma once
// The game server's side of an online match request: the match types the
// sample match server plays (the ranked and the casual search; the modes
// against a scripted or trained opponent stay on the client), and the
// member a player's ticket names: its profile, its hero first, then every
// other card it owns at its level.

#include <cstdint>

#include "userdata/match/MatchStartMember.h"

class SamplePlayer;

namespace SampleMatchTickets {

bool PlaysOnline(int32_t match_type);
MatchStartMember MemberOf(const SamplePlayer& player);
// The member with `hero` in its hero's place; false when the player owns
// no such hero.
bool WithHero(MatchStartMember& member, const SamplePlayer& player, int32_t hero);

}  // namespace SampleMatchTickets
