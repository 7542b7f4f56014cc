#pragma once
// Forward hooks of lobby screens the small shared widgets look at but that
// are not built yet; each reports "absent" or does nothing until set.

#include <functional>

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

struct LobbyScreenHooks {
  // The lobby's main screen: runs short routines, gives the screen's
  // corners and whether it is shown. nullptr while there is none.
  std::function<engine::RectTransform*()> main_screen;
  // Full screens that cover the tutorial's effects.
  std::function<bool()> rename_active;
  std::function<bool()> search_opponent_active;
  std::function<bool()> option_active;
  // The tutorial director: whether one exists with steps left, and the
  // report of a tapped target.
  std::function<bool()> tutorial_remains;
  std::function<void(engine::GameObject&)> tutorial_target_clicked;

  static LobbyScreenHooks& Get() {
    static LobbyScreenHooks hooks;
    return hooks;
  }
  engine::RectTransform* MainScreen() const { return main_screen ? main_screen() : nullptr; }
};
