#pragma once
// What each of the two teams can see on the territory grid: per team a view
// mask (what it sees), a building mask (where it may build) and a unit mask
// (where it may deploy), plus line-of-sight answers between two positions.
// The fog is part of the lockstep simulation: rebuilt from the actors at
// match start and every third frame, the same on every client.

#include <cstdint>
#include <map>
#include <vector>

#include "foundation/maths/IntFloat.h"
#include "foundation/maths/IntVector2.h"
#include "foundation/maths/IntVector4.h"
#include "foundation/pools/ObjectCache.h"
#include "foundation/rvo/Vector2.h"
#include "match/fog/MatchFog_InstanceReveal.h"
#include "match/fog/MatchFog_Player.h"
#include "match/fog/MatchFog_Reveal.h"
#include "match/fog/SightBlockers.h"

class BaseActor;
class DominationCell;
class DominationData;
class RefMatchMap;

class MatchFog {
 public:
  static constexpr uint8_t ALL = 15;
  static constexpr uint8_t NONE = 0;

  MatchFog() = default;
  virtual ~MatchFog();
  MatchFog(const MatchFog&) = delete;
  MatchFog& operator=(const MatchFog&) = delete;

  int32_t revision = 0;
  int32_t grid_count_x = 0;
  int32_t grid_count_y = 0;
  RVO::Vector2 grid_size;
  RVO::Vector2 grid_pos;
  std::vector<uint8_t> obstacles;
  std::vector<uint8_t> obstacles_for_pick_unit;
  std::vector<int32_t> layer_map;
  std::vector<const DominationCell*> incline_map;
  const RefMatchMap* ref_map = nullptr;
  // Where sight lines over `obstacles` and `layer_map` cannot be stopped;
  // made by Init from the arrays it fills, which stay as they are until the
  // next Init.
  SightBlockers sight_blockers;
  MatchFog_Player player_data;
  MatchFog_Player opponent_data;
  // Ordered by key: the rebuild walks them in the same order everywhere.
  std::map<int32_t, MatchFog_InstanceReveal*> instance_reveal_map;

  // Takes the grid's shape, obstacles, layers and slopes from the territory
  // grid and the map; the arrays are reused and only grow.
  virtual void Init(const DominationData& domination, int32_t player_team);
  virtual void startGame() {}
  virtual void cleanUp() {}
  // Drops expired timed reveals, then rebuilds the player's team, then the
  // other team, and bumps the revision.
  virtual void buildFogData();
  // The cell box of a reveal: the position's cell widened by the radius in
  // whole cells; the zero box for a radius of 0.
  IntVector4 makeBound(RVO::Vector2 pos, IntFloat radius) const;
  IntVector2 makeGridPos(RVO::Vector2 pos) const;
  int32_t makeKey(RVO::Vector2 pos) const;
  int32_t makeKey(int32_t x, int32_t y) const;
  bool IsInBound(int32_t x, int32_t y) const { return x >= 0 && y >= 0 && x < grid_count_x && y < grid_count_y; }
  // A team's own masks, chosen by the team alone, so that every client of a
  // match answers a team's questions alike whichever side it plays; null
  // for a team with no masks of its own (the neutral camps).
  const MatchFog_Player* MasksOf(int32_t team) const;
  // The team's masks; the player's for a team without its own (the sight
  // lines they answer are the same for every team).
  MatchFog_Player& getPlayerData(int32_t team);
  const MatchFog_Player& getPlayerData(int32_t team) const;

  bool is_init() const { return _is_init; }
  const std::vector<uint8_t>& obstalces() const { return obstacles; }

  // Each false before Init and outside the grid. In a team 3v3 match the
  // view answers true everywhere; the building and unit masks still apply.
  // A team without masks of its own (a neutral camp) is hidden from nothing
  // inside the grid and may place nothing.
  bool IsRevealed(int32_t team, int32_t x, int32_t y) const;
  bool IsRevealed(int32_t team, RVO::Vector2 field_pos) const;
  bool IsRevealedForBuilding(int32_t team, int32_t x, int32_t y) const;
  bool IsRevealedForBuilding(int32_t team, RVO::Vector2 field_pos) const;
  bool IsRevealedForUnit(int32_t team, int32_t x, int32_t y) const;
  bool IsRevealedForUnit(int32_t team, RVO::Vector2 field_pos) const;
  // Line of sight between the cells of two positions against sight
  // obstacles (walking obstacles for choosing targets); false before Init.
  virtual bool checkVisible(int32_t team, RVO::Vector2 begin, RVO::Vector2 end) const;
  virtual bool checkVisible_For_PickUnit(int32_t team, RVO::Vector2 begin, RVO::Vector2 end) const;
  // Adds or refreshes a timed reveal keyed by index + creator id x 100 +
  // creator team x 10; ignored before Init.
  virtual void createInstanceReveal(int32_t creator_team, int32_t creator_id, int32_t index, RVO::Vector2 position,
                                    IntFloat radius, float duration, bool check_obstacle_visible, int32_t team_filter);
  // Room for `reveals` timed reveals alive at once (the battlefield asks for
  // one per actor on it, plus the usual room): reaching it allocates nothing.
  void ReserveRevealRoom(size_t reveals);
  static constexpr size_t kUsualReveals = 128;

 protected:
  // The actors whose sight a team has, in the battlefield's order; none
  // without a battlefield.
  virtual const std::vector<BaseActor*>* TeamActors(int32_t team) const;
  void RebuildTeam(MatchFog_Player& data);
  static void RevealActor(MatchFog_Player& data, const MatchFog_Reveal& reveal);

 private:
  bool Mask(const std::vector<uint8_t>& mask, int32_t x, int32_t y) const;
  void ReleaseInstanceReveals();

  int32_t _player_team = 0;
  bool _is_init = false;
  ObjectCache<MatchFog_InstanceReveal> instance_reveal_cache;
  // Map nodes of expired reveals, reused by new ones so that a warm match
  // reveals without allocating; the map and its order are unchanged.
  std::vector<std::map<int32_t, MatchFog_InstanceReveal*>::node_type> _spare_reveal_nodes;
};
