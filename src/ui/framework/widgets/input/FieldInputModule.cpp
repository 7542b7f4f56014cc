/*
 * Answers press, drag and lift questions from the frame's touches first and the left mouse button
 * second. A yes also hands the point to UpdateTouchPosition, which moves the current point to the
 * last one, so asking twice in a frame shifts the history twice. Two-finger gestures keep separate
 * state: IsMultiTouch gathers the points that GetMultiTouchDistance and GetMultiTouchCenter then
 * read. TestHitUI is the shared test for points covered by the interface.
 */
#include "ui/framework/widgets/input/FieldInputModule.h"

#include <algorithm>
#include <optional>

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/rendering/Camera.h"
#include "engine/ui/ScreenToRect.h"
#include "field/navigation/crowd/NavMesh2D_Agent.h"
#include "foundation/maths/SimMath.h"

namespace {

// The touches of this frame; none without an engine.
const std::vector<engine::Touch>& Touches() {
  // Static, so the reference returned without an engine stays valid.
  static const std::vector<engine::Touch> none;
  engine::Engine* engine = engine::Engine::Current();
  return engine != nullptr ? engine->input().touches() : none;
}

const engine::Input* CurrentInput() {
  engine::Engine* engine = engine::Engine::Current();
  return engine != nullptr ? &engine->input() : nullptr;
}

bool IsHeld(engine::TouchPhase phase) {
  return phase == engine::TouchPhase::Moved || phase == engine::TouchPhase::Stationary;
}

bool IsLifted(engine::TouchPhase phase) {
  return phase == engine::TouchPhase::Ended || phase == engine::TouchPhase::Canceled;
}

}  // namespace

void FieldInputModule::UpdateTouchPosition(Vector2f screen_pos) {
  engine::RectTransform* field = ShownField::rt_field();
  if (field == nullptr) return;
  std::optional<Vector2f> mapped = engine::ScreenPointToLocalPoint(*field, screen_pos, engine::Camera::main());
  // A camera that cannot map the screen gives no point; the last one stays.
  if (!mapped) return;
  Vector2f local = *mapped;
  // The mirrored view turns the field by half a circle, so (3, -2) becomes (-3, 2). The screen
  // position below keeps its own sign.
  if (Pathfind::NavMesh2D_Agent::_mirror) local = -local;
  // The current values must be saved before they are overwritten. Both early returns come before
  // this, so the screen, field and 3D points always move together.
  _last_sc_pos = _cur_sc_pos;
  _last_pos = _cur_pos;
  _last_pos3 = _cur_pos3;
  _cur_pos = RVO::Vector2(local);
  _cur_pos3 = Vector3f{local.x, local.y, 0.0f};
  _cur_sc_pos = screen_pos;
}

bool FieldInputModule::MouseAnswer(bool button_state, bool check_inside_field) {
  const engine::Input* input = CurrentInput();
  // The caller chooses press, hold or release by the button state it passes; the interface is
  // tested only after that state is true.
  if (input == nullptr || !input->mousePresent() || !button_state) return false;
  Vector2f mouse = input->mousePosition();
  if (check_inside_field && TestHitUI(mouse, nullptr)) return false;
  UpdateTouchPosition(mouse);
  return true;
}

bool FieldInputModule::IsTouchDown(bool check_inside_field) {
  for (const engine::Touch& touch : Touches()) {
    if (touch.phase != engine::TouchPhase::Began) continue;
    // A finger on the interface is passed over, and a later one that began in this frame can still
    // answer.
    if (check_inside_field && TestHitUI(touch.position, nullptr)) continue;
    UpdateTouchPosition(touch.position);
    return true;
  }
  const engine::Input* input = CurrentInput();
  return input != nullptr && MouseAnswer(input->GetMouseButtonDown(0), check_inside_field);
}

bool FieldInputModule::IsTouchDrag(bool check_inside_field) {
  const std::vector<engine::Touch>& touches = Touches();
  for (const engine::Touch& touch : touches) {
    if (!IsHeld(touch.phase)) continue;
    // The count includes touches of any phase, so a finger lifting in this frame still makes this
    // a several-finger case.
    if (touches.size() == 1) {
      // A single finger held on the interface is the interface's drag.
      if (check_inside_field && TestHitUI(touch.position, nullptr)) return false;
    } else if (TestHitUI(touch.position, nullptr)) {
      // Among several fingers, one on the interface is skipped whatever is asked.
      continue;
    }
    UpdateTouchPosition(touch.position);
    return true;
  }
  const engine::Input* input = CurrentInput();
  return input != nullptr && MouseAnswer(input->GetMouseButton(0), check_inside_field);
}

bool FieldInputModule::IsTouchUp(bool check_inside_field) {
  const std::vector<engine::Touch>& touches = Touches();
  for (const engine::Touch& touch : touches) {
    if (!IsLifted(touch.phase)) continue;
    // A single finger lifted ends its gesture wherever it is.
    if (touches.size() > 1 && TestHitUI(touch.position, nullptr)) continue;
    UpdateTouchPosition(touch.position);
    return true;
  }
  const engine::Input* input = CurrentInput();
  return input != nullptr && MouseAnswer(input->GetMouseButtonUp(0), check_inside_field);
}

bool FieldInputModule::IsMultiTouch() {
  // Saved on each call, so a second call in the same frame would make the last values equal to the
  // current ones.
  _last_touch_count = _touch_count;
  _last_touch_list = _touch_list;
  _touch_count = 0;
  for (const engine::Touch& touch : Touches()) {
    if (!engine::IsDown(touch.phase)) continue;
    // Slots aren't cleared: with one finger down, the second slot still holds an older point. Only
    // a true result means both are fresh, and stopping at two keeps the index at 0 or 1.
    _touch_list[static_cast<size_t>(_touch_count)] = touch.position;
    if (++_touch_count == 2) break;
  }
  return _touch_count > 1;
}

float FieldInputModule::GetMultiTouchDistance() {
  // Measured in screen units: points (0, 0) and (3, 4) give 5.
  Vector2f d = _touch_list[1] - _touch_list[0];
  return SimMath::Sqrt(d.x * d.x + d.y * d.y);
}

Vector2f FieldInputModule::GetMultiTouchCenter() { return (_touch_list[0] + _touch_list[1]) * 0.5f; }

// Moves the point to the first finger that is down, without testing the interface or consulting
// the mouse.
void FieldInputModule::UpdatePosition_SingleTouch() {
  for (const engine::Touch& touch : Touches()) {
    if (!engine::IsDown(touch.phase)) continue;
    UpdateTouchPosition(touch.position);
    return;
  }
}

bool FieldInputModule::IsNoneTouch() {
  const std::vector<engine::Touch>& touches = Touches();
  // An empty list gives true, and a held mouse button makes no difference.
  return std::none_of(touches.begin(), touches.end(),
                      [](const engine::Touch& touch) { return engine::IsDown(touch.phase); });
}

bool FieldInputModule::TestHitUI(Vector2f screen_pos, const engine::GameObject* except) {
  // Cleared before the engine check, so a call without an engine leaves no hits from an earlier
  // point.
  _raycast_result.clear();
  engine::Engine* engine = engine::Engine::Current();
  if (engine == nullptr) return false;
  engine::UIRaycaster::RaycastAll(*engine, screen_pos, _raycast_result);
  if (_raycast_result.empty()) return false;
  if (except == nullptr) return true;
  // A point that hits only the excepted object counts as free; one other object among the hits is
  // enough for true.
  return std::any_of(_raycast_result.begin(), _raycast_result.end(),
                     [except](const engine::RaycastResult& hit) { return hit.gameObject != except; });
}

// Clears current and last values together, so no later comparison mixes a new point with an old
// one. It also resets ShownField, which UpdateTouchPosition asks for the field rectangle.
void FieldInputModule::ResetState() {
  _cur_pos = _last_pos = RVO::Vector2();
  _cur_sc_pos = _last_sc_pos = Vector2f{};
  _cur_pos3 = _last_pos3 = Vector3f{};
  _touch_count = _last_touch_count = 0;
  _touch_list = _last_touch_list = {};
  _raycast_result.clear();
  ShownField::Reset();
}
