#pragma once
// Every projectile in flight on the battlefield, stepped once per frame
// before the actors. Projectiles join with the projectile rules.

class ProjectileManager {
 public:
  static ProjectileManager& instance();

  void doStep() {}
  void Reset() {}
};
