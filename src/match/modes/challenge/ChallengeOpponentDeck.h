#pragma once
// The challenge opponent's deck, from the challenge actor rows: the hero
// ("tutorial.battle1.opponent.hero", at rarity 5's level), the built-in
// mine and camp at level 1, every character row offered in some league (an
// early-access one only when it is early access) at its rarity's level, in
// table order, and the boss (500) when its row exists. No skins.
//
// Early access is asked of the caller: the live session's copy of the
// collection's list, or in a replay the logged opponent deck, so no screen
// reaches the simulation.

#include <cstdint>
#include <functional>
#include <vector>

#include "userdata/match/BattleCardItem.h"

namespace ChallengeOpponentDeck {

// `unlock_league_ref_id` of an early-access unit.
inline constexpr int32_t kEarlyAccessLeague = 99;

std::vector<BattleCardItem> Build(int32_t growth_level, const std::function<bool(int32_t)>& is_early_access);
// The ids of the challenge character rows marked early access.
std::vector<int32_t> EarlyAccessRows();

}  // namespace ChallengeOpponentDeck
