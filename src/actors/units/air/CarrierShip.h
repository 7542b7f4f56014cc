#pragma once
// A carrier ship: an air archer whose owner may deploy ground units on cells
// within its drop range even where its side has no sight (the HUD asks
// `CanSpawnUnit`). It carries no cargo: the drop ship does that. The brain
// keeps the member's carrier ships while they live.

#include "actors/units/archers/Archer.h"

namespace engine {
class GameObject;
}

class CarrierShip : public AirArcher {
 public:
  CarrierShip() = default;
  // A clone looks its own markers up from its own template.
  CarrierShip(const CarrierShip& other) : AirArcher(other) {}

  void Init() override;
  void Start_Dead(BaseActor* attacker) override;
  void SpawnDeadEffect() override { SpawnDeadEffectOnBody(); }

  // pos lies within the drop range (param1 cells, measured on the cell's
  // aspect) of the ship.
  bool CanSpawnUnit(RVO::Vector2 pos) const;

 private:
  // Presentation: the range marker, blue on the viewer's side, red elsewhere.
  void ShowRangeMarker();
  void HideRangeMarker();

  engine::GameObject* _drop_range = nullptr;
  engine::GameObject* _drop_range_red = nullptr;
  engine::GameObject* _drop_range_blue = nullptr;
};
