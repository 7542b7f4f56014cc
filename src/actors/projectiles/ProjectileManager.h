#pragma once
// Every reserved shot and every projectile in flight on the battlefield,
// stepped once per frame before the auras and the actors: reservations count
// down and launch, then every flying projectile moves (those just launched
// included). Lists keep reservation and launch order and are walked by
// index; projectiles that finish are taken out only at the end of the step.

#include <vector>

class DelayedProjectileData;
class Projectile;

class ProjectileManager {
 public:
  static ProjectileManager& instance();

  // Appends a reserved shot.
  static void Reserve(DelayedProjectileData* data) { instance()._reserved_list.push_back(data); }
  // Launches a reservation at once, outside the reserved list; the record
  // stays the caller's.
  static Projectile* ShootProjectile(DelayedProjectileData* data);
  static void Register(Projectile* projectile) { instance()._projectile_list.push_back(projectile); }
  static void Unregister(Projectile* projectile) { instance()._del_list.push_back(projectile); }
  // A projectile object that is destroyed (its field went away with it in
  // flight) leaves both lists at once: the next field's reset must not
  // reach it.
  static void Forget(Projectile* projectile);

  void doStep();
  // Every reservation back to its pool, every projectile destroyed.
  void Reset();

  const std::vector<DelayedProjectileData*>& reserved_list() const { return _reserved_list; }
  const std::vector<Projectile*>& projectile_list() const { return _projectile_list; }

 private:
  ProjectileManager();
  // At exit the pools may be gone already: what is still reserved is freed
  // directly.
  ~ProjectileManager();
  void StepReservations();

  std::vector<DelayedProjectileData*> _reserved_list;
  std::vector<Projectile*> _projectile_list;
  std::vector<Projectile*> _del_list;
};
