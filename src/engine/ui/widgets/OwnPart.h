#pragma once
// A copy of a widget keeps the pointers its original held, so they point at
// the original's parts. A widget that reaches parts below its own object
// calls `OwnPart` when it is created: a part outside its own tree is
// replaced by the part of the same name and kind below it (or nothing).

#include <string_view>

#include "engine/scene/GameObject.h"

namespace engine {

inline GameObject* FindInTree(GameObject& root, std::string_view name) {
  if (root.name() == name) return &root;
  for (int i = 0; i < root.childCount(); ++i) {
    if (GameObject* found = FindInTree(*root.GetChild(i), name)) return found;
  }
  return nullptr;
}

template <typename T>
T* OwnPart(T* part, GameObject& self) {
  if (part == nullptr || part->gameObject()->IsChildOf(self)) return part;
  GameObject* match = FindInTree(self, part->gameObject()->name());
  return match != nullptr ? match->template GetComponent<T>() : nullptr;
}

}  // namespace engine
