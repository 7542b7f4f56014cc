#pragma once
// The pointer path of the user interface. One per engine, on
// its own root object, made before the interface's components so that its
// update runs first in each frame.
//
// Pointer: the first touch, else (with a mouse) the mouse with button 0. In
// each frame it finds the front-most hit object (UIRaycaster) and sends
// enter and exit as the object under the pointer changes (the mouse hovers;
// a finger is over an object only while it is down), down on press, up on
// release to the object that took the down, a click when the release is
// over the object that took the click at the press, and drag and end-drag
// once the pointer moved 10 pixels from where it was pressed (a drag is no
// click). The object that would be dragged hears of the press at once
// (potential drag), then begin-drag once, as the drag starts. The mouse
// wheel goes to the first scroll handler from the object under the pointer
// up. Buttons take clicks as click handlers; an enabled button under a
// group that takes no input swallows the click. Selectables (buttons) on the
// objects entered, left and pressed are told too, so they show hover and
// press. A press anywhere but on the focused input field takes its focus.
//
// Keys are not kept here: they are the engine's `Input` state, the one place
// the window and tests report them to.

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/input/PointerEvents.h"
#include "engine/ui/UIRaycaster.h"

namespace engine {

class EventSystem : public Component {
 public:
  static constexpr float kDragThreshold = 10.0f;

  // The event system of the current engine, or nullptr.
  static EventSystem* current();
  // The current one, made on a root object "EventSystem" when missing.
  static EventSystem& Ensure();

  GameObject* hovered() const { return hovered_.get(); }

  ~EventSystem() override;
  void Awake() override;
  void Update() override;

 private:
  GameObject* Raycast(Vector2f position);
  void MoveHover(GameObject* over);
  void Press(GameObject* over);
  void Release(GameObject* over);
  void Drag();
  void Wheel(Vector2f delta, GameObject* over);

  static inline EventSystem* current_ = nullptr;
  std::vector<RaycastResult> hits_;
  PointerEventData data_;
  bool held_ = false;
  // Emptied when their objects are destroyed.
  Ref<GameObject> hovered_;
  Ref<GameObject> press_target_;
  Ref<GameObject> click_target_;
  Ref<GameObject> drag_target_;
  Ref<GameObject> pressed_selectable_;
};

}  // namespace engine
