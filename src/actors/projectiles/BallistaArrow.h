#pragma once
// A straight shot whose arrow sprite is chosen by the direction of flight.

#include "actors/projectiles/Projectile.h"
#include "engine/NameHash.h"

namespace engine {
class SpriteRenderer;
}

class BallistaArrow : public Projectile {
 public:
  static constexpr int32_t id_positive = engine::NameHash("arrow_positive");
  static constexpr int32_t id_negative = engine::NameHash("arrow_negative");

  BallistaArrow() = default;
  BallistaArrow(const BallistaArrow& other) : Projectile(other) {}

  void StartFly(ProjectileContext* ctx) override;
  // The sprite link the arrow shows for a flight direction (radians).
  static int32_t SpriteFor(float angle) { return angle >= 0.0f && angle < 3.1415927f ? id_positive : id_negative; }

 protected:
  engine::SpriteRenderer* _arrow = nullptr;
};
