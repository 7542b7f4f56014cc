#pragma once
// The per-team fog masks on the territory grid. The fog rules fill it in
// later; the session already calls it where a match needs it.

#include <cstdint>
#include <map>
#include <vector>

#include "foundation/IntFloat.h"
#include "foundation/IntVector4.h"
#include "foundation/rvo/Vector2.h"

class DominationData;

// A timed reveal not tied to an actor's sight (a spell, a skill, a
// building effect).
struct MatchFog_InstanceReveal {
  int32_t id = 0;
  bool check_obstacle_visible = false;
  IntVector4 bound;
  int32_t end_frame = 0;
  // -1 for every team, else the only team it applies to.
  int32_t team_type_filter = -1;
};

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
  std::map<int32_t, MatchFog_InstanceReveal> instance_reveal_map;

  // Takes the grid's shape; the masks start hidden.
  virtual void Init(const DominationData& domination, int32_t player_team);
  virtual void startGame() {}
  // Rebuilds the masks; every rebuild drops the expired timed reveals and
  // bumps the revision. The masks themselves come with the sight rules.
  virtual void buildFogData();
  // The cell box of a reveal: the position's cell widened by the radius
  // in whole cells; the zero box for a radius of 0.
  IntVector4 makeBound(RVO::Vector2 pos, IntFloat radius) const;
  virtual ~MatchFog() = default;

  bool is_init() const { return initialized_; }

  // The cell is revealed for that team (always in a team 3v3 match, never
  // before Init or outside the grid).
  bool IsRevealed(int32_t team, int32_t x, int32_t y) const;
  bool IsRevealed(int32_t team, RVO::Vector2 field_pos) const;
  // Line of sight for that team between two field positions; false until
  // Init. The sight rules fill it in; until then every line is clear.
  virtual bool checkVisible(int32_t team, RVO::Vector2 begin, RVO::Vector2 end) const;
  // Line of sight for choosing targets; the sight rules fill it in.
  virtual bool checkVisible_For_PickUnit(int32_t team, RVO::Vector2 from, RVO::Vector2 to) const {
    return checkVisible(team, from, to);
  }
  // Adds or refreshes a timed reveal around a position, keyed by index +
  // creator id x 100 + creator team x 10; ignored before Init.
  virtual void createInstanceReveal(int32_t creator_team, int32_t creator_id, int32_t index, RVO::Vector2 position,
                                    IntFloat radius, float duration, bool check_obstacle_visible, int32_t team_filter);

 private:
  const MatchFog_Player& team_data(int32_t team) const { return team == player_team_ ? player_data : opponent_data; }

  const DominationData* domination_ = nullptr;
  int32_t player_team_ = 0;
  bool initialized_ = false;
};
