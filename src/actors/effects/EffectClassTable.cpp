/*
 * Turns an effect class name into a component on a game object, found if already there and added
 * if not. One table, built on first use, holds per class a lookup function, an add function and a
 * flag telling whether the class derives from Effect_Single. The public calls all resolve their
 * name through the same linear search. Prepare checks the flag before it hands over to
 * PrepareComponent, because its downcast is only valid for classes carrying it.
 */
#include "actors/effects/EffectClassTable.h"

#include <array>
#include <type_traits>

#include "actors/effects/Effect_Buff.h"
#include "actors/effects/Effect_BuildingSubtract.h"
#include "actors/effects/Effect_ConstructBuilding.h"
#include "actors/effects/Effect_DisarmParts.h"
#include "actors/effects/gauges/Effect_GatherDirection.h"
#include "actors/effects/gauges/Effect_GatherFlag.h"
#include "actors/effects/Effect_Relics.h"
#include "actors/effects/Effect_Single.h"
#include "actors/effects/Effect_Smash.h"
#include "actors/effects/Effect_Spell.h"
#include "actors/effects/Effect_TownHallBurning.h"
#include "actors/effects/gauges/Effect_UnitDelay.h"
#include "actors/effects/gauges/Effect_UnitDelay_Building.h"
#include "engine/scene/GameObject.h"
#include "engine/log/Log.h"

namespace {

struct Entry {
  std::string_view name;
  engine::Component* (*find)(engine::GameObject&);
  engine::Component* (*add)(engine::GameObject&);
  // Computed from the type itself, so it cannot disagree with the class hierarchy; the static_cast
  // in Prepare relies on it.
  bool one_shot;
};

template <class T>
Entry Of(std::string_view name) {
  // The lambdas capture nothing, which is what lets them convert to the plain function pointers of
  // Entry.
  return {name,
          [](engine::GameObject& o) -> engine::Component* {
            // The exact class: a base-class component does not stand in.
            // Walked in place: every spawn of a pooled effect asks this.
            for (int i = 0; i < o.componentCount(); ++i) {
              engine::Component* c = o.GetComponentAt(i);
              // typeid of the dereferenced pointer gives the runtime class. Asking for
              // Effect_Single on an object that carries only an Effect_DisarmParts therefore finds
              // nothing, and a separate Effect_Single is added.
              if (typeid(*c) == typeid(T)) return static_cast<T*>(c);
            }
            return nullptr;
          },
          [](engine::GameObject& o) -> engine::Component* { return o.AddComponent<T>(); },
          std::is_base_of_v<Effect_Single, T>};
}

const std::array<Entry, 13>& Table() {
  // The size is written out by hand here and in the return type: a new class needs both raised
  // along with its row.
  static const std::array<Entry, 13> table{
      Of<Effect_Single>("Effect_Single"),
      Of<Effect_Smash>("Effect_Smash"),
      Of<Effect_Buff>("Effect_Buff"),
      Of<Effect_Spell>("Effect_Spell"),
      Of<Effect_BuildingSubtract>("Effect_BuildingSubtract"),
      Of<Effect_DisarmParts>("Effect_DisarmParts"),
      Of<Effect_ConstructBuilding>("Effect_ConstructBuilding"),
      Of<Effect_TownHallBurning>("Effect_TownHallBurning"),
      Of<Effect_GatherDirection>("Effect_GatherDirection"),
      Of<Effect_GatherFlag>("Effect_GatherFlag"),
      Of<Effect_UnitDelay>("Effect_UnitDelay"),
      Of<Effect_UnitDelay_Building>("Effect_UnitDelay_Building"),
      Of<Effect_Relics>("Effect_Relics")};
  return table;
}

const Entry* Find(std::string_view name) {
  for (const Entry& e : Table()) {
    if (e.name == name) return &e;
  }
  return nullptr;
}

}  // namespace

bool EffectClassTable::Has(std::string_view class_name) { return Find(class_name) != nullptr; }

bool EffectClassTable::IsOneShot(std::string_view class_name) {
  const Entry* e = Find(class_name);
  return e != nullptr && e->one_shot;
}

engine::Component* EffectClassTable::PrepareComponent(std::string_view class_name, engine::GameObject& object) {
  const Entry* e = Find(class_name);
  if (e == nullptr) {
    engine::LogError("can't find component class : {}", class_name);
    return nullptr;
  }
  if (engine::Component* existing = e->find(object)) return existing;
  return e->add(object);
}

Effect_Single* EffectClassTable::Prepare(std::string_view class_name, engine::GameObject& object) {
  const Entry* e = Find(class_name);
  // An unknown name is let through so that PrepareComponent logs it; a known class that is not
  // one-shot stops here, before anything is added to the object.
  if (e != nullptr && !e->one_shot) return nullptr;
  return static_cast<Effect_Single*>(PrepareComponent(class_name, object));
}
