#pragma once
// A shot on a ballistic arc. Its flight is integrated in 32-bit floats, and
// those floats decide the frame it lands in, so they are simulation state:
// every client computes them in the same order and precision. It lands a
// little short of its end point and hits the end point itself one step later.

#include "actors/projectiles/Projectile.h"
#include "foundation/maths/FloatVector.h"

namespace engine {
class ParticleSystem;
}

class ObliqueProjectile : public Projectile {
 public:
  static constexpr float gravity = -80.0f;

  ObliqueProjectile() = default;
  ObliqueProjectile(const ObliqueProjectile& other) : Projectile(other) {}

  void StartFly(ProjectileContext* ctx) override;
  void doStep() override;
  void UpdateTransform() override;

  Vector3f flight_velocity() const { return velocity; }
  Vector3f flight_position() const { return target_pos3; }
  int landed() const { return wait_visual_frame; }

 protected:
  Vector3f left_dir;
  Vector3f or_scale;
  Vector3f velocity;
  Vector3f cur_pos3;
  Vector3f target_pos3;
  engine::ParticleSystem* rolling_target = nullptr;
  bool _rolling_looked_up = false;
  int wait_visual_frame = 0;
};
