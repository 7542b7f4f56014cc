#pragma once
// What the battle HUD asks of features outside the battle: the app assembly
// installs these, so the HUD never depends on those features' folders. Unset
// hooks answer as if the feature were absent.

#include <functional>

struct BattleHudHooks {
  // The tutorial still has steps to play: the bar keeps its buttons and the
  // ranked badges away and the emotion board stays shut.
  static inline std::function<bool()> tutorial_remains;

  static bool TutorialRemains() { return tutorial_remains && tutorial_remains(); }
};
