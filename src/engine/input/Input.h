#pragma once
// Touches and the mouse. The host (or a test) reports what the fingers and
// the mouse do as events, at any time; the engine's input step at the start
// of each frame turns the events reported since into that frame's state,
// which stays as it is until the next frame. Each engine has one
// (`Engine::input()`); main thread only.
//
// Touch phases: a finger reports at most one change of its contact per
// frame. It is `Began` in the frame after it was put down, `Ended` or
// `Canceled` in the frame after it was lifted, then gone; in between it is
// `Moved` when it moved since the last frame and else `Stationary`. Events
// beyond one change of contact wait for the next frame, so a tap shorter
// than a frame still shows as began, then ended. Touches are listed in the
// order their fingers went down.
//
// Mouse buttons 0 (left), 1 (right), 2 (middle): down this frame, held, up
// this frame. A press and release within one frame report both down and up.
// The wheel's turns reported since the last frame add up into the frame's
// scroll delta (y up: turned away from the user; one unit a notch).
//
// Keys (KeyCode.h): down this frame, held, up this frame, as mouse buttons.
// Typed text is the UTF-8 the keyboard produced since the last frame (what
// a text field appends), apart from the keys.
//
// Events that make no sense (a finger put down twice, a finger that is not
// down moved or lifted, a button outside 0..2, a key outside the list) are
// logged and dropped.

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"
#include "foundation/maths/FloatVector.h"

namespace engine {

class Input {
 public:
  static constexpr int kMouseButtons = 3;

  // Events from the host.
  void BeginTouch(int finger_id, Vector2f position);
  void MoveTouch(int finger_id, Vector2f position);
  void EndTouch(int finger_id);
  void CancelTouch(int finger_id);
  void SetMousePresent(bool present) { mouse_present_ = present; }
  void MoveMouse(Vector2f position);
  void PressMouseButton(int button);
  void ReleaseMouseButton(int button);
  void ScrollWheel(Vector2f delta) { wheel_ = wheel_ + delta; }
  void PressKey(KeyCode key);
  void ReleaseKey(KeyCode key);
  void TypeText(std::string_view utf8) { typed_.append(utf8); }

  // The engine's input step.
  void Step();

  // This frame's state.
  int touchCount() const { return static_cast<int>(touches_.size()); }
  const Touch& GetTouch(int index) const { return touches_.at(static_cast<std::size_t>(index)); }
  const std::vector<Touch>& touches() const { return touches_; }
  bool mousePresent() const { return mouse_present_; }
  Vector2f mousePosition() const { return mouse_position_; }
  bool GetMouseButtonDown(int button) const;
  bool GetMouseButton(int button) const;
  bool GetMouseButtonUp(int button) const;
  Vector2f mouseScrollDelta() const { return scroll_delta_; }
  bool GetKeyDown(KeyCode key) const;
  bool GetKey(KeyCode key) const;
  bool GetKeyUp(KeyCode key) const;
  // The text typed since the last frame.
  const std::string& inputString() const { return input_string_; }

 private:
  enum class Kind { Begin, Move, End, Cancel, MouseMove, Press, Release };
  static constexpr int kKeyCount = static_cast<int>(KeyCode::Count);
  struct Event {
    Kind kind;
    int id;  // finger or button
    Vector2f position;
  };
  struct Button {
    bool down = false;
    bool held = false;
    bool up = false;
  };

  static bool ValidButton(int button);
  static bool ValidKey(KeyCode key);
  // Applies a press or release to a button or key's state.
  static void Apply(Kind kind, Button& button);
  Touch* FindTouch(int finger_id);
  void StepTouches();
  void StepMouse();
  void StepKeys();
  // Applies one touch event; false when it must wait for the next frame.
  bool ApplyTouchEvent(const Event& event, std::vector<int>& settled);

  std::vector<Event> touch_events_;
  std::vector<Event> waiting_touch_events_;
  // Fingers whose contact changed this frame.
  std::vector<int> settled_fingers_;
  std::vector<Event> mouse_events_;
  std::vector<Touch> touches_;
  bool mouse_present_ = false;
  Vector2f mouse_position_;
  std::array<Button, kMouseButtons> buttons_{};
  Vector2f wheel_;
  Vector2f scroll_delta_;
  std::vector<Event> key_events_;
  std::array<Button, kKeyCount> keys_{};
  std::string typed_;
  std::string input_string_;
};

}  // namespace engine
