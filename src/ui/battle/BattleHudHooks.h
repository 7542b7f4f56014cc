#pragma once
// What the battle HUD asks of features outside the battle: the app assembly
// installs these, so the HUD never depends on those features' folders. Unset
// hooks answer as if the feature were absent.

#include <functional>

#include "foundation/maths/FloatVector.h"

struct BattleHudHooks {
  // The tutorial still has steps to play: the bar keeps its buttons and the
  // ranked badges away and the emotion board stays shut.
  static inline std::function<bool()> tutorial_remains;

  static bool TutorialRemains() { return tutorial_remains && tutorial_remains(); }

  // The tutorial's touch lock: whether a touch at that screen point may
  // pass, and whether its blocker catches touches (off while a drag that
  // began in a highlight goes on). Unset: every touch passes.
  static inline std::function<bool(Vector2f)> tutorial_touch_passes;
  static inline std::function<bool()> tutorial_full_lock;
  static inline std::function<void(bool)> tutorial_catch_touches;
  static bool TutorialTouchPasses(Vector2f screen) { return !tutorial_touch_passes || tutorial_touch_passes(screen); }
};
