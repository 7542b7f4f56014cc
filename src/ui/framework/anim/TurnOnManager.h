#pragma once
// The screens hidden to make room for another (UIBase::PushTurnOn); a
// closing screen brings back the latest one that still exists.

#include <vector>

#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"

class TurnOnManager {
 public:
  static void Push_UI(engine::Transform* screen);
  static bool CheckThis(const engine::Transform* screen);
  static void StackClear() { stack().clear(); }
  // Pops destroyed screens, then restores the first live one.
  static void Show_UI();
  static size_t count() { return stack().size(); }

 private:
  static std::vector<engine::Ref<engine::Transform>>& stack() {
    static std::vector<engine::Ref<engine::Transform>> _show_ui;
    return _show_ui;
  }
};
