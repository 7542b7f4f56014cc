/*
 * Maps registered actors to their status bars and keeps that map in step with the field.
 * InitSingleton hides the templates and hooks Register and Unregister to the field's add and
 * remove callbacks, and OnDestroy unhooks them. PrepareBattle empties the map before registering
 * the actors that already stand on the field. Register picks a template through createOne, sets
 * the bar up and stores it, while Unregister and RemoveAll strip a bar before it goes to the pool.
 */
#include "ui/battle/overlays/UIActorStatusRoot.h"
#include "ui/battle/overlays/TownHallSkinEffect.h"

#include "actors/units/archers/Mice.h"

#include "actors/BaseActor.h"
#include "actors/buildings/TowerofDoom.h"
#include "actors/buildings/TownHall.h"
#include "actors/units/Hero.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/GameObjectCache.h"
#include "engine/ui/graphics/Image.h"
#include "field/Field.h"
#include "ui/battle/overlays/UIActorStatus.h"
#include "ui/battle/overlays/UIActorStatusKinds.h"

namespace {
// The pool group of the bars.
constexpr int kBarPool = 1;

template <class T>
UIActorStatus* MakeFrom(T* source, engine::Transform* parent) {
  if (source == nullptr) return nullptr;
  return GameObjectCache::Make(*source, parent, kBarPool);
}
}  // namespace

void UIActorStatusRoot::InitSingleton() {
  UISingleton<UIActorStatusRoot>::InitSingleton();
  for (engine::Component* c : std::initializer_list<engine::Component*>{
           item_source, item_source_width_shield, item_source_townhall, item_source_hero, item_source_time_gauge,
           item_source_mouse_balloon, gauge_grid_source}) {
    if (c != nullptr) c->gameObject()->SetActive(false);
  }
  InstallCallbacks(true);
}

void UIActorStatusRoot::InstallCallbacks(bool install) {
  Field* field = Field::instance();
  if (field == nullptr) return;
  if (!install) {
    // Only the field this registry listens to: a later match's field has
    // its own registry.
    if (field != listened_field_) return;
    field->set_callback_add_actor({});
    field->set_callback_remove_actor({});
    listened_field_ = nullptr;
    return;
  }
  listened_field_ = field;
  field->set_callback_add_actor([this](BaseActor* a) { Register(a); });
  field->set_callback_remove_actor([this](BaseActor* a) { Unregister(a); });
}

void UIActorStatusRoot::OnDestroy() { InstallCallbacks(false); }

void UIActorStatusRoot::PrepareBattle() {
  // Register skips actors found in the map, so old entries have to go first or their bars would
  // survive into the new match.
  RemoveAll();
  TownHallSkinEffect::ReleaseAll();
  if (Field* field = Field::instance()) {
    for (BaseActor* actor : field->actors()) Register(actor);
  }
}

UIActorStatus* UIActorStatusRoot::Find(const BaseActor* actor) const {
  const auto it = item_dic_.find(actor);
  return it != item_dic_.end() ? it->second : nullptr;
}

// The concrete type is tested before the shield, so a hero with a shield still gets the hero bar.
// A missing town hall, hero or time gauge template yields null, not the plain bar; a missing
// balloon template falls through to the shield bar.
UIActorStatus* UIActorStatusRoot::createOne(BaseActor* actor, bool is_shield) {
  engine::Transform* parent = &transform();
  if (dynamic_cast<TownHall*>(actor) != nullptr) return MakeFrom(item_source_townhall, parent);
  if (dynamic_cast<Hero*>(actor) != nullptr) return MakeFrom(item_source_hero, parent);
  if (dynamic_cast<TowerofDoom*>(actor) != nullptr) return MakeFrom(item_source_time_gauge, parent);
  if (is_shield && dynamic_cast<FlyingMouse*>(actor) != nullptr && item_source_mouse_balloon != nullptr) {
    return MakeFrom(item_source_mouse_balloon, parent);
  }
  if (is_shield) return MakeFrom(item_source_width_shield, parent);
  return MakeFrom(item_source, parent);
}

void UIActorStatusRoot::Register(BaseActor* actor) {
  // can_pick is read here once, at registration. The map check makes a repeated call for the same
  // actor harmless.
  if (actor == nullptr || item_dic_.contains(actor) || !actor->can_pick()) return;
  const bool is_shield = static_cast<float>(actor->shield_max()) > 0.0f;
  UIActorStatus* bar = createOne(actor, is_shield);
  if (bar == nullptr) return;
  bar->gauge_grid_source = gauge_grid_source;
  bar->Setup(actor);
  item_dic_.emplace(actor, bar);
}

void UIActorStatusRoot::Unregister(BaseActor* actor) {
  const auto it = item_dic_.find(actor);
  if (it == item_dic_.end()) return;
  UIActorStatus* bar = it->second;
  // The entry goes before the bar is pooled, so Find cannot hand out a bar that is being released.
  item_dic_.erase(it);
  bar->RemoveAllGaugeGrid();
  bar->Forget();
  GameObjectCache::Delete(&bar->transform());
}

void UIActorStatusRoot::RemoveAll() {
  for (auto& [actor, bar] : item_dic_) {
    bar->RemoveAllGaugeGrid();
    bar->Forget();
    GameObjectCache::Delete(&bar->transform());
  }
  // Cleared after the loop, because erasing entries inside it would invalidate the iteration.
  item_dic_.clear();
}
