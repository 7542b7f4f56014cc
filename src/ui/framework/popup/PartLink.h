#pragma once
// A copy of a template keeps the pointers its template's components held,
// so they point at the template's parts. A component that reaches parts of
// its own object tree calls `Own` when it is created: a part outside its
// own tree is replaced by the part of the same name and kind below it (or
// nothing when there is none). Only parts meant to be inside the copy go
// through it; shared ones (the button templates on the popup root) are
// kept as they are.

#include <string>

#include "engine/scene/GameObject.h"

namespace PartLink {

inline engine::GameObject* FindByName(engine::GameObject& root, const std::string& name) {
  if (root.name() == name) return &root;
  for (int i = 0; i < root.childCount(); ++i) {
    if (engine::GameObject* found = FindByName(*root.GetChild(i), name)) return found;
  }
  return nullptr;
}

template <typename T>
T* Own(T* part, engine::GameObject& self) {
  if (part == nullptr || part->gameObject()->IsChildOf(self)) return part;
  engine::GameObject* match = FindByName(self, part->gameObject()->name());
  return match != nullptr ? match->template GetComponent<T>() : nullptr;
}

inline engine::GameObject* OwnObject(engine::GameObject* part, engine::GameObject& self) {
  if (part == nullptr || part->IsChildOf(self)) return part;
  return FindByName(self, part->name());
}

}  // namespace PartLink
