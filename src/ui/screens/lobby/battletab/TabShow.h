#pragma once
// Null-safe showing and hiding of the battle tab's scene references, which
// a layout may leave out.

#include "engine/scene/GameObject.h"

namespace TabShow {

inline void SetActive(engine::GameObject* o, bool active) {
  if (o != nullptr) o->SetActive(active);
}

template <class C>
void SetShown(C* c, bool active) {
  if (c != nullptr) c->gameObject()->SetActive(active);
}

template <class C>
bool IsShown(const C* c) {
  return c != nullptr && c->gameObject()->activeSelf();
}

}  // namespace TabShow
