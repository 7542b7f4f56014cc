#pragma once
// A drop ship: flies its card's carried units to a point and drops them
// there. The point it was sent to is recorded on every client, so the drop
// event of its owner is honoured only there.

#include "actors/units/Character.h"

class DropShip : public Character {
 public:
  virtual void StartCommand_Transport(RVO::Vector2 target_position) { _transport_target = target_position; }
  RVO::Vector2 transport_target() const { return _transport_target; }

 protected:
  RVO::Vector2 _transport_target;
};
