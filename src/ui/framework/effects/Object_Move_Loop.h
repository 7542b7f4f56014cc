#pragma once
// Moves its object along a world axis in a saw-tooth: the distance is game
// time times the speed, wrapped into one tile, measured from where the
// object stood when it started. With several axes enabled each overwrites
// the position in the order X, Y, Z, so the last one decides.

#include "engine/scene/Component.h"
#include "foundation/maths/FloatVector.h"

class Object_Move_Loop : public engine::Component {
 public:
  float scrollSpeed = 0.0f;
  float tileSize = 0.0f;
  bool enable_X = true;
  bool enable_Y = false;
  bool enable_Z = false;
  Vector3f startPosition{};

  void Start() override;
  void Update() override;
};
