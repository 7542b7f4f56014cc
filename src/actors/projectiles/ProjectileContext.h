#pragma once
// One shot's description, from the moment a shooter aims until its
// projectile is destroyed: where it flies, how fast, how hard it hits and
// whom a splash may hurt. Pooled; `Create` fills it from the shooter.
//
// Actors are pooled clones, so the context also keeps the team and id of the
// shooter and of the aimed target: at the hit, an object the field no longer
// gives for that team and id is not the actor that was aimed at (or that
// fired), whatever it serves now.

#include <functional>

#include "actors/HitCredit.h"
#include "foundation/maths/IntFloat.h"
#include "foundation/pools/ObjectCache.h"
#include "foundation/rvo/Vector2.h"

class BaseActor;

// A payload a projectile kind carries in its context (the chain's targets).
class ProjectileCustomData {
 public:
  virtual ~ProjectileCustomData() = default;
  // Gives the payload back to its pool.
  virtual void Release() = 0;
};

class ProjectileContext {
 public:
  int muzzle_index = 0;
  RVO::Vector2 start;
  RVO::Vector2 end;
  IntFloat speed;
  BaseActor* shooter = nullptr;
  BaseActor* target = nullptr;
  IntFloat attack_power;
  IntFloat damage_effect_range;
  int range_hit_max = 0;
  int range_hit_type = 0;
  int range_hit_mass = 0;
  int team_type = 0;
  bool is_my_team = false;
  bool can_attack_air_unit = false;
  bool can_attack_ground_unit = false;
  bool can_team_kill = false;
  IntFloat param1;
  IntFloat param2;
  IntFloat param3;
  ProjectileCustomData* custom_data = nullptr;
  IntFloat team_kill_damage_ratio = IntFloat::one;
  std::function<void(BaseActor*)> hit_callback;

  // Who fired and whom it aimed at, as the field knows them.
  int shooter_team_type = -1;
  int shooter_id = -1;
  int target_team_type = -1;
  int target_id = -1;
  // The side credited with the shot's hits should the shooter fall first.
  HitCredit credit;

  static ObjectCache<ProjectileContext>& cache();
  // A pooled context set up for the shot of shooter at target (may be none).
  static ProjectileContext* Create(BaseActor* shooter, BaseActor* target);
  void Setup(BaseActor* shooter, BaseActor* target);
  void Reset() { hit_callback = nullptr; }
  // Back to the pool, with any payload still held.
  void Delete();

  // The shooter and the target while the field still gives these objects
  // for the recorded team and id; none otherwise.
  BaseActor* live_shooter() const;
  BaseActor* live_target() const;
  // The same test for any actor recorded with its team and id.
  static BaseActor* StillThere(BaseActor* actor, int team_type, int id);
};
