/*
 * Turns an effect class name into a component on a game object. Each table row pairs a name with
 * two functions made for one class, one that finds the component and one that adds it. Prepare
 * picks the row by name and tries the first before the second.
 */
#include "actors/spells/EffectClassTable.h"

#include <array>

#include "actors/spells/Effect_Single.h"
#include "actors/spells/Effect_Spell.h"
#include "engine/GameObject.h"
#include "engine/Log.h"

namespace {

struct Entry {
  std::string_view name;
  Effect_Single* (*find)(engine::GameObject&);
  Effect_Single* (*add)(engine::GameObject&);
};

template <class T>
Entry Of(std::string_view name) {
  // Lambdas without captures convert to plain function pointers, so the class is fixed in the code
  // and the row needs no other state. A new class needs its own row in Table.
  return {name,
          [](engine::GameObject& o) -> Effect_Single* {
            // The exact class: a base-class component does not stand in.
            // Walked in place: every spawn of a pooled effect asks this.
            for (int i = 0; i < o.componentCount(); ++i) {
              engine::Component* c = o.GetComponentAt(i);
              if (typeid(*c) == typeid(T)) return static_cast<T*>(c);
            }
            return nullptr;
          },
          [](engine::GameObject& o) -> Effect_Single* { return o.AddComponent<T>(); }};
}

const std::array<Entry, 2>& Table() {
  static const std::array<Entry, 2> table{Of<Effect_Single>("Effect_Single"), Of<Effect_Spell>("Effect_Spell")};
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

Effect_Single* EffectClassTable::Prepare(std::string_view class_name, engine::GameObject& object) {
  const Entry* e = Find(class_name);
  if (e == nullptr) {
    engine::LogError("can't find component class : {}", class_name);
    return nullptr;
  }
  // Reusing the component keeps repeated calls on one object from stacking duplicates.
  if (Effect_Single* existing = e->find(object)) return existing;
  return e->add(object);
}
