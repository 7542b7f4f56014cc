#pragma once
// What every badge button does: a badge shown or hidden (touched only when
// it changes), and whether the tutorial still has steps to run.

#include "engine/scene/GameObject.h"
#include "ui/screens/lobby/LobbyHooks.h"

namespace BadgeParts {

inline void SetShown(engine::GameObject* o, bool shown) {
  if (o != nullptr && o->activeSelf() != shown) o->SetActive(shown);
}

inline bool TutorialRemains() { return LobbyHooks::Ask("UITutorial_TEST.IsRemainTutorialStep") != 0; }

}  // namespace BadgeParts
