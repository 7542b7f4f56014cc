#pragma once
// One mine slot of the map as the local player sees it: whether a mine
// stands there, the marker of an enchanted mine field, and while a mine or
// camp card is held, whether the mine may be built here. Effects refresh in
// the per-frame callback only when the territory grid or the fog changed or
// a refresh was asked for.

#include <array>

#include "engine/scene/Component.h"
#include "foundation/maths/IntVector2.h"

class ActorData;
class DominationData;
class MatchFog;
class Mine;

namespace engine {
class GameObject;
}

class DominationMinePosition : public engine::Component {
 public:
  void Setup(IntVector2 cell, bool enchanced);
  // End of every battlefield step: the enchanted marker of a slot with a mine.
  void doStep();
  void OnOccupied(Mine* mine) { _mine = mine; }
  void OnUnoccupied();
  void ShowEnableEffect(bool show, int type);
  void SetEnabledByCamp(bool enable);
  void ShowAvailableEffect_By_Camp();
  bool CanBuild() const;
  bool IsRevealed() const;
  void Update() override;

  bool is_occupied() const { return _mine != nullptr; }
  IntVector2 cell_pos() const { return _cell_pos; }
  bool enabled_by_camp() const { return _enabled_by_camp; }

  // Set in the scene (made by the territory view when there is no template).
  engine::GameObject* enchanced_effect = nullptr;
  std::array<engine::GameObject*, 2> enable_effect_in_mine{};
  std::array<engine::GameObject*, 2> enable_effect_in_camp{};
  ActorData* available_by_camp_effect = nullptr;
  const DominationData* domination_data = nullptr;

 private:
  int LocalTeam() const;

  const MatchFog* _match_fog = nullptr;
  bool _enchanced = false;
  Mine* _mine = nullptr;
  IntVector2 _cell_pos;
  bool _show_enable_effect = false;
  int _enable_effect_type = -1;
  bool _enabled_by_camp = false;
  int _revision = -1;
  int _fog_revision = -1;
};
