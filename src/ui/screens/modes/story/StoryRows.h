#pragma once
// What the story screen reads of the reference tables and the player's
// story records: the heroes with a story strip icon, each hero's missions
// grouped by chapter, and the clear counts of the world-map page.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

class RefActor;
class RefHonorStoryMission;

namespace StoryRows {

inline constexpr int32_t kHeroType = 3;
inline constexpr int32_t kLegendary = 5;
inline constexpr int32_t kLastListedLeague = 98;

struct ClearCount {
  int total = 0;
  int cleared = 0;
  bool has_record = false;
};
using ClearCounts = std::map<int32_t, ClearCount>;

// Every story mission, in table order.
std::vector<const RefHonorStoryMission*> All();
// Heroes a player meets up to the last league, in table order.
std::vector<const RefActor*> Heroes();
// The configured early-access heroes (none for 0).
std::vector<int32_t> EarlyAccessHeroes();
// A hero's missions by ascending chapter, each sorted by `no`.
std::vector<std::vector<const RefHonorStoryMission*>> Chapters(int32_t hero);
// Per hero with missions: how many, and how many the player cleared (those
// below the current mission number).
ClearCounts CountClears();
// "{0}/{1}", green once every mission is cleared.
std::string ClearCountText(const ClearCount& count);

}  // namespace StoryRows
