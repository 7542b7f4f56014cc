#pragma once
// The per-team fog masks on the territory grid. The fog rules fill it in
// later; the session already calls it where a match needs it.

#include <cstdint>
#include <vector>

#include "foundation/rvo/Vector2.h"

class DominationData;

// One team's fog bytes, index x + grid_count_x * y: 0 revealed, 15 hidden.
class MatchFog_Player {
 public:
  std::vector<uint8_t> fog_data;
};

class MatchFog {
 public:
  static constexpr uint8_t ALL = 15;
  static constexpr uint8_t NONE = 0;

  int32_t grid_count_x = 0;
  int32_t grid_count_y = 0;
  RVO::Vector2 grid_size;
  std::vector<uint8_t> obstalces;
  std::vector<int32_t> layer_map;
  int32_t revision = 0;
  MatchFog_Player player_data;
  MatchFog_Player opponent_data;

  // Takes the grid's shape; the masks start hidden.
  virtual void Init(const DominationData& domination, int32_t player_team);
  virtual void startGame() {}
  // Rebuilds the masks; every rebuild bumps the revision.
  virtual void buildFogData() { ++revision; }
  virtual ~MatchFog() = default;

  bool is_init() const { return initialized_; }

 private:
  bool initialized_ = false;
};
