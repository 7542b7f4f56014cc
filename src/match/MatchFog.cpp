/*
 * Answers whether a team sees a cell and keeps the timed reveals. Init takes the grid's shape and
 * hides every cell; before it, queries answer false and new reveals are ignored. Field positions
 * are turned into cells by the territory grid, and buildFogData removes reveals whose time is up.
 */
#include "match/MatchFog.h"

#include "foundation/FrameTime.h"
#include "match/DominationData.h"
#include "match/MatchManager.h"
#include "refdata/ConstCodes.h"

void MatchFog::Init(const DominationData& domination, int32_t player_team) {
  // The grid is kept by pointer and must outlive its use here. Its counts are copied, so a later
  // change of its shape needs another Init.
  domination_ = &domination;
  player_team_ = player_team;
  grid_count_x = domination.count_x;
  grid_count_y = domination.count_y;
  grid_size = RVO::Vector2(domination.size_x, domination.size_y);
  // Negative counts become 0 first; cast directly, they would turn into huge sizes.
  size_t cells = static_cast<size_t>(grid_count_x > 0 ? grid_count_x : 0) *
                 static_cast<size_t>(grid_count_y > 0 ? grid_count_y : 0);
  obstalces.assign(cells, 0);
  layer_map.assign(cells, 0);
  player_data.fog_data.assign(cells, ALL);
  opponent_data.fog_data.assign(cells, ALL);
  initialized_ = true;
}

bool MatchFog::IsRevealed(int32_t team, int32_t x, int32_t y) const {
  if (!initialized_) return false;
  // Tested before the bounds, so in this match type even cells outside the grid count as revealed.
  if (MatchManager* m = MatchManager::instance(); m != nullptr && m->match_type() == Const::MatchType_TeamMatch3v3) {
    return true;
  }
  if (x < 0 || y < 0 || x >= grid_count_x || y >= grid_count_y) return false;
  const std::vector<uint8_t>& fog = team_data(team).fog_data;
  size_t index = static_cast<size_t>(x) + static_cast<size_t>(grid_count_x) * static_cast<size_t>(y);
  return index < fog.size() && fog[index] != ALL;
}

bool MatchFog::IsRevealed(int32_t team, RVO::Vector2 field_pos) const {
  if (!initialized_ || domination_ == nullptr) return false;
  IntVector2 cell = domination_->MakeCellPos(field_pos);
  return IsRevealed(team, cell.x, cell.y);
}

bool MatchFog::checkVisible(int32_t team, RVO::Vector2 begin, RVO::Vector2 end) const {
  (void)team, (void)begin, (void)end;
  return initialized_;
}

void MatchFog::buildFogData() {
  for (auto it = instance_reveal_map.begin(); it != instance_reveal_map.end();) {
    // A reveal ending at frame 100 is already dropped by a rebuild in frame 100. The iterator
    // returned by erase keeps the loop valid.
    it = it->second.end_frame <= FrameTime::frame ? instance_reveal_map.erase(it) : std::next(it);
  }
  ++revision;
}

IntVector4 MatchFog::makeBound(RVO::Vector2 pos, IntFloat radius) const {
  if (radius.value == 0 || domination_ == nullptr) return IntVector4::zero;
  // The fraction is dropped: radius 2.9 around cell (10, 7) gives the box 8, 5 to 12, 9. The box
  // is not clipped to the grid.
  auto r = static_cast<int32_t>(radius.value / IntFloat::precision);
  IntVector2 cell = domination_->MakeCellPos(pos);
  return {cell.x - r, cell.y - r, cell.x + r, cell.y + r};
}

void MatchFog::createInstanceReveal(int32_t creator_team, int32_t creator_id, int32_t index, RVO::Vector2 pos,
                                    IntFloat radius, float duration, bool check_obstacle_visible, int32_t team_filter) {
  if (!initialized_) return;
  // Keys stay distinct while index and team are each within 0 to 9: index 3, creator 12, team 1
  // gives 1213.
  int32_t key = index + creator_id * 100 + creator_team * 10;
  MatchFog_InstanceReveal& reveal = instance_reveal_map[key];
  reveal.id = key;
  reveal.end_frame = FrameTime::FutureFrameRound(duration);
  reveal.bound = makeBound(pos, radius);
  reveal.check_obstacle_visible = check_obstacle_visible;
  reveal.team_type_filter = team_filter;
}
