/*
 * Keeps a construction effect in step with one building. Spawn clones the template and Setup
 * starts the opening animation, position, drawing order and dust. Update then watches the
 * building's change counter and calls Close once, when the building falls, leaves play or stops
 * working. Close starts the closing animation and a delayed return to the pool. The pool's message
 * finally drops the target, so an idle clone watches nothing.
 */
#include "actors/effects/Effect_ConstructBuilding.h"

#include "actors/templates/ActorData.h"
#include "actors/buildings/Building.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Messages.h"
#include "engine/NameHash.h"
#include "engine/scene/Transform.h"
#include "engine/animation/Animator.h"
#include "engine/rendering/ParticleSystem.h"
#include "engine/rendering/SpriteRenderer.h"

namespace {

constexpr int32_t id_build_start = engine::NameHash("build_start");
constexpr int32_t id_build_end = engine::NameHash("build_end");

void RegisterMessages() {
  // A function-local static runs its initialiser once, so every Spawn may call this and the
  // handler is still registered a single time.
  static const bool registered = [] {
    engine::MessageRegistry::Instance().Register<Effect_ConstructBuilding>(
        "OnDeleteByGameObjectCache", &Effect_ConstructBuilding::OnDeleteByGameObjectCache);
    return true;
  }();
  (void)registered;
}

}  // namespace

Effect_ConstructBuilding* Effect_ConstructBuilding::Spawn(ActorData* tmpl, Building* target) {
  if (tmpl == nullptr || target == nullptr) return nullptr;
  RegisterMessages();
  auto* effect = CloneAs<Effect_ConstructBuilding>(tmpl, Board());
  if (effect != nullptr) effect->Setup(target);
  return effect;
}

void Effect_ConstructBuilding::FindParts() {
  if (_parts_found) return;
  _parts_found = true;
  if (_actor_data != nullptr) _animator = _actor_data->animator;
  if (_animator == nullptr) _animator = gameObject()->GetComponentInChildren<engine::Animator>(true);
  _sprite_renderers = gameObject()->GetComponentsInChildren<engine::SpriteRenderer>(true);
  // The orders are saved before Setup first changes them, index for index with the renderers.
  _original_sort_orders.clear();
  for (const engine::SpriteRenderer* r : _sprite_renderers) _original_sort_orders.push_back(r->sortingOrder());
  _effect_dust = gameObject()->GetComponentsInChildren<engine::ParticleSystem>(true);
}

void Effect_ConstructBuilding::Setup(Building* target) {
  BeginUse();
  _target = target;
  FindParts();
  // A reused clone must not compare the new building's counter with the value left from the former
  // one.
  _revision = -1;
  if (_animator != nullptr) _animator->SetTrigger(id_build_start);
  transform().SetLocalPosition(target->transform().localPosition());
  // Drawn just over the building it stands around. The building settles
  // its order first: its order test remembers the last position asked.
  target->UpdateSortOrder();
  const int base = target->sort_order();
  for (size_t i = 0; i < _sprite_renderers.size(); ++i) {
    // Computed from the saved order, not the current one, or each reuse would push the sprites
    // higher. With the building at 200, a sprite authored at 2 is drawn at 203.
    _sprite_renderers[i]->set_sortingOrder(base + _original_sort_orders[i] + 1);
  }
  for (engine::ParticleSystem* dust : _effect_dust) dust->Play();
  _delete = false;
}

void Effect_ConstructBuilding::Update() {
  // Set by Close and by the pool's message; without this test the closing trigger and the delayed
  // return would be issued again on later updates.
  if (_delete) return;
  Building* target = _target.get();
  // A building that went back to its pool is gone as a fallen one.
  if (target == nullptr || !target->isActiveAndEnabled()) {
    Close(false);
    return;
  }
  // Life and work are only looked at when the counter has moved, so a change to either has to move
  // it to be noticed here.
  if (target->revision() == _revision) return;
  _revision = target->revision();
  // A fall leaves the dust as it is; the work's end settles it.
  const bool work_over = !target->is_at_work();
  // Dead while still marked at work closes with the dust left running; once the work is over the
  // dust is stopped, dead or not.
  if (target->is_dead() || work_over) Close(work_over);
}

void Effect_ConstructBuilding::Close(bool stop_dust) {
  if (_animator != nullptr) _animator->SetTrigger(id_build_end);
  ReturnAfter(kReturnDelay);
  if (stop_dust) {
    for (engine::ParticleSystem* dust : _effect_dust) dust->Stop();
  }
  _delete = true;
}

void Effect_ConstructBuilding::OnDeleteByGameObjectCache() {
  _target = nullptr;
  _delete = true;
}
