#pragma once
// The computer's coarse picture of the battlefield: 3 columns x 4 rows of
// cells, refreshed at most every 4 frames. Each refresh files every living
// actor into its cell, scores each cell's danger, counts both sides' mines
// and camps, finds the map's mine positions nobody has built on, and counts
// the human's unlocked cards not yet seen on the field. Tactics read it and
// compare `revision` to skip unchanged pictures.
//
// Sides: the enemy is the local (human) player. Units and cell lists go by
// `isMyTeam` (true = enemy); the field-wide mine and camp counts by team
// type (1 = the computer's team in a match against it).
//
// Lists and cells are reused from refresh to refresh, so a refresh
// allocates nothing once warm. The cell geometry is single-precision
// float, as every client computes it.

#include <array>
#include <cstdint>
#include <vector>

#include "ai/analysis/AIFieldStatus_Cell.h"
#include "foundation/maths/FloatVector.h"
#include "foundation/maths/IntVector2.h"

class BaseActor;
class Camp;
class MatchBrain_AI;
class Mine;

class AIFieldStatus {
 public:
  static constexpr int32_t kCellCountX = 3;
  static constexpr int32_t kCellCountY = 4;

  // Lays the grid over a field of that size (field units, centred on the
  // origin) and reads the map's mine positions.
  void Init(MatchBrain_AI* owner, Vector2f field_size);
  void ResetMinePositionList();
  // Refreshes when the current frame has reached the next refresh frame.
  void Update();
  void Process();
  // An actor the owner fights (without an owner: one of the local player's).
  bool IsEnemy(const BaseActor& actor) const;

  // The cell index of a field position, or -1 outside the grid.
  int32_t GetKey(RVO::Vector2 pos) const;
  AIFieldStatus_Cell* GetCell(int32_t x, int32_t y);
  AIFieldStatus_Cell* GetCellFromPosition(RVO::Vector2 pos);
  // The cell with the most enemy units (the first of equals); cell 0 when
  // none has any.
  AIFieldStatus_Cell* GetCell_EnemyUnitInField();
  void QueryCell_EnemyUnitInField(std::vector<AIFieldStatus_Cell*>& list);

  MatchBrain_AI* owner() const { return _owner; }
  std::array<AIFieldStatus_Cell, 12>& cells() { return _cells; }
  int32_t cell_count_x() const { return _cell_count_x; }
  int32_t cell_count_y() const { return _cell_count_y; }
  float pos_x() const { return _pos_x; }
  float pos_y() const { return _pos_y; }
  float cell_size_x() const { return _cell_size_x; }
  float cell_size_y() const { return _cell_size_y; }
  bool enemy_unit_in_field() const { return _enemy_unit_in_field; }
  bool enemy_defense_building_in_field() const { return _enemy_defense_building_in_field; }
  bool ally_unit_in_field() const { return _ally_unit_in_field; }
  int32_t ally_camp_count() const { return _ally_camp_count; }
  int32_t ally_mine_count() const { return _ally_mine_count; }
  int32_t enemy_camp_count() const { return _enemy_camp_count; }
  int32_t enemy_mine_count() const { return _enemy_mine_count; }
  int32_t enemy_unit_total_score() const { return _enemy_unit_total_score; }
  bool enemy_target_our_building() const { return _enemy_target_our_building; }
  const std::vector<AIFieldStatus_Cell*>& enemy_unit_cell_list() const { return _enemy_unit_cell_list; }
  const std::vector<AIFieldStatus_Cell*>& ally_unit_cell_list() const { return _ally_unit_cell_list; }
  const std::vector<Mine*>& enemy_mine_list() const { return _enemy_mine_list; }
  const std::vector<Mine*>& ally_mine_list() const { return _ally_mine_list; }
  const std::vector<Camp*>& enemy_camp_list() const { return _enemy_camp_list; }
  const std::vector<Camp*>& ally_camp_list() const { return _ally_camp_list; }
  const std::vector<IntVector2>& mine_position_list() const { return _mine_position_list; }
  const std::vector<IntVector2>& empty_mine_position_list() const { return _empty_mine_position_list; }
  const std::vector<IntVector2>& empty_enhanced_mine_position_list() const {
    return _empty_enhanced_mine_position_list;
  }
  const std::vector<IntVector2>& empty_normal_mine_position_list() const { return _empty_normal_mine_position_list; }
  bool ally_camp_activating() const { return _ally_camp_activating; }
  int32_t revision() const { return _revision; }
  int32_t enemy_unrevealed_unit_count() const { return _enemy_unrevealed_unit_count; }
  // The human team's actors seen on the field, by reference id.
  bool IsRevealedUnit(int32_t ref_id) const;

 private:
  void Reset();
  // Room in every kept list for a field of that many actors.
  void MakeActorRoom(size_t actors);
  void CountActor(BaseActor* actor);
  void FindEmptyMinePositions();
  void calcUnrevealedEnemyCount();
  bool HasMineAt(IntVector2 cell) const;

  MatchBrain_AI* _owner = nullptr;
  float _pos_x = 0.0f;
  float _pos_y = 0.0f;
  float _cell_size_x = 0.0f;
  float _cell_size_y = 0.0f;
  int32_t _cell_count_x = kCellCountX;
  int32_t _cell_count_y = kCellCountY;
  std::array<AIFieldStatus_Cell, 12> _cells;
  int32_t _next_update_frame = 0;
  int32_t _revision = 0;
  std::vector<IntVector2> _mine_position_list;
  std::vector<bool> _mine_position_enchanced_list;
  bool _enemy_unit_in_field = false;
  bool _enemy_defense_building_in_field = false;
  bool _ally_unit_in_field = false;
  int32_t _ally_camp_count = 0;
  int32_t _ally_mine_count = 0;
  int32_t _enemy_camp_count = 0;
  int32_t _enemy_mine_count = 0;
  int32_t _enemy_unit_total_score = 0;
  bool _enemy_target_our_building = false;
  std::vector<AIFieldStatus_Cell*> _enemy_unit_cell_list;
  std::vector<AIFieldStatus_Cell*> _ally_unit_cell_list;
  std::vector<Mine*> _enemy_mine_list;
  std::vector<Mine*> _ally_mine_list;
  std::vector<Camp*> _enemy_camp_list;
  std::vector<Camp*> _ally_camp_list;
  std::vector<IntVector2> _empty_mine_position_list;
  std::vector<IntVector2> _empty_enhanced_mine_position_list;
  std::vector<IntVector2> _empty_normal_mine_position_list;
  bool _ally_camp_activating = false;
  int32_t _enemy_unrevealed_unit_count = 0;
  // The reference ids seen, in the order first seen: a flat list keeps its
  // room between refreshes where a tree would allocate per id.
  std::vector<int32_t> _revealed_unit_ids;
};
