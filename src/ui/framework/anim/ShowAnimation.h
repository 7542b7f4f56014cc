#pragma once
// The slide of a panel: in from off screen (with a fade) when it turns
// active, out when it closes. A panel closing with child panels slides them
// out first, waits for them, and only then runs `end_event` (bound to
// deactivating the panel). A slide cut short is snapped to its end a
// moment after it should have ended.

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "engine/tween/Easing.h"
#include "foundation/maths/FloatVector.h"
#include "ui/framework/UIEvent.h"

namespace engine {
class CanvasGroup;
class RectTransform;
}  // namespace engine

class ShowAnimation : public engine::Component {
 public:
  enum class ShowState { Close = 0, Open = 1, Close_ing = 2 };
  // How far from its end a slide may stop before the check snaps it.
  static constexpr float kSnapDistance = 0.1f;
  static constexpr float kCheckAfter = 0.1f;

  Vector2f start_local_pos;
  Vector2f end_local_pos;
  float duration = 0.5f;
  float close_duration = 0.5f;
  float startDelay = 0.0f;
  float closeDelay = 0.0f;
  float over_shoot = 1.0f;
  bool only_hide = false;
  bool lock_appear = false;
  engine::EaseType move_tween_type = engine::EaseType::easeOutBack;
  engine::EaseType move_tween_type_disppaer = engine::EaseType::easeInBack;
  UIEvent end_event;
  engine::CanvasGroup* target_canvas_group = nullptr;
  float opacity_duration = 0.5f;
  ShowState show_state = ShowState::Close;
  std::vector<ShowAnimation*> ui_child;

  void OnEnable() override;
  void OnDisable() override;

  void AppearAnimation();
  void DisappearAnimation();
  void CloseChildNHide();
  void SetCloseState() { show_state = ShowState::Close; }

 private:
  engine::RectTransform& Rect();
  engine::Routine CheckPosition(float after);
  engine::Routine WaitThenHide(float total);

  int tween_move = 0;
  int tween_alpha = 0;
  engine::RectTransform* _rect_transform = nullptr;
  engine::RoutineHandle position_check_;
  engine::RoutineHandle hide_wait_;
};
