/*
 * Keeps one pooled effect per town hall in a static map. SetTownHallEffect starts a coroutine that
 * waits while the match frame is 0, and Place then puts the copy over the hall and files it. Of
 * reads the map, and ReleaseAll empties it.
 */
#include "ui/battle/overlays/TownHallSkinEffect.h"

#include <unordered_map>

#include "actors/buildings/TownHall.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/GameObjectCache.h"
#include "engine/scene/Object.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Transform.h"
#include "field/Field.h"
#include "field/FieldViews.h"
#include "match/session/MatchManager.h"

namespace TownHallSkinEffect {
namespace {

constexpr int kEffectPool = 1;

// Hall → its effect copy; both may go away under the map.
std::unordered_map<const TownHall*, engine::Ref<engine::Transform>>& Effects() {
  static std::unordered_map<const TownHall*, engine::Ref<engine::Transform>> effects;
  return effects;
}

// With no match this gives 1, so the wait in WaitThenPlace ends at once instead of lasting for
// ever.
int32_t MatchFrame() {
  const MatchManager* m = MatchManager::instance();
  return m != nullptr ? m->frame() : 1;
}

void Place(TownHall& hall, engine::GameObject& source, int32_t tier) {
  // Checked after the wait, since the hall may have changed tier meanwhile: a request for tier 2
  // is dropped once the hall shows tier 3.
  if (tier != hall.current_image_tier()) return;
  engine::Ref<engine::Transform>& slot = Effects()[&hall];
  if (engine::Transform* previous = slot.get()) GameObjectCache::Delete(previous);
  Field* field = Field::instance();
  engine::Transform* parent = field != nullptr ? &field->transform() : hall.transform().parent();
  engine::Transform* copy = GameObjectCache::Make(source.transform(), kEffectPool);
  if (copy == nullptr) return;
  copy->SetParent(parent, false);
  copy->SetLocalPosition(hall.transform().localPosition());
  copy->gameObject()->SetActive(true);
  // Drawn through the fog like the hall itself, so a hidden hall's effect
  // stays hidden too.
  if (field != nullptr) field->views().ApplyFog(*copy);
  slot = copy;
}

// Both objects are held by Ref because either may be destroyed during the wait; then nothing is
// placed.
engine::Routine WaitThenPlace(engine::Ref<TownHall> hall, engine::Ref<engine::GameObject> source, int32_t tier) {
  while (MatchFrame() == 0) co_await engine::WaitForSeconds(0.0f);
  if (hall && source) Place(*hall, *source, tier);
}

}  // namespace

void SetTownHallEffect(engine::Component& runner, TownHall& hall, engine::GameObject* effect_source, int32_t tier) {
  if (effect_source == nullptr) return;
  runner.StartCoroutine(WaitThenPlace(&hall, effect_source, tier));
}

engine::Transform* Of(const TownHall& hall) {
  auto it = Effects().find(&hall);
  return it != Effects().end() ? it->second.get() : nullptr;
}

void ReleaseAll() {
  for (auto& [hall, effect] : Effects()) {
    // An effect destroyed elsewhere reads as null here and is only dropped from the map.
    if (engine::Transform* t = effect.get()) GameObjectCache::Delete(t);
  }
  Effects().clear();
}

}  // namespace TownHallSkinEffect
