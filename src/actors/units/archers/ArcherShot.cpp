/*
 * Turns an attack into a delayed projectile: the first hit time becomes a frame count, a context
 * is created for shooter and target, and both are handed with the arrow template to the projectile
 * manager. Real shots and castle shows go through the same last step and differ in their context.
 * The template lookups run beforehand, when a unit is initialised.
 */
#include "actors/units/archers/ArcherShot.h"

#include "actors/templates/ActorData.h"
#include "actors/BaseActor.h"
#include "actors/projectiles/DelayedProjectileData.h"
#include "actors/projectiles/ProjectileContext.h"
#include "actors/projectiles/ProjectileManager.h"
#include "engine/log/Log.h"
#include "foundation/FrameTime.h"
#include "refdata/actors/RefActor.h"

namespace archer_shot {

namespace {

constexpr int32_t kLinkArrow = engine::NameHash("arrow");
constexpr int32_t kLinkMuzzle = engine::NameHash("muzzle");

// A unit without hit times shoots with a delay of zero instead of reading past the list.
IntFloat FirstHitTime(const BaseActor& shooter) {
  const auto& times = shooter.hit_delay_times();
  return times.empty() ? IntFloat::zero : times[0];
}

// Parameters are compared by index, so the same names and values in another order count as
// different.
bool ShootsAlike(const ActorData& a, const ActorData& b) {
  if (a.actor_class() != b.actor_class() || a._param_datas.size() != b._param_datas.size()) return false;
  for (size_t i = 0; i < a._param_datas.size(); ++i) {
    if (a._param_datas[i].name != b._param_datas[i].name || a._param_datas[i].value != b._param_datas[i].value) {
      return false;
    }
  }
  return true;
}

}  // namespace

DelayedProjectileData* ReserveContext(int frames, ActorData* arrow, ProjectileContext* ctx) {
  DelayedProjectileData* d = DelayedProjectileData::createDelayedProjectileData(frames, arrow, ctx);
  ProjectileManager::Reserve(d);
  return d;
}

DelayedProjectileData* Reserve(BaseActor& shooter, ActorData* arrow) {
  BaseActor* target = shooter.attack_target();
  if (target == nullptr) return nullptr;
  const int frames = FrameTime::TimeToFrameRound(FirstHitTime(shooter));
  ProjectileContext* ctx = ProjectileContext::Create(&shooter, target);
  DelayedProjectileData* d = ReserveContext(frames, arrow, ctx);
  // Needs the context first, because its end is the point to look at.
  shooter.SetLookDir(ctx->end);
  return d;
}

ProjectileContext* ShowContext(BaseActor& shooter) {
  ProjectileContext* ctx = ProjectileContext::Create(&shooter, nullptr);
  const IntFloat range = shooter.ref_data() != nullptr ? shooter.ref_data()->attack_range : IntFloat::zero;
  // Through a single-precision float, as the castle's show shot always went.
  const IntFloat s(static_cast<float>(range * BaseActor::_grid_size.x));
  // With a range of 5 and cells 2 wide, s is 10 and the end lies 10 below the shooter on the y
  // axis.
  ctx->end = shooter.Position() + RVO::Vector2(IntFloat::zero, -s);
  return ctx;
}

void ReserveShow(BaseActor& shooter, ActorData* arrow) {
  ReserveContext(FrameTime::TimeToFrameRound(FirstHitTime(shooter)), arrow, ShowContext(shooter));
}

ActorData* FindArrow(BaseActor& shooter, engine::Transform*& muzzle) {
  ActorData* data = shooter.actor_data();
  if (data == nullptr) return nullptr;
  if (muzzle == nullptr) {
    // A muzzle set before the call is kept, and one that is not found stays null without a
    // warning.
    if (auto* object = data->FindLink<engine::GameObject>(kLinkMuzzle)) muzzle = &object->transform();
  }
  ActorData* arrow = data->FindLinkActorData(kLinkArrow);
  if (arrow == nullptr) engine::LogWarning("no arrow link : {0} ({1})", data->actor_class(), shooter.ref_id());
  return arrow;
}

ActorData* OtherSideLook(const BaseActor& shooter, ActorData* arrow, std::string_view other_name) {
  ActorData* data = shooter.actor_data();
  ActorData* other = data != nullptr ? data->FindLinkActorData(other_name) : nullptr;
  // Without another look, or without an arrow to compare it with, the arrow itself is returned
  // silently, null included.
  if (other == nullptr || arrow == nullptr) return arrow;
  if (!ShootsAlike(*arrow, *other)) {
    engine::LogWarning("{0} shoots otherwise than arrow : {1}; both sides see arrow", other_name, shooter.ref_id());
    return arrow;
  }
  return other;
}

}  // namespace archer_shot
