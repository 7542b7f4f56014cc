/*
 * Queues what the window or a test reports and applies it in Step, so touches, buttons and keys
 * hold still between two steps. Mouse and key queues are emptied by each step, but a touch event
 * may wait for a later one, so that no phase of a touch is skipped. Down and up marks last a
 * single step, which means Step has to run once per frame.
 */
#include "engine/input/Input.h"

#include <algorithm>

#include "engine/log/Log.h"

namespace engine {

void Input::BeginTouch(int finger_id, Vector2f position) {
  touch_events_.push_back({Kind::Begin, finger_id, position});
}

void Input::MoveTouch(int finger_id, Vector2f position) {
  touch_events_.push_back({Kind::Move, finger_id, position});
}

void Input::EndTouch(int finger_id) { touch_events_.push_back({Kind::End, finger_id, {}}); }

void Input::CancelTouch(int finger_id) { touch_events_.push_back({Kind::Cancel, finger_id, {}}); }

void Input::MoveMouse(Vector2f position) { mouse_events_.push_back({Kind::MouseMove, 0, position}); }

void Input::PressMouseButton(int button) { mouse_events_.push_back({Kind::Press, button, {}}); }

void Input::ReleaseMouseButton(int button) { mouse_events_.push_back({Kind::Release, button, {}}); }

void Input::PressKey(KeyCode key) { key_events_.push_back({Kind::Press, static_cast<int>(key), {}}); }

void Input::ReleaseKey(KeyCode key) { key_events_.push_back({Kind::Release, static_cast<int>(key), {}}); }

void Input::Step() {
  StepTouches();
  StepMouse();
  StepKeys();
}

Touch* Input::FindTouch(int finger_id) {
  // The result points into touches_, so it is good only until a touch is added or erased.
  auto found = std::find_if(touches_.begin(), touches_.end(),
                            [finger_id](const Touch& t) { return t.fingerId == finger_id; });
  return found != touches_.end() ? &*found : nullptr;
}

void Input::StepTouches() {
  // A lifted touch stays listed for one full step with its Ended or Canceled phase, so readers can
  // see it, and is removed here at the start of the next.
  std::erase_if(touches_, [](const Touch& t) { return !IsDown(t.phase); });
  for (Touch& touch : touches_) {
    touch.phase = TouchPhase::Stationary;
    touch.deltaPosition = {};
  }
  // Scratch lists kept from frame to frame: a held finger costs no allocation.
  waiting_touch_events_.clear();
  settled_fingers_.clear();
  for (const Event& event : touch_events_) {
    // Waiting events keep their order and stand ahead of whatever is reported before the next
    // step.
    if (!ApplyTouchEvent(event, settled_fingers_)) waiting_touch_events_.push_back(event);
  }
  touch_events_.swap(waiting_touch_events_);
}

// Returns false only when the event must wait; dropped events count as dealt with. A begin or a
// lift settles its finger for the step. If begin, move and end arrive together, the first step
// shows Began, the second applies the move and shows Ended, and the third removes the touch. Other
// fingers are not held up.
bool Input::ApplyTouchEvent(const Event& event, std::vector<int>& settled) {
  if (std::find(settled.begin(), settled.end(), event.id) != settled.end()) return false;
  Touch* touch = FindTouch(event.id);
  switch (event.kind) {
    case Kind::Begin:
      if (touch != nullptr) {
        LogWarning("touch {} is already down; the second begin is dropped", event.id);
        return true;
      }
      touches_.push_back({event.id, event.position, {}, TouchPhase::Began});
      settled.push_back(event.id);
      return true;
    case Kind::Move:
      if (touch == nullptr) {
        LogWarning("touch {} is not down; its move is dropped", event.id);
        return true;
      }
      if (!(event.position == touch->position)) {
        // Several moves in one step add up: from x 0 to 2 and then to 5 leaves a delta of 5. A
        // move to the same place leaves the touch Stationary.
        touch->deltaPosition = touch->deltaPosition + (event.position - touch->position);
        touch->position = event.position;
        touch->phase = TouchPhase::Moved;
      }
      return true;
    case Kind::End:
    case Kind::Cancel:
      if (touch == nullptr) {
        LogWarning("touch {} is not down; its lifting is dropped", event.id);
        return true;
      }
      touch->phase = event.kind == Kind::End ? TouchPhase::Ended : TouchPhase::Canceled;
      settled.push_back(event.id);
      return true;
    default:
      return true;
  }
}

bool Input::ValidButton(int button) { return button >= 0 && button < kMouseButtons; }

void Input::StepMouse() {
  // Only the marks of the last step are cleared; held stays until a release arrives.
  for (Button& button : buttons_) button.down = button.up = false;
  for (const Event& event : mouse_events_) {
    if (event.kind == Kind::MouseMove) {
      mouse_position_ = event.position;
      continue;
    }
    if (!ValidButton(event.id)) {
      LogWarning("mouse button {} does not exist; its event is dropped", event.id);
      continue;
    }
    Apply(event.kind, buttons_[static_cast<size_t>(event.id)]);
  }
  mouse_events_.clear();
  // The wheel turn gathered since the last step becomes this frame's scroll, and falls back to
  // zero in the next step unless the wheel turns again.
  scroll_delta_ = wheel_;
  wheel_ = {};
}

// A press of something already held changes nothing, so key repeats do not mark it down again.
// Press and release within one step leave held false but both marks set, so a quick tap is not
// lost.
void Input::Apply(Kind kind, Button& button) {
  if (kind == Kind::Press && !button.held) {
    button.held = button.down = true;
  } else if (kind == Kind::Release && button.held) {
    button.held = false;
    button.up = true;
  }
}

bool Input::ValidKey(KeyCode key) {
  // Guards the index into keys_; zero is refused as well as negative values.
  return static_cast<int>(key) > 0 && static_cast<int>(key) < kKeyCount;
}

void Input::StepKeys() {
  for (Button& key : keys_) key.down = key.up = false;
  for (const Event& event : key_events_) {
    if (!ValidKey(static_cast<KeyCode>(event.id))) {
      LogWarning("key {} does not exist; its event is dropped", event.id);
      continue;
    }
    Apply(event.kind, keys_[static_cast<size_t>(event.id)]);
  }
  key_events_.clear();
  // Swapped, so both strings keep their storage from frame to frame.
  input_string_.swap(typed_);
  // After the swap this holds the previous frame's text, which would otherwise be typed again.
  typed_.clear();
}

// The check runs before the index is used, so an unknown key simply reads as not pressed.
bool Input::GetKeyDown(KeyCode key) const { return ValidKey(key) && keys_[static_cast<size_t>(key)].down; }

bool Input::GetKey(KeyCode key) const { return ValidKey(key) && keys_[static_cast<size_t>(key)].held; }

bool Input::GetKeyUp(KeyCode key) const { return ValidKey(key) && keys_[static_cast<size_t>(key)].up; }

bool Input::GetMouseButtonDown(int button) const {
  return ValidButton(button) && buttons_[static_cast<size_t>(button)].down;
}

bool Input::GetMouseButton(int button) const {
  return ValidButton(button) && buttons_[static_cast<size_t>(button)].held;
}

bool Input::GetMouseButtonUp(int button) const {
  return ValidButton(button) && buttons_[static_cast<size_t>(button)].up;
}

}  // namespace engine
