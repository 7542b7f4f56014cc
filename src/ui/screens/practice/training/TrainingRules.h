#pragma once
// The rules of bot training that need no screen: the heroes offered, the
// early-access heroes and whether the player's league shows them, the map
// list of the player's league, and the computer's draws.

#include <cstdint>
#include <optional>
#include <vector>

class RefBot;
class RefLeague;
class RefMatchMap;

namespace TrainingRules {

inline constexpr int32_t kTrainingMatch = 4;
// The map entry that stands for a random map, and the single-player map,
// which a random draw never takes.
inline constexpr int32_t kRandomMap = 1;
inline constexpr int32_t kSingleModeMap = 1000;
// Heroes unlocked in a higher league are offered only when owned.
inline constexpr int32_t kLastOfferedUnlockLeague = 98;
// The computer's random hero is one of these.
inline constexpr int32_t kFirstRandomHero = 1000;
inline constexpr int32_t kRandomHeroCount = 8;

// The configured early-access heroes, in key order: zeros, ids without an
// actor row and actors that are not heroes left out.
std::vector<int32_t> EarlyAccessHeroes();
// Whether the player's best league of all seasons reaches the configured
// minimum for early access.
bool EarlyAccessAllowed();

// The league's playable maps in order, then the random-map entry when
// there are two or more; nothing for no league.
void BuildMapList(const RefLeague* league, std::vector<RefMatchMap*>& out);
// The player's current league (the one of its points when the record
// names no row).
const RefLeague* PlayerLeague();

// Whether the entry is the random-map entry the list appends after two or
// more maps; a league may also list the map of id 1 among its own maps,
// and there it is that map.
bool IsRandomEntry(const std::vector<RefMatchMap*>& list, int32_t index);
// The map a start sends for an entry: the entry's own id, or for the
// random-map entry one of the other entries drawn uniformly (never 1 or
// 1000); none when there is nothing to draw from.
std::optional<int32_t> StartMap(const std::vector<RefMatchMap*>& list, int32_t index);
// Whether StartMap has a map to answer for the entry (draws nothing).
bool HasStartMap(const std::vector<RefMatchMap*>& list, int32_t index);
// The computer's hero: the chosen one, or for the random entry (0) one of
// the eight first heroes.
int32_t AIHero(int32_t chosen);
// A bot definition drawn from the list; none for an empty list.
std::optional<int32_t> AIBot(const std::vector<const RefBot*>& bots);

}  // namespace TrainingRules
