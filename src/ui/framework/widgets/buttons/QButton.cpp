/*
 * The button's state changes drive two scale tweens, one down to `down_scale` on a press and one
 * back to `_ori_scale` afterwards. The two scales are always set together, so the pressed one
 * stays a fixed ratio of the resting one. `_lt_scale` holds the latest tween's id, so a new tween
 * can cancel it first.
 */
#include "ui/framework/widgets/buttons/QButton.h"

#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "ui/framework/anim/PopupAnimation.h"
#include "ui/framework/widgets/layout/CorrectAspectRatio.h"
#include "ui/framework/widgets/layout/NarrowScreen.h"

void QButton::Awake() {
  engine::Button::Awake();
  auto* popup = gameObject()->GetComponent<PopupAnimation>();
  _ori_scale = popup != nullptr ? popup->open_verodIo : transform().localScale();
  down_scale = _ori_scale * kDownRatio;
  _pressed = false;
  _lt_scale = 0;
}

void QButton::ResetOriScale() {
  const bool narrow = NarrowScreen::Is(engine().screen());
  if (auto* popup = gameObject()->GetComponent<PopupAnimation>()) {
    const float c = popup->correct_aspect_ratio;
    _ori_scale = narrow ? Vector3f{c, c, c} : popup->open_verodIo;
  } else if (auto* aspect = gameObject()->GetComponent<CorrectAspectRatio>(); narrow && aspect != nullptr) {
    // A uniform scale equal to the factor, not the current scale times it.
    const float c = aspect->correct_aspect_ratio;
    _ori_scale = {c, c, c};
  } else {
    // With no rule to apply, the current scale becomes the resting one, so call this at rest:
    // taken at 0.98, the pressed scale would come out as 0.9604.
    _ori_scale = transform().localScale();
  }
  down_scale = _ori_scale * kDownRatio;
}

void QButton::FilpScale() {
  // Both scales change sign, so a press does not swing a mirrored button through zero width. A
  // second call undoes the first.
  _ori_scale.x = -_ori_scale.x;
  down_scale.x = -down_scale.x;
}

void QButton::StopScaleTween() {
  if (_lt_scale != 0 && engine::Tweens::isTweening(_lt_scale)) engine::Tweens::cancel(_lt_scale);
}

void QButton::DoStateTransition(engine::SelectionState state) {
  engine::Button::DoStateTransition(state);
  if (state == engine::SelectionState::Pressed) {
    StopScaleTween();
    // Snapping to rest first makes a press that interrupts the spring start from the same scale
    // each time.
    transform().SetLocalScale(_ori_scale);
    _lt_scale = engine::Tweens::scale(*gameObject(), down_scale, down_duration)
                    .setEase(engine::EaseType::easeOutQuart)
                    .setOvershoot(1.0f)
                    .id();
    _pressed = true;
    return;
  }
  // `_pressed` tells a release from a plain hover, which must not start the spring.
  if (state == engine::SelectionState::Highlighted && _pressed) {
    StopScaleTween();
    _lt_scale = engine::Tweens::scale(*gameObject(), _ori_scale, kUpDuration)
                    .setEase(engine::EaseType::easeOutBack)
                    .setOvershoot(4.0f)
                    .id();
    _pressed = false;
  }
}
