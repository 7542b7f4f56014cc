/*
 * Spawns, places and retires pooled gain texts. Both SpawnEffect overloads copy the template
 * through Make, which also records when the copy is due back, then Place moves it from world space
 * into its parent's space and starts its animation state. Update advances a private clock and
 * returns due copies to the pool. PrepareBattle empties the list early, so a new match starts
 * without leftovers.
 */
#include "ui/battle/status/UIMineEffectRoot.h"

#include <algorithm>

#include <fmt/core.h>

#include "actors/BaseActor.h"
#include "actors/buildings/Mine.h"
#include "actors/buildings/TownHall.h"
#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/GameObjectCache.h"
#include "engine/scene/Transform.h"
#include "engine/ui/text/Text.h"
#include "foundation/util/NumberFormat.h"
#include "ui/battle/status/UIMineEffect.h"

namespace {
// The pool group the texts share.
constexpr int kPoolGroup = 1;
}  // namespace

void UIMineEffectRoot::InitSingleton() {
  UISingleton<UIMineEffectRoot>::InitSingleton();
  gameObject()->SetActive(false);
  // The template is hidden separately from the root, because PrepareBattle switches the root back
  // on.
  if (effect_source != nullptr) effect_source->gameObject()->SetActive(false);
}

void UIMineEffectRoot::PrepareBattle() {
  gameObject()->SetActive(true);
  if (effect_source != nullptr) effect_source->gameObject()->SetActive(false);
  RemoveAllEffects();
}

std::string UIMineEffectRoot::AmountText(float amount) { return fmt::format("+{}", NumberFormat::Format(amount, "N0")); }

engine::Text* UIMineEffectRoot::Make(float amount) {
  if (effect_source == nullptr) return nullptr;
  engine::Text* text = GameObjectCache::Make(*effect_source, &transform(), kPoolGroup);
  text->set_text(AmountText(amount));
  // Released by this root's own clock: a release still pending when the
  // list is emptied is dropped with it.
  effect_list_.push_back({engine::Ref<engine::Text>(text), clock_ + kLifetime});
  return text;
}

Vector3f UIMineEffectRoot::GainPosition(const BaseActor& target) {
  // A mine's gain shows at its status anchor; so does a town hall's, whose
  // sample template names no anchor of its own for the gains.
  if (dynamic_cast<const Mine*>(&target) == nullptr && dynamic_cast<const TownHall*>(&target) == nullptr) {
    return target.transform().position();
  }
  const Vector2f anchor = target.status_position();
  const engine::Transform* parent = target.transform().parent();
  const Vector3f local{anchor.x, anchor.y, 0.0f};
  return parent != nullptr ? parent->TransformPoint(local) : local;
}

// Takes a world position because target and text may hang under different parents. Without a
// parent, local and world space coincide, so the position is used unchanged.
void UIMineEffectRoot::Place(engine::Text& text, Vector3f world, std::string_view state) {
  const engine::Transform* parent = text.transform().parent();
  text.transform().SetLocalPosition(parent != nullptr ? parent->InverseTransformPoint(world) : world);
  if (auto* effect = text.gameObject()->GetComponent<UIMineEffect>()) effect->Play(state);
}

engine::Text* UIMineEffectRoot::SpawnEffect(const BaseActor* target, float amount) {
  engine::Text* text = Make(amount);
  // With no target the copy is still returned and still released on time, but it is neither moved
  // nor given a state to play.
  if (text == nullptr || target == nullptr) return text;
  Place(*text, GainPosition(*target), kOverActor);
  return text;
}

engine::Text* UIMineEffectRoot::SpawnEffect(const BaseActor* target, Vector3f position, float amount) {
  engine::Text* text = Make(amount);
  if (text == nullptr || target == nullptr) return text;
  const engine::Transform* parent = target->transform().parent();
  // The given position is local to the target's parent, so it goes up to world space here and
  // Place brings it down into the text's parent.
  Place(*text, parent != nullptr ? parent->TransformPoint(position) : position, kAtPosition);
  return text;
}

void UIMineEffectRoot::RemoveAllEffects() {
  for (Live& live : effect_list_) {
    if (engine::Text* text = live.text.get()) GameObjectCache::Delete(&text->transform());
  }
  effect_list_.clear();
}

void UIMineEffectRoot::Update() {
  clock_ += engine().time().deltaTime();
  // A text spawned at clock 3.0 is due once the clock reaches 5.0. The release loop and the erase
  // share this test, and the clock stands still between them, so an entry leaves the list in the
  // frame its text is released.
  auto due = [this](const Live& live) { return live.release_at <= clock_; };
  for (Live& live : effect_list_) {
    if (!due(live)) continue;
    if (engine::Text* text = live.text.get()) GameObjectCache::Delete(&text->transform());
  }
  effect_list_.erase(std::remove_if(effect_list_.begin(), effect_list_.end(), due), effect_list_.end());
}
