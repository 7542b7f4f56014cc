#pragma once
// A shot that does not move: it waits at its start point, hits there at its
// hit frame and is removed by the simulation at its end frame.

#include "actors/projectiles/Projectile.h"

namespace engine {
class GameObject;
}

class Projectile_Meteo : public Projectile {
 public:
  Projectile_Meteo() = default;
  Projectile_Meteo(const Projectile_Meteo& other) : Projectile(other) {}

  // Neither moved nor turned: only the simulation ends it.
  void Update() override {}
  void StartFly(ProjectileContext* ctx) override;
  void doStep() override;

  int end_frame_at() const { return end_frame; }
  int hit_frame_at() const { return hit_frame; }

 protected:
  int end_frame = 0;
  int hit_frame = 0;
  engine::GameObject* _effect_blue = nullptr;
  engine::GameObject* _effect_red = nullptr;
  bool _effects_looked_up = false;
};
