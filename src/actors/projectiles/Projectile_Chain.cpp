/*
 * Flies one projectile through a list of targets, hitting each in turn with its own share of the
 * attack power. The list travels as the context's payload, and _custom_param is a borrowed pointer
 * to it. Complete_Flight ends one leg and either aims the next or finishes the flight, after which
 * Update waits for the animation or the shown position and destroys the object. Damage is
 * predicted when a target is added and taken back when it is hit or given up.
 */
#include "actors/projectiles/Projectile_Chain.h"

#include "actors/templates/ActorData.h"
#include "actors/BaseActor.h"
#include "actors/projectiles/ProjectileManager.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/animation/Animator.h"
#include "field/ShownField.h"
#include "field/navigation/crowd/NavMesh2D_Agent.h"
#include "refdata/constants/AnimationIds.h"
#include "refdata/constants/Const.h"
#include "refdata/actors/RefActor.h"

namespace {

constexpr int32_t kParamDeleteDelay = engine::NameHash("delete_delay");

Vector2f ToShown(RVO::Vector2 v) {
  Vector2f f{static_cast<float>(v.x), static_cast<float>(v.y)};
  if (Pathfind::NavMesh2D_Agent::_mirror) f = {-f.x, -f.y};
  return f;
}

}  // namespace

// --- The target list ---

ObjectCache<Projectile_Chain::CustomParam>& Projectile_Chain::CustomParam::cache() {
  static ObjectCache<CustomParam> c([](CustomParam* p) { p->target_list.clear(); });
  return c;
}

Projectile_Chain::CustomParam* Projectile_Chain::CustomParam::Create() { return cache().Pop(); }

// Records team and id beside the pointer, so that a reused object can be recognised later. Each
// target is charged its own share in advance: power 100 at ratio 0.5 predicts 50.
void Projectile_Chain::CustomParam::Add(BaseActor* target, IntFloat ratio, IntFloat attack_power, BaseActor* shooter) {
  if (target == nullptr) return;
  target_list.push_back({target, ratio, target->team_type(), target->id()});
  target->Add_predicted_damage(attack_power * ratio, shooter);
}

// Covers the targets not yet hit. HitTarget clears its entry and so does this loop, so no target
// gets its prediction back twice.
void Projectile_Chain::CustomParam::GiveBackPredictedDamage(IntFloat attack_power, BaseActor* shooter) {
  for (TargetInfo& info : target_list) {
    if (BaseActor* t = ProjectileContext::StillThere(info.target_actor, info.team_type, info.id)) {
      t->Subtract_predicted_damage(attack_power * info.target_ratio, shooter);
    }
    info.target_actor = nullptr;
  }
}

void Projectile_Chain::CustomParam::Release() {
  target_list.clear();
  cache().Push(this);
}

// --- Flight ---

BaseActor* Projectile_Chain::LiveTarget(size_t index) const {
  if (_custom_param == nullptr || index >= _custom_param->target_list.size()) return nullptr;
  const TargetInfo& info = _custom_param->target_list[index];
  return ProjectileContext::StillThere(info.target_actor, info.team_type, info.id);
}

void Projectile_Chain::StartFly(ProjectileContext* context) {
  ctx = context;
  // Null when there is no payload or it is of another kind; the chain then completes at once.
  _custom_param = dynamic_cast<CustomParam*>(ctx->custom_data);
  destroy_time = 0.0;
  destroy_at_end = false;
  _apply_fog = !ctx->is_my_team;
  _cur_target = 0;
  target_pos = ctx->start;
  const Vector2f muzzle = ctx->shooter != nullptr ? ctx->shooter->GetMuzzlePosition(ctx->muzzle_index) : ToShown(ctx->start);
  visual_start_pos = visual_cur_pos = visual_target_pos = muzzle;

  gameObject()->SetActive(true);
  if (ctx->shooter != nullptr && ctx->shooter->ref_data() != nullptr) {
    const float s = static_cast<float>(ctx->shooter->ref_data()->scale);
    const Vector3f scale = transform().localScale();
    transform().SetLocalScale({scale.x * s, scale.y * s, scale.z * s});
  }
  transform().SetLocalPosition({visual_cur_pos.x, visual_cur_pos.y, 0.0f});

  // A chain with no one to jump to completes at once, without flying.
  if (_custom_param == nullptr || _custom_param->target_list.empty()) {
    // This path does not register with the manager, so no simulation step follows and Update alone
    // brings the projectile to its end.
    ctx->end = ctx->start;
    visual_end_pos = ToShown(ctx->end);
    if (_animator != nullptr) {
      _animator->SetTrigger(Const::Trigger_Hit);
      destroy_time = Now() + 1.0;
    } else {
      destroy_at_end = true;
    }
    return;
  }
  BaseActor* first = LiveTarget(0);
  // If the first target is already gone, the end falls back to the start and the leg has nowhere
  // to go.
  ctx->end = first != nullptr ? first->Position() : ctx->start;
  visual_end_pos = ToShown(ctx->end);
  // Registered only once the end point is set, since the step flies toward it.
  ProjectileManager::Register(this);
}

void Projectile_Chain::HitTarget() {
  if (ShownField::is_castle()) return;
  if (_custom_param == nullptr || _cur_target < 0 ||
      static_cast<size_t>(_cur_target) >= _custom_param->target_list.size()) {
    return;
  }
  TargetInfo& info = _custom_param->target_list[static_cast<size_t>(_cur_target)];
  BaseActor* target = LiveTarget(static_cast<size_t>(_cur_target));
  // Cleared before the damage is dealt and even when the target is gone, so
  // GiveBackPredictedDamage skips this entry later.
  info.target_actor = nullptr;
  if (target == nullptr) return;
  // The same product that Add predicted, so subtracting it cancels this target's forecast exactly.
  const IntFloat damage = ctx->attack_power * info.target_ratio;
  BaseActor* attacker = ctx->live_shooter();
  const HitCredit::Scope credit(ctx->credit);
  target->Subtract_predicted_damage(damage, attacker);
  target->AddDamage(attacker, damage, Const::DamageType_Range, false);
}

// Runs at the end of each leg. The projectile stays registered between legs and is unregistered
// only after the last one: with three targets, the third call reaches FinishFlight.
void Projectile_Chain::Complete_Flight() {
  HitTarget();
  _cur_target += 1;
  if (_custom_param != nullptr && static_cast<size_t>(_cur_target) < _custom_param->target_list.size()) {
    // The next leg starts where the projectile is, toward where the next
    // target stands now; a target gone meanwhile is aimed at where the
    // projectile is, so the leg lands at once and deals nothing.
    BaseActor* previous = LiveTarget(static_cast<size_t>(_cur_target - 1));
    BaseActor* next = LiveTarget(static_cast<size_t>(_cur_target));
    ctx->end = next != nullptr ? next->Position() : target_pos;
    if (previous != nullptr) visual_start_pos = previous->VisualPosition();
    visual_end_pos = next != nullptr ? next->VisualPosition() : ToShown(ctx->end);
    return;
  }
  FinishFlight();
}

// The animator's trigger comes with one real second to play; without an animator, Update waits for
// the shown position instead.
void Projectile_Chain::FinishFlight() {
  ProjectileManager::Unregister(this);
  if (_animator != nullptr) {
    _animator->SetTrigger(Const::Trigger_Hit);
    destroy_time = Now() + 1.0;
  } else {
    destroy_at_end = true;
  }
}

void Projectile_Chain::Update() {
  if (ctx == nullptr) return;
  UpdateTransform();
  // The payload goes back with the context (DestroyProjectile).
  if (destroy_time != 0.0 && Now() >= destroy_time) {
    destroy_time = 0.0;
    // Dropped before the context releases the payload, which may serve another chain from then on.
    _custom_param = nullptr;
    DestroyProjectile();
    return;
  }
  if (destroy_at_end && visual_cur_pos == visual_target_pos) {
    const float delay = _source != nullptr ? _source->GetParam(kParamDeleteDelay) : 0.0f;
    if (delay > 0.0f) {
      // A positive delay swaps the flag for a deadline, so the next frames wait for the time
      // instead of entering this block again.
      destroy_time = Now() + delay;
      destroy_at_end = false;
    } else {
      _custom_param = nullptr;
      DestroyProjectile();
    }
  }
}
