/*
 * Takes a clone of a buff's template from the pool, puts the component its descriptor names on it
 * and lets that component find its descriptor. A clone that turns out not to be an Effect_Buff
 * goes straight back.
 */
#include "actors/effects/Effect_Buff.h"

#include "actors/templates/ActorData.h"
#include "actors/effects/EffectClassTable.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/GameObjectCache.h"

namespace {
constexpr int kCacheTypeEffect = 3;
}

Effect_Buff* Effect_Buff::Instantiate(ActorData* source, engine::Transform* parent) {
  if (source == nullptr) return nullptr;
  ActorData* clone = GameObjectCache::Make(*source, parent, kCacheTypeEffect);
  if (clone == nullptr) return nullptr;
  clone->OnClonedFrom(*source);
  auto* effect = dynamic_cast<Effect_Buff*>(EffectClassTable::PrepareComponent(clone->actor_class(), *clone->gameObject()));
  // Null both for a name outside the table and for a component of another class.
  if (effect == nullptr) {
    GameObjectCache::Delete(engine::Ref<engine::Transform>(&clone->transform()));
    return nullptr;
  }
  effect->Setup();
  return effect;
}

void Effect_Buff::Setup() {
  if (_actor_data == nullptr && gameObject() != nullptr) _actor_data = gameObject()->GetComponent<ActorData>();
}
