/*
 * Holds a shot between its reservation and its launch, together with the damage already predicted
 * on its target. SpawnProjectile passes the context to a projectile, or undoes the prediction when
 * none can be made. Launching does not return the record to the pool; that takes a separate
 * Delete.
 */
#include "actors/projectiles/DelayedProjectileData.h"

#include "actors/BaseActor.h"
#include "actors/projectiles/Projectile.h"
#include "actors/projectiles/ProjectileContext.h"
#include "actors/projectiles/Projectile_Chain.h"
#include "field/FieldViews.h"
#include "field/ShownField.h"
#include "field/Field.h"
#include "engine/ui/RectTransform.h"

ObjectCache<DelayedProjectileData>& DelayedProjectileData::cache() {
  static ObjectCache<DelayedProjectileData> c;
  return c;
}

DelayedProjectileData* DelayedProjectileData::createDelayedProjectileData(int remain_frame, ActorData* source,
                                                                          ProjectileContext* ctx) {
  DelayedProjectileData* d = cache().Pop();
  d->remain_frame = remain_frame;
  d->source = source;
  d->ctx = ctx;
  // This range test must agree with the one in GiveBackPredictedDamage, or a target would keep
  // damage that no shot will deal, or lose some that was never added.
  if (ctx != nullptr && ctx->damage_effect_range <= IntFloat::zero && ctx->target != nullptr) {
    ctx->target->Add_predicted_damage(ctx->attack_power, ctx->shooter);
  }
  return d;
}

void DelayedProjectileData::deleteDelayedProjectileData(DelayedProjectileData* data) {
  if (data != nullptr) data->Delete();
}

namespace {

// What a shot that never flies must give back: the single-target damage it
// predicted, or each chain target's share, on actors that are still the
// ones it was counted on.
void GiveBackPredictedDamage(ProjectileContext& ctx) {
  // Chains are handled first because their custom data knows the shares of several targets; the
  // code below deals with one target only.
  if (auto* chain = dynamic_cast<Projectile_Chain::CustomParam*>(ctx.custom_data)) {
    chain->GiveBackPredictedDamage(ctx.attack_power, ctx.shooter);
    return;
  }
  if (ctx.damage_effect_range > IntFloat::zero) return;
  if (BaseActor* target = ctx.live_target()) target->Subtract_predicted_damage(ctx.attack_power, ctx.shooter);
}

}  // namespace

Projectile* DelayedProjectileData::SpawnProjectile() {
  engine::Transform* parent = ShownField::rt_field() != nullptr ? &ShownField::rt_field()->transform() : nullptr;
  // The Field is the fallback parent when there is no shown field; with neither, the parent stays
  // null.
  if (parent == nullptr && Field::instance() != nullptr) parent = &Field::instance()->transform();
  Projectile* projectile = Projectile::CreateProjectile(source, parent);
  if (projectile == nullptr) {
    if (ctx != nullptr) {
      // Giving back reads the context, so it must come before the context is released.
      GiveBackPredictedDamage(*ctx);
      ctx->Delete();
      ctx = nullptr;
    }
    return nullptr;
  }
  projectile->StartFly(ctx);
  if (ctx != nullptr && ctx->shooter != nullptr && !ctx->is_my_team) {
    if (Field* field = Field::instance()) field->views().ApplyFog(projectile->transform());
  }
  // The projectile owns the context now; clearing the pointer keeps a later Delete of this record
  // from releasing it as well.
  ctx = nullptr;
  return projectile;
}

void DelayedProjectileData::Delete() {
  if (ctx != nullptr) {
    ctx->Delete();
    ctx = nullptr;
  }
  source = nullptr;
  // Pushed last, with its pointers cleared, because Pop may hand the record out again.
  cache().Push(this);
}
