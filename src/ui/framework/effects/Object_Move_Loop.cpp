#include "ui/framework/effects/Object_Move_Loop.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/time/Time.h"
#include "engine/scene/Transform.h"

void Object_Move_Loop::Start() { startPosition = transform().position(); }

void Object_Move_Loop::Update() {
  // A tile of no length leaves the object where it started rather than
  // dividing by zero.
  const float travelled = engine().time().time() * scrollSpeed;
  float d = tileSize != 0.0f ? std::fmod(travelled, tileSize) : 0.0f;
  if (d < 0.0f) d += std::abs(tileSize);
  if (enable_X) transform().SetPosition(startPosition + Vector3f{d, 0, 0});
  if (enable_Y) transform().SetPosition(startPosition + Vector3f{0, d, 0});
  if (enable_Z) transform().SetPosition(startPosition + Vector3f{0, 0, d});
}
