#pragma once
// One of the twelve cells of the computer's picture of the field: which
// actors of each side stand in it, per card slot, and how dangerous it is
// (enemy strength minus the computer's own).

#include <array>
#include <cstdint>
#include <vector>

#include "foundation/rvo/Vector2.h"

class AIFieldStatus;
class BaseActor;

class AIFieldStatus_Cell {
 public:
  // Slots of the type arrays: entry 0 is the hero card, entry i + 1 slot i.
  static constexpr int32_t kTypeCount = 9;

  void Init(AIFieldStatus* owner, int32_t x, int32_t y, RVO::Vector2 pos);
  void Reset();
  // Lets every list hold `actors` entries without growing.
  void MakeRoom(size_t actors);
  // Files an actor of this cell into its lists (see the rules there).
  void RegisterActor(BaseActor* actor);
  // The danger score from the lists.
  void Analyze();

  AIFieldStatus* owner() const { return _owner; }
  RVO::Vector2 pos() const { return _pos; }
  int32_t index_x() const { return _index_x; }
  int32_t index_y() const { return _index_y; }
  const std::vector<BaseActor*>& enemy_units() const { return _enemy_units; }
  const std::vector<BaseActor*>& enemy_buildings() const { return _enemy_buildings; }
  const std::vector<BaseActor*>& enemy_defense_buildings() const { return _enemy_defense_buildings; }
  const std::vector<BaseActor*>& ally_units() const { return _ally_units; }
  const std::vector<BaseActor*>& ally_buildings() const { return _ally_buildings; }
  const std::array<int32_t, kTypeCount>& enemy_unit_types() const { return _enemy_unit_types; }
  const std::array<int32_t, kTypeCount>& ally_unit_types() const { return _ally_unit_types; }
  int32_t danger_score() const { return _danger_score; }
  void set_danger_score(int32_t v) { _danger_score = v; }
  bool enemy_target_our_building() const { return _enemy_target_our_building; }

 private:
  static void CountType(std::array<int32_t, kTypeCount>& types, const BaseActor* actor);

  AIFieldStatus* _owner = nullptr;
  RVO::Vector2 _pos;
  int32_t _index_x = 0;
  int32_t _index_y = 0;
  std::vector<BaseActor*> _enemy_units;
  std::vector<BaseActor*> _enemy_buildings;
  std::vector<BaseActor*> _enemy_defense_buildings;
  std::vector<BaseActor*> _ally_units;
  std::vector<BaseActor*> _ally_buildings;
  std::array<int32_t, kTypeCount> _enemy_unit_types{};
  std::array<int32_t, kTypeCount> _ally_unit_types{};
  int32_t _danger_score = 0;
  bool _enemy_target_our_building = false;
};
