#include "match/MatchFog.h"

#include "match/DominationData.h"

void MatchFog::Init(const DominationData& domination, int32_t player_team) {
  (void)player_team;
  grid_count_x = domination.count_x;
  grid_count_y = domination.count_y;
  grid_size = RVO::Vector2(domination.size_x, domination.size_y);
  size_t cells = static_cast<size_t>(grid_count_x > 0 ? grid_count_x : 0) *
                 static_cast<size_t>(grid_count_y > 0 ? grid_count_y : 0);
  obstalces.assign(cells, 0);
  layer_map.assign(cells, 0);
  player_data.fog_data.assign(cells, ALL);
  opponent_data.fog_data.assign(cells, ALL);
  initialized_ = true;
}
