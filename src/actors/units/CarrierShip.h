#pragma once
// A carrier ship: a flying transport whose owner may deploy ground units on
// cells near it that its side cannot see; the team 3v3 rules list it while
// it lives. Here it still flies its card's cargo like a drop ship.

#include "actors/units/DropShip.h"

class CarrierShip : public DropShip {
 public:
  CarrierShip() = default;
  CarrierShip(const CarrierShip& other) : DropShip(other) {}

  // pos lies within the drop range (param1 cells, measured on the cell's
  // aspect) of the ship.
  bool CanSpawnUnit(RVO::Vector2 pos) const;
};
