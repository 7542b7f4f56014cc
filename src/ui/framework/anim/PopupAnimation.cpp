/*
 * Scales a popup's target in and out with tweens and fades its canvas group alongside. Enabling
 * and disabling drive open and close when auto_open_n_close is set. The tween ids tell which
 * movement is under way, and the two revision counters tell a finishing close whether an open came
 * in after it.
 */
#include "ui/framework/anim/PopupAnimation.h"

#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "ui/framework/popup/PartLink.h"

using engine::Tweens;

void PopupAnimation::Awake() {
  // A copy of a template still points at the template's parts.
  target_ui = PartLink::OwnObject(target_ui, *gameObject());
  // Cleared so that the next open looks the group up on the target just resolved.
  _canvas_group = nullptr;
}

engine::GameObject& PopupAnimation::Target() { return target_ui != nullptr ? *target_ui : *gameObject(); }

Vector3f PopupAnimation::OpenScale() const {
  const engine::Screen& screen = engine().screen();
  const float aspect = static_cast<float>(screen.width) / static_cast<float>(screen.height);
  // A 1080 x 2400 screen gives 0.45 and is corrected; 1080 x 1920 gives 0.5625 and is not.
  return aspect < kNarrowAspect ? open_verodIo * correct_aspect_ratio : open_verodIo;
}

void PopupAnimation::OnEnable() {
  if (auto_open_n_close && !only_hide) open();
}

void PopupAnimation::OnDisable() {
  if (auto_open_n_close) {
    engine::GameObject* parent = gameObject()->parent();
    if (parent != nullptr && parent->activeInHierarchy()) {
      close();
    } else {
      // Without an active parent there is no animated close, so hide_event runs at once.
      hide_event.Invoke();
      show_state = ShowState::Close;
    }
  }
  ResetOpenTween();
}

bool PopupAnimation::IsOpen() const { return Tweens::isTweening(_open_tween); }

void PopupAnimation::open() {
  if (IsOpen()) return;
  engine::GameObject& target = Target();
  target.transform().SetLocalScale(init_scale);
  _open_tween = Tweens::scale(target, OpenScale(), duration)
                    .setOvershoot(over_shoot)
                    .setEase(open_tween_type)
                    .setDelay(startDelay)
                    .setOnComplete([this] {
                      open_event.Invoke();
                      _open_tween = 0;
                    })
                    .id();
  show_state = ShowState::Open;
  ++_open_revision;
  if (_canvas_group == nullptr) _canvas_group = target.GetComponent<engine::CanvasGroup>();
  if (_canvas_group != nullptr) {
    _canvas_group->set_alpha(0.0f);
    _tween_alpha = Tweens::alphaCanvas(*_canvas_group, 1.0f, opacity_duration).setDelay(startDelay).id();
  }
  _lock_close_ani = false;
}

void PopupAnimation::close() {
  if (_lock_close_ani) return;
  // Recorded before the check for a running close. Open (1), close (1), open (2) leaves 2 against
  // 1, and the finishing close skips hide_event; closing once more records 2, so the same running
  // close fires it.
  _close_revision = _open_revision;
  engine::GameObject& target = Target();
  if (_close_tween != 0) {
    if (target.activeInHierarchy()) return;  // the running close goes on
    _close_tween = 0;
    hide_event.Invoke();
    return;
  }
  _close_tween = Tweens::scale(target, close_verodIo, duration)
                     .setEase(close_tween_type)
                     .setOnComplete([this] {
                       if (_open_revision == _close_revision) hide_event.Invoke();
                       _close_tween = 0;
                     })
                     .id();
  // Null until an open has found a group; a close before that only scales.
  if (_canvas_group != nullptr) {
    _tween_alpha = Tweens::alphaCanvas(*_canvas_group, 0.0f, opacity_duration).id();
  }
  // Set as the close starts, not as it ends; IsClosing covers the time between.
  show_state = ShowState::Close;
}

void PopupAnimation::ResetOpenTween() {
  if (!IsOpen()) return;
  Tweens::cancel(Target());
  _open_tween = 0;
}

void PopupAnimation::ResetScale() { Target().transform().SetLocalScale(OpenScale()); }
