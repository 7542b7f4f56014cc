/*
 * Fills a pooled context from the shooter and its reference data, and later tells whether the
 * recorded actors are still the same ones. Create pops a context and runs Setup; the projectile
 * then reads it until Delete returns it. Actor pointers may outlive the actors they meant, so hits
 * go through live_shooter and live_target.
 */
#include "actors/projectiles/ProjectileContext.h"

#include "actors/BaseActor.h"
#include "field/Field.h"
#include "refdata/actors/RefActor.h"

ObjectCache<ProjectileContext>& ProjectileContext::cache() {
  static ObjectCache<ProjectileContext> c([](ProjectileContext* ctx) { ctx->hit_callback = nullptr; });
  return c;
}

ProjectileContext* ProjectileContext::Create(BaseActor* shooter, BaseActor* target) {
  ProjectileContext* ctx = cache().Pop();
  ctx->Setup(shooter, target);
  return ctx;
}

void ProjectileContext::Setup(BaseActor* shooter_actor, BaseActor* target_actor) {
  muzzle_index = 0;
  shooter = shooter_actor;
  target = target_actor;
  start = shooter_actor->Position();
  // Without a target the shot ends where it starts, unless the caller sets another end.
  end = target_actor != nullptr ? target_actor->Position() : shooter_actor->Position();
  const RefActor* ref = shooter_actor->ref_data();
  // The reference speed is multiplied by the grid cell width: 5 with a width of 2 gives 10.
  speed = ref != nullptr ? ref->projectile_speed * BaseActor::_grid_size.x : IntFloat::zero;
  attack_power = target_actor != nullptr ? shooter_actor->CalcAttackPower(target_actor) : shooter_actor->attack_power();
  damage_effect_range = ref != nullptr ? ref->hit_effect_range : IntFloat::zero;
  range_hit_max = ref != nullptr ? ref->range_hit_max : 0;
  range_hit_type = ref != nullptr ? ref->range_hit_type : 0;
  range_hit_mass = ref != nullptr ? ref->range_hit_mass : 0;
  team_type = shooter_actor->team_type();
  is_my_team = shooter_actor->isMyTeam();
  can_attack_air_unit = ref != nullptr && ref->can_attack_air_unit;
  can_attack_ground_unit = ref != nullptr && ref->can_attack_ground_unit;
  can_team_kill = ref != nullptr && ref->can_team_kill;
  team_kill_damage_ratio = IntFloat::one;
  hit_callback = nullptr;
  shooter_team_type = shooter_actor->team_type();
  shooter_id = shooter_actor->id();
  target_team_type = target_actor != nullptr ? target_actor->team_type() : -1;
  target_id = target_actor != nullptr ? target_actor->id() : -1;
  credit = HitCredit::Of(shooter_actor);
}

void ProjectileContext::Delete() {
  // The payload goes first, because after Push the context may already belong to another shot.
  if (custom_data != nullptr) {
    custom_data->Release();
    custom_data = nullptr;
  }
  Reset();
  shooter = nullptr;
  target = nullptr;
  credit = HitCredit{};
  cache().Push(this);
}

// The pointer is only compared, not dereferenced. If an object recorded as team 0, id 12 now
// serves id 40, the lookup for (0, 12) does not return it and the result is null.
BaseActor* ProjectileContext::StillThere(BaseActor* actor, int team, int id) {
  if (actor == nullptr) return nullptr;
  Field* field = Field::instance();
  if (field == nullptr) return nullptr;
  // The registry first: the object itself may serve another actor by now.
  return field->FindActor(team, id) == actor ? actor : nullptr;
}

BaseActor* ProjectileContext::live_shooter() const { return StillThere(shooter, shooter_team_type, shooter_id); }
BaseActor* ProjectileContext::live_target() const { return StillThere(target, target_team_type, target_id); }
