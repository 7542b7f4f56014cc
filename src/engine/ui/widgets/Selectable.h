#pragma once
// A widget the pointer can act on: whether it takes input at all and the
// state it shows. The pointer path of the interface calls the four pointer
// entries as the pointer enters, leaves, presses and lifts over the widget;
// the state follows from them and from `interactable`, and drawing shows it
// (a greyed disabled widget, a darker pressed one). Every change of the
// shown state reaches `DoStateTransition`, where a widget of the game adds
// its own look (a press scale, a sprite swap).

#include "engine/scene/Component.h"

namespace engine {

enum class SelectionState {
  Normal,
  Highlighted,  // the pointer is over it
  Pressed,      // pressed on it and not yet lifted
  Disabled,     // not interactable
};

class Selectable : public Component {
 public:
  bool interactable() const { return interactable_; }
  void set_interactable(bool v) {
    interactable_ = v;
    Changed();
  }

  SelectionState currentSelectionState() const {
    if (!interactable_) return SelectionState::Disabled;
    if (pressed_) return SelectionState::Pressed;
    return pointer_inside_ ? SelectionState::Highlighted : SelectionState::Normal;
  }

  void OnPointerEnter() {
    pointer_inside_ = true;
    Changed();
  }
  void OnPointerExit() {
    pointer_inside_ = false;
    Changed();
  }
  // A disabled widget takes no press; a press it had ends on lifting.
  void OnPointerDown() {
    pressed_ = interactable_;
    Changed();
  }
  void OnPointerUp() {
    pressed_ = false;
    Changed();
  }

 protected:
  // The shown state has just become `state`.
  virtual void DoStateTransition(SelectionState state) { (void)state; }

 private:
  void Changed() {
    const SelectionState now = currentSelectionState();
    if (now == shown_) return;
    shown_ = now;
    DoStateTransition(now);
  }

  bool interactable_ = true;
  bool pointer_inside_ = false;
  bool pressed_ = false;
  SelectionState shown_ = SelectionState::Normal;
};

}  // namespace engine
