/*
 * Builds a projectile from a template, flies it and takes it apart again. The simulation step
 * moves target_pos and on arrival deals the hit, leaving either a real-time deadline in
 * destroy_time or the destroy_at_end flag. The per-frame Update chases visual_target_pos and reads
 * those two to decide when the object goes back to the cache. The calls run from CreateProjectile
 * through StartFly and repeated doStep to Complete_Flight, and Update finishes with
 * DestroyProjectile. The context is held from StartFly until then, and a null ctx turns Update
 * into a no-op.
 */
#include "actors/projectiles/Projectile.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string_view>

#include "actors/templates/ActorData.h"
#include "actors/BaseActor.h"
#include "actors/BattleServices.h"
#include "actors/RangeHitData.h"
#include "actors/projectiles/BallistaArrow.h"
#include "actors/projectiles/ObliqueProjectile.h"
#include "actors/projectiles/ProjectileContext.h"
#include "actors/projectiles/ProjectileManager.h"
#include "actors/projectiles/Projectile_Chain.h"
#include "actors/projectiles/Projectile_Meteo.h"
#include "actors/effects/Effect_Single.h"
#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/GameObjectCache.h"
#include "engine/log/Log.h"
#include "engine/scene/Transform.h"
#include "engine/animation/Animator.h"
#include "engine/rendering/TrailRenderer.h"
#include "engine/ui/RectTransform.h"
#include "field/Field.h"
#include "field/FieldViews.h"
#include "field/ShownField.h"
#include "field/navigation/crowd/NavMesh2D_Agent.h"
#include "foundation/FrameTime.h"
#include "foundation/pools/ListCache.h"
#include "foundation/maths/SimMath.h"
#include "foundation/rvo/RVOMath.h"
#include "match/brain/MatchBrain.h"
#include "match/fog/MatchFog.h"
#include "match/session/MatchManager.h"
#include "refdata/constants/AnimationIds.h"
#include "refdata/constants/Const.h"
#include "refdata/actors/RefActor.h"

namespace {

constexpr int kCacheTypeEffect = 3;
constexpr float kRadToDeg = 57.29578f;

constexpr int32_t kLinkHitSound = engine::NameHash("hit_sound");
constexpr int32_t kLinkStartSound = engine::NameHash("start_sound");
constexpr int32_t kLinkHitEffect = engine::NameHash("hit_effect");
constexpr int32_t kLinkStartEffect = engine::NameHash("start_effect");
constexpr int32_t kParamDeleteDelay = engine::NameHash("delete_delay");

// The projectile classes a template may name; the program fixes them.
struct ProjectileClassEntry {
  std::string_view name;
  // Looks for the component on an object that may come from the cache; add attaches a new one when
  // this finds none.
  Projectile* (*find)(engine::GameObject&);
  Projectile* (*add)(engine::GameObject&);
};

// The lambdas capture nothing, so they convert to plain function pointers. T has to derive from
// Projectile for the returned pointer to convert.
template <class T>
ProjectileClassEntry Entry(std::string_view name) {
  return {name, [](engine::GameObject& o) -> Projectile* { return o.GetComponent<T>(); },
          [](engine::GameObject& o) -> Projectile* { return o.AddComponent<T>(); }};
}

// Matches the whole name exactly, case included, and returns null for a name outside the table.
// The table is static, so a returned entry stays valid after the call.
const ProjectileClassEntry* FindProjectileClass(std::string_view name) {
  static const ProjectileClassEntry table[] = {
      Entry<Projectile>("Projectile"), Entry<ObliqueProjectile>("ObliqueProjectile"),
      Entry<Projectile_Chain>("Projectile_Chain"), Entry<Projectile_Meteo>("Projectile_Meteo"),
      Entry<BallistaArrow>("BallistaArrow")};
  for (const ProjectileClassEntry& e : table) {
    if (e.name == name) return &e;
  }
  return nullptr;
}

// Mirroring negates both axes, a half turn about the origin: (3, -2) is shown at (-3, 2).
Vector2f ToShown(RVO::Vector2 v) {
  Vector2f f{static_cast<float>(v.x), static_cast<float>(v.y)};
  if (Pathfind::NavMesh2D_Agent::_mirror) f = {-f.x, -f.y};
  return f;
}

}  // namespace

// --- Creation ---

Projectile* Projectile::CreateProjectile(ActorData* source, engine::Transform* parent) {
  if (source == nullptr) {
    engine::LogError("projectile template is null");
    return nullptr;
  }
  ActorData* clone = GameObjectCache::Make(*source, parent, kCacheTypeEffect);
  if (clone == nullptr) return nullptr;
  clone->OnClonedFrom(*source);
  if (parent != nullptr) clone->transform().SetParent(parent, false);
  // The clone stays inactive until StartFly has a context for it.
  clone->gameObject()->SetActive(false);
  Projectile* projectile = PrepareProjectileClass(clone);
  if (projectile == nullptr) {
    GameObjectCache::Delete(engine::Ref<engine::Transform>(&clone->transform()));
    return nullptr;
  }
  projectile->Setup(clone, source);
  return projectile;
}

Projectile* Projectile::PrepareProjectileClass(ActorData* data) {
  const auto& registry = Const::actor_class_map();
  // An empty registry lets every name through to the built-in table. A filled one must list the
  // name too, so a name missing from either place ends in the error below.
  const bool registered = registry.empty() ? true : registry.find(data->actor_class()) != registry.end();
  const ProjectileClassEntry* entry = registered ? FindProjectileClass(data->actor_class()) : nullptr;
  if (entry == nullptr) {
    engine::LogError("can't find projectile class : {}", data->actor_class());
    return nullptr;
  }
  engine::GameObject& object = *data->gameObject();
  // A reused clone may still carry its component. Taking that one avoids a second projectile on
  // the same object and keeps the links it has already looked up.
  if (Projectile* existing = entry->find(object)) return existing;
  return entry->add(object);
}

void Projectile::Setup(ActorData* data, ActorData* source) {
  _rt = GetComponent<engine::RectTransform>();
  _actor_data = data;
  _source = source;
  _animator = data->animator;
  _apply_fog = false;
  // Copied from the template at every setup because StartFly multiplies the scale by the
  // shooter's. Without this, a clone launched twice with a factor of 2 would end up four times the
  // template's size.
  transform().SetLocalScale(source->transform().localScale());
  // The links belong to the clone itself, so one lookup serves every later flight of this
  // component.
  if (!_looked_up) {
    _looked_up = true;
    hit_sound = data->FindLink<engine::AudioClip>(kLinkHitSound);
    hit_effect = data->FindLinkActorData(kLinkHitEffect);
    start_sound = data->FindLink<engine::AudioClip>(kLinkStartSound);
    start_effect = data->FindLinkActorData(kLinkStartEffect);
    trail_renderers = gameObject()->GetComponentsInChildren<engine::TrailRenderer>(true);
    hide_at_hit = data->FindLink<engine::GameObject>(id_hide_at_hit);
  }
  // Drops the trail of an earlier flight, which would otherwise stretch from the old landing point
  // to the new start.
  for (engine::TrailRenderer* trail : trail_renderers) trail->Clear();
  // Undoes the hiding that Update does at the end of a flight.
  if (hide_at_hit != nullptr) hide_at_hit->SetActive(true);
}

// --- Launch ---

void Projectile::StartFly(ProjectileContext* context) {
  ctx = context;
  target_pos = ctx->start;
  destroy_time = 0.0;
  destroy_at_end = false;
  _apply_fog = !ctx->is_my_team;
  visual_end_pos = ToShown(ctx->end);
  // The shown flight starts at the muzzle while the simulated one starts at ctx->start; doStep
  // joins the two through progress. Without a shooter both start at the same point.
  const Vector2f muzzle = ctx->shooter != nullptr ? ctx->shooter->GetMuzzlePosition(ctx->muzzle_index) : ToShown(ctx->start);
  visual_start_pos = visual_cur_pos = visual_target_pos = muzzle;

  gameObject()->SetActive(true);
  if (ctx->shooter != nullptr && ctx->shooter->ref_data() != nullptr) {
    const float s = static_cast<float>(ctx->shooter->ref_data()->scale);
    const Vector3f scale = transform().localScale();
    transform().SetLocalScale({scale.x * s, scale.y * s, scale.z * s});
  }
  transform().SetLocalPosition({visual_cur_pos.x, visual_cur_pos.y, 0.0f});
  ProjectileManager::Register(this);

  if (start_effect != nullptr) {
    const Vector3f local = transform().localPosition();
    if (Effect_Single* effect = Effect_Single::Spawn(start_effect, {local.x, local.y}, nullptr)) {
      if (_apply_fog && Field::instance() != nullptr) Field::instance()->views().ApplyFog(effect->transform());
      const Vector2f dir = ctx->shooter != nullptr ? ctx->shooter->animator_direction() : Vector2f{0.0f, 1.0f};
      // The effect's zero rotation points down the negative y axis: a direction of (0, -1) gives
      // -90 + 90 = 0 degrees, and (0, 1) gives 180.
      const float angle = static_cast<float>(std::atan2(dir.y, dir.x)) * kRadToDeg + 90.0f;
      effect->transform().SetLocalRotationZ(angle);
    }
  }
}

// --- Simulation ---

void Projectile::doStep() {
  const IntFloat step = ctx->speed * FrameTime::interval_ifloat;
  target_pos = RVO::Vector2::MoveTowards(target_pos, ctx->end, step);
  const IntFloat whole = (ctx->end - ctx->start).magnitude();
  // Progress is the share of the simulated path already covered, applied to the shown path. With
  // the simulation at 2.5 of 10 it is 0.25, so a shot shown from x = 1 to x = 10 is now headed for
  // x = 3.25.
  const IntFloat done = (target_pos - ctx->start).magnitude();
  const float progress = std::clamp(static_cast<float>(done / whole), 0.0f, 1.0f);
  visual_target_pos = {visual_start_pos.x + (visual_end_pos.x - visual_start_pos.x) * progress,
                       visual_start_pos.y + (visual_end_pos.y - visual_start_pos.y) * progress};
  // The comparison is exact, so arrival depends on MoveTowards returning the end point itself once
  // the step covers the rest of the way.
  if (target_pos == ctx->end) Complete_Flight();
}

// Unregister only queues the projectile. The manager erases it after its loop over the flying
// list, so finishing in the middle of that loop does not shift the indexes.
void Projectile::Complete_Flight() {
  HitTarget();
  ProjectileManager::Unregister(this);
  if (_animator != nullptr) {
    _animator->SetTrigger(Const::Trigger_Hit);
    // With an animator the object lives one more real second after the hit trigger. Without one,
    // destroy_at_end makes Update wait until the shown position has caught up.
    destroy_time = Now() + 1.0;
  } else {
    destroy_at_end = true;
  }
}

void Projectile::HitTarget() {
  if (ShownField::is_castle()) return;
  Field* field = Field::instance();
  // Damage is dealt as by the shooter only while it is still that actor.
  BaseActor* attacker = ctx->live_shooter();
  // Stays in force until the function returns, so it covers both splash passes, the single hit and
  // the callbacks.
  const HitCredit::Scope credit(ctx->credit);
  if (ctx->damage_effect_range > IntFloat::zero) {
    if (field == nullptr) return;
    PooledList<RangeHitData> hits;
    // The limit counts list positions, not actors hurt: with range_hit_max 3 and a zero ratio in
    // second place, two actors take damage. It applies to each pass separately, and a limit of 0
    // hits no one. Power 100 with a hit ratio of 0.5 and a factor of 0.5 deals 25.
    auto deal = [&](IntFloat factor) {
      for (size_t i = 0; i < hits->size() && static_cast<int>(i) < ctx->range_hit_max; ++i) {
        const RangeHitData& hit = (*hits)[i];
        if (hit.damage_ratio <= IntFloat::zero || hit.actor == nullptr) continue;
        hit.actor->AddDamage(attacker, ctx->attack_power * hit.damage_ratio * factor, Const::DamageType_Range,
                             false);
        if (ctx->hit_callback) ctx->hit_callback(hit.actor);
      }
    };
    field->PickRangeHitActors(target_pos, ctx->damage_effect_range, ctx->range_hit_type, ctx->range_hit_mass,
                              ctx->team_type, ctx->can_attack_air_unit, ctx->can_attack_ground_unit, *hits);
    deal(IntFloat::one);
    if (ctx->can_team_kill) {
      // Picking as the other side selects the shooter's own.
      hits->clear();
      const int as_team = ctx->team_type == 0 ? 1 : 0;
      field->PickRangeHitActors(target_pos, ctx->damage_effect_range, ctx->range_hit_type, ctx->range_hit_mass,
                                as_team, ctx->can_attack_air_unit, ctx->can_attack_ground_unit, *hits);
      deal(ctx->team_kill_damage_ratio);
    }
    return;
  }
  // An object that no longer is the aimed actor takes nothing, and its
  // predicted damage is not ours to remove.
  BaseActor* target = ctx->live_target();
  if (target == nullptr) return;
  // Prediction and damage use the same amount, so the forecast is lifted in full as the real hit
  // lands. The attacker may be null here if the shooter is gone.
  target->Subtract_predicted_damage(ctx->attack_power, attacker);
  target->AddDamage(attacker, ctx->attack_power, Const::DamageType_Range, false);
  if (ctx->hit_callback) ctx->hit_callback(target);
}

// --- Presentation ---

double Projectile::Now() {
  return engine::Engine::Instance().time().realtimeSinceStartup();
}

// Without a match or a viewing team the answer is false, so the position counts as hidden.
bool Projectile::IsRevealedForLocalPlayer(RVO::Vector2 pos) const {
  MatchManager* match = MatchManager::instance();
  const std::optional<int> viewer = BattleServices::instance().viewer_team();
  if (match == nullptr || !viewer) return false;
  return match->match_fog().IsRevealed(*viewer, pos);
}

// The effect appears where the shot is shown, which can trail the simulated landing point.
void Projectile::SpawnHitEffect() {
  if (hit_effect == nullptr) return;
  const Vector3f local = transform().localPosition();
  if (Effect_Single* effect = Effect_Single::Spawn(hit_effect, {local.x, local.y}, nullptr)) {
    if (_apply_fog && Field::instance() != nullptr) Field::instance()->views().ApplyFog(effect->transform());
  }
}

void Projectile::Update() {
  if (ctx == nullptr) return;
  UpdateTransform();
  // Zero means that no deadline is set. The return matters because DestroyProjectile has already
  // given up the context and the object.
  if (destroy_time != 0.0 && Now() >= destroy_time) {
    destroy_time = 0.0;
    DestroyProjectile();
    return;
  }
  // The hit lands in the simulation first; hiding and the hit effect wait until the shown shot
  // gets there.
  if (destroy_at_end && visual_cur_pos == visual_target_pos) {
    if (hide_at_hit != nullptr) hide_at_hit->SetActive(false);
    const float delay = _source != nullptr ? _source->GetParam(kParamDeleteDelay) : 0.0f;
    SpawnHitEffect();
    if (delay > 0.0f) {
      // The deadline replaces the flag, so this block and its hit effect run once per flight.
      destroy_at_end = false;
      destroy_time = Now() + delay;
    } else {
      DestroyProjectile();
    }
  }
}

void Projectile::UpdateTransform() {
  if (visual_cur_pos == visual_target_pos) return;
  const float dx = visual_target_pos.x - visual_cur_pos.x;
  const float dy = visual_target_pos.y - visual_cur_pos.y;
  const float remain = std::sqrt(dx * dx + dy * dy);
  // The speed grows with the gap and never drops below the flight speed. At a gap of 2 and a
  // flight speed of 5 it is 20, so a frame of 0.02 seconds covers 0.4; below a gap of 0.5 the
  // flight speed takes over.
  const float speed = std::max(10.0f * remain, static_cast<float>(ctx->speed));
  const float move = speed * engine::Engine::Instance().time().deltaTime();
  const Vector2f before = visual_cur_pos;
  if (move >= remain || remain == 0.0f) {
    // Snaps to the exact target instead of overshooting, since Update tests the two positions for
    // equality before it ends the flight.
    visual_cur_pos = visual_target_pos;
  } else {
    visual_cur_pos = {visual_cur_pos.x + dx / remain * move, visual_cur_pos.y + dy / remain * move};
  }
  const float mx = visual_cur_pos.x - before.x;
  const float my = visual_cur_pos.y - before.y;
  // Both components are negated because the picture faces left at zero rotation: a move to the
  // left gives 0 degrees, a move to the right half a turn.
  transform().SetLocalRotationZ(std::atan2(-my, -mx) * kRadToDeg);
  transform().SetLocalPosition({visual_cur_pos.x, visual_cur_pos.y, 0.0f});
}

Projectile::~Projectile() {
  // Inside a destructor this call runs Projectile's own OnDestroy, not a subclass override.
  OnDestroy();
  ProjectileManager::Forget(this);
}

// Clearing ctx after giving it back keeps a second call from returning the same context to the
// pool twice.
void Projectile::OnDestroy() {
  ProjectileManager::Forget(this);
  if (ctx != nullptr) {
    ctx->Delete();
    ctx = nullptr;
  }
}

void Projectile::DestroyProjectile() {
  if (ctx != nullptr) {
    ctx->Delete();
    ctx = nullptr;
  }
  GameObjectCache::Delete(engine::Ref<engine::Transform>(&transform()));
}
