#pragma once
// The open and close of a popup: its target scales up from small with an
// overshoot and fades in; closing scales it away and fades it out, then
// runs `hide_event` (bound to handing the popup back). An open that comes in
// while a close runs keeps the popup shown: the finishing close sees the
// open count changed and runs nothing.
//
// The close can be locked (a fresh pooled copy is deactivated without its
// close running); the next open clears the lock.

#include "engine/scene/Component.h"
#include "engine/tween/Easing.h"
#include "foundation/maths/FloatVector.h"
#include "ui/framework/UIEvent.h"

namespace engine {
class CanvasGroup;
class GameObject;
}  // namespace engine

class PopupAnimation : public engine::Component {
 public:
  enum class ShowState { Close = 0, Open = 1 };
  // Screens whose width / height is below this correct the open scale.
  static constexpr float kNarrowAspect = 0.56f;

  // The node that scales; this object when none is set. A copy of a
  // template takes its own node of the same name.
  engine::GameObject* target_ui = nullptr;
  float duration = 0.3f;
  float startDelay = 0.0f;
  float over_shoot = 1.0f;
  Vector3f init_scale{0.3f, 0.3f, 0.3f};
  Vector3f open_verodIo{1.0f, 1.0f, 1.0f};
  Vector3f close_verodIo{0.0f, 0.0f, 0.0f};
  float correct_aspect_ratio = 1.0f;
  bool only_hide = false;
  bool auto_open_n_close = true;
  engine::EaseType open_tween_type = engine::EaseType::easeOutBack;
  engine::EaseType close_tween_type = engine::EaseType::easeInBack;
  UIEvent open_event;
  UIEvent hide_event;
  ShowState show_state = ShowState::Close;
  float opacity_duration = 0.5f;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  void open();
  void close();
  void ResetOpenTween();
  void LockCloseAniProcess() { _lock_close_ani = true; }
  void ResetCloseTween() { _close_tween = 0; }
  bool IsClosing() const { return _close_tween != 0; }
  bool IsOpen() const;
  void ResetScale();
  bool closeLocked() const { return _lock_close_ani; }

 private:
  engine::GameObject& Target();
  Vector3f OpenScale() const;

  bool _lock_close_ani = false;
  engine::CanvasGroup* _canvas_group = nullptr;
  int _tween_alpha = 0;
  int _open_tween = 0;
  int _close_tween = 0;
  int _open_revision = 0;
  int _close_revision = 0;
};
