#include "actors/effects/Effect_Single.h"

#include "actors/templates/ActorData.h"
#include "actors/BaseActor.h"
#include "actors/effects/EffectClassTable.h"
#include "actors/effects/Effect_Param.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/GameObjectCache.h"
#include "engine/rendering/ParticleSystem.h"
#include "engine/scene/MainControl.h"
#include "engine/ui/RectTransform.h"
#include "field/Field.h"
#include "field/FieldViews.h"
#include "field/ShownField.h"
#include "refdata/constants/AnimationIds.h"

namespace {

constexpr int kCacheTypeEffect = 3;

engine::Transform* BoardTransform() {
  engine::RectTransform* rt = ShownField::rt_field();
  return rt != nullptr ? &rt->transform() : nullptr;
}

// A param's actors may be destroyed during the delay: the action holds
// them as references that empty when that happens, and a gone actor is
// dropped from the param instead of being read.
void ForgetGoneActors(const engine::MainControl::Action& a, Effect_Param* param, bool owner_in_object) {
  if (param == nullptr) return;
  if (owner_in_object && param->owner != nullptr && a.object.get() == nullptr) param->owner = nullptr;
  if (param->target != nullptr && a.object2.get() == nullptr) param->target = nullptr;
}

void RunDelayedSpawn(const engine::MainControl::Action& a) {
  auto* tmpl = static_cast<ActorData*>(const_cast<void*>(a.data));
  auto* param = static_cast<Effect_Param*>(a.data2);
  ForgetGoneActors(a, param, true);
  Effect_Single* effect = Effect_Single::Spawn(tmpl, Vector2f{a.x, a.y}, param);
  if (a.i != 0) reinterpret_cast<Effect_Single::SpawnCallback>(a.i)(effect, reinterpret_cast<void*>(a.j));
}

// The attacker is looked up when the delay ends: its muzzle may have moved,
// and a pooled actor that went back to its pool shows nothing.
void RunDelayedSpawnAtMuzzle(const engine::MainControl::Action& a) {
  auto* tmpl = static_cast<ActorData*>(const_cast<void*>(a.data));
  auto* param = static_cast<Effect_Param*>(a.data2);
  auto* attacker = dynamic_cast<BaseActor*>(a.object.get());
  if (attacker == nullptr || !attacker->isActiveAndEnabled()) {
    Effect_Param::Push(param);
    return;
  }
  // The attacker is the param's owner wherever this form is used.
  ForgetGoneActors(a, param, false);
  Effect_Single* effect = Effect_Single::Spawn(tmpl, attacker->GetMuzzlePosition(0), param);
  if (a.i != 0) reinterpret_cast<Effect_Single::SpawnCallback>(a.i)(effect, reinterpret_cast<void*>(a.j));
}

// A delayed spawn dropped at a tear-down gives its param back to the pool,
// which would else lose one a match.
void DropParam(const engine::MainControl::Action& a) { Effect_Param::Push(static_cast<Effect_Param*>(a.data2)); }

void RunTimedReturn(const engine::MainControl::Action& a) {
  auto* effect = dynamic_cast<Effect_Single*>(a.object.get());
  if (effect == nullptr || effect->spawn_serial() != static_cast<uint64_t>(a.i)) return;
  effect->Return();
}

}  // namespace

Effect_Single* Effect_Single::Spawn(ActorData* tmpl, Vector2f position, Effect_Param* param) {
  return Spawn(tmpl, position, BoardTransform(), param);
}

engine::Transform* Effect_Single::Board() { return BoardTransform(); }

Effect_Single* Effect_Single::Clone(ActorData* tmpl, engine::Transform* parent) {
  if (tmpl == nullptr || !EffectClassTable::IsOneShot(tmpl->actor_class())) {
    if (tmpl != nullptr) EffectClassTable::Prepare(tmpl->actor_class(), *tmpl->gameObject());  // logs
    return nullptr;
  }
  ActorData* clone = GameObjectCache::Make(*tmpl, parent, kCacheTypeEffect);
  if (clone == nullptr) return nullptr;
  clone->OnClonedFrom(*tmpl);
  Effect_Single* effect = EffectClassTable::Prepare(clone->actor_class(), *clone->gameObject());
  if (effect == nullptr) {
    GameObjectCache::Delete(engine::Ref<engine::Transform>(&clone->transform()));
    return nullptr;
  }
  effect->_actor_data = clone;
  return effect;
}

Effect_Single* Effect_Single::Spawn(ActorData* tmpl, Vector2f position, engine::Transform* parent,
                                    Effect_Param* param) {
  Effect_Single* effect = Clone(tmpl, parent);
  if (effect == nullptr) {
    Effect_Param::Push(param);
    return nullptr;
  }
  effect->Setup(effect->_actor_data, position, param);
  return effect;
}

void Effect_Single::SpawnDelayed(ActorData* tmpl, Vector2f position, float seconds, Effect_Param* param,
                                 SpawnCallback callback, void* context) {
  engine::MainControl::Action a;
  a.run = &RunDelayedSpawn;
  a.drop = &DropParam;
  a.data = tmpl;
  a.data2 = param;
  if (param != nullptr) {
    a.object = param->owner;
    a.object2 = param->target;
  }
  a.x = position.x;
  a.y = position.y;
  // The callback and the caller's context (a small value, never an object
  // that may be gone by then) ride in the action.
  a.i = reinterpret_cast<int64_t>(callback);
  a.j = reinterpret_cast<int64_t>(context);
  engine::MainControl::instance().After(seconds, true, a);
}

void Effect_Single::SpawnDelayed(ActorData* tmpl, BaseActor* attacker, float seconds, Effect_Param* param,
                                 SpawnCallback callback, void* context) {
  engine::MainControl::Action a;
  a.run = &RunDelayedSpawnAtMuzzle;
  a.drop = &DropParam;
  a.object = attacker;
  a.data = tmpl;
  a.data2 = param;
  if (param != nullptr) a.object2 = param->target;
  // The callback and the caller's context (a small value, never an object
  // that may be gone by then) ride in the action.
  a.i = reinterpret_cast<int64_t>(callback);
  a.j = reinterpret_cast<int64_t>(context);
  engine::MainControl::instance().After(seconds, true, a);
}

void Effect_Single::Setup(ActorData* actor_data, Vector2f position, Effect_Param* param) {
  BeginUse();
  _actor_data = actor_data;
  _fogged = false;
  transform().SetLocalPosition({position.x, position.y, 0.0f});
  if (param != nullptr) {
    if (param->owner != nullptr && !param->owner->isMyTeam()) {
      _fogged = true;
      Field* field = Field::instance();
      if (field != nullptr) field->views().ApplyFog(transform());
    }
    Effect_Param::Push(param);
  }
  const float duration = actor_data != nullptr ? actor_data->GetParam(Const::ActorParam_DurationTime) : 0.0f;
  if (duration > 0.0f) ReturnAfter(duration);
  init();
}

void Effect_Single::ReturnAfter(float seconds) {
  engine::MainControl::Action a;
  a.run = &RunTimedReturn;
  a.object = this;
  a.i = static_cast<int64_t>(_spawn_serial);
  engine::MainControl::instance().After(seconds, false, a);
}

void Effect_Single::Return() { GameObjectCache::Delete(engine::Ref<engine::Transform>(&transform())); }

Effect_PSOriginalData* Effect_Single::GetPSOriginalData(int32_t link_id) {
  auto it = _original_map.find(link_id);
  if (it != _original_map.end()) return &it->second;
  engine::GameObject* root = _actor_data != nullptr ? _actor_data->FindLink<engine::GameObject>(link_id) : nullptr;
  // A template without the link retimes nothing (kept as a miss, so the
  // link is not searched again).
  Effect_PSOriginalData& data = _original_map[link_id];
  if (root != nullptr) data.CreateOrignalData(*root);
  return &data;
}

void Effect_Single::ChangeStartDelay(int32_t link_id, float original, float target) {
  Effect_PSOriginalData* data = GetPSOriginalData(link_id);
  for (auto& [ps, authored] : data->map_data) ps->set_startDelay(target - original + authored.start_delay);
}

void Effect_Single::ChangeScale(float original, float target) {
  if (!_init_original_data) {
    _init_original_data = true;
    _original_scale = transform().localScale();
  }
  if (original == 0.0f) return;
  const float k = target / original;
  transform().SetLocalScale({_original_scale.x * k, _original_scale.y * k, _original_scale.z * k});
}
