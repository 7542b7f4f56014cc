#pragma once
// A reserved shot: the projectile template, the frames left before its
// launch and its context, which the reservation owns until the launch.

#include "foundation/pools/ObjectCache.h"

class ActorData;
class Projectile;
class ProjectileContext;

class DelayedProjectileData {
 public:
  virtual ~DelayedProjectileData() = default;

  int remain_frame = 0;
  ActorData* source = nullptr;
  ProjectileContext* ctx = nullptr;

  static ObjectCache<DelayedProjectileData>& cache();
  // A pooled record; a single-target shot adds its attack power to the
  // target's predicted damage now, so the target counts as dead as soon as
  // the shots in the air are enough.
  static DelayedProjectileData* createDelayedProjectileData(int remain_frame, ActorData* source,
                                                            ProjectileContext* ctx);
  static void deleteDelayedProjectileData(DelayedProjectileData* data);

  // Launches the shot; the context then belongs to the projectile. None when
  // the template makes no projectile: the shot gives back the predicted
  // damage it added and its context returns to its pool.
  virtual Projectile* SpawnProjectile();
  // The context (while still owned) and the record back to their pools.
  virtual void Delete();
};
