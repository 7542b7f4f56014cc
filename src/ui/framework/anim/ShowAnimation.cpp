/*
 * Slides a panel between start_local_pos and end_local_pos by tweening its anchored position, with
 * an optional fade on the way in. Enabling starts the slide in unless only_hide or lock_appear is
 * set; disabling resets the position and stops the tweens and both routines. CloseChildNHide holds
 * the panel in Close_ing while its children slide out, then fires end_event.
 */
#include "ui/framework/anim/ShowAnimation.h"

#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

using engine::Tweens;

engine::RectTransform& ShowAnimation::Rect() {
  // A cached pointer that belongs to another object is looked up again.
  if (_rect_transform == nullptr || _rect_transform->gameObject() != gameObject()) {
    _rect_transform = gameObject()->GetComponent<engine::RectTransform>();
    if (_rect_transform == nullptr) _rect_transform = gameObject()->AddComponent<engine::RectTransform>();
  }
  return *_rect_transform;
}

void ShowAnimation::OnEnable() {
  Rect();
  if (show_state == ShowState::Close_ing) {
    // A close cut short by a deactivation ends now.
    show_state = ShowState::Close;
    gameObject()->SetActive(false);
    return;
  }
  if (!only_hide && !lock_appear) AppearAnimation();
}

void ShowAnimation::OnDisable() {
  // A panel that will not slide in on the next enable must already rest at its end position; the
  // others go back to the start.
  Rect().SetAnchoredPosition(only_hide || lock_appear ? end_local_pos : start_local_pos);
  Tweens::cancel(*gameObject());
  engine().routines().Stop(position_check_);
  engine().routines().Stop(hide_wait_);
}

void ShowAnimation::AppearAnimation() {
  engine::RectTransform& rect = Rect();
  rect.SetAnchoredPosition(start_local_pos);
  tween_move = Tweens::move(rect, end_local_pos, duration)
                   .setOvershoot(over_shoot)
                   .setEase(move_tween_type)
                   .setDelay(startDelay)
                   .id();
  if (target_canvas_group != nullptr) {
    target_canvas_group->set_alpha(0.0f);
    tween_alpha = Tweens::alphaCanvas(*target_canvas_group, 1.0f, opacity_duration).setDelay(startDelay).id();
  }
  show_state = ShowState::Open;
  // An earlier check left running could snap the new slide halfway through.
  engine().routines().Stop(position_check_);
  // With the defaults the check comes after 0 + 0.5 + 0.1 = 0.6 seconds.
  if (gameObject()->activeInHierarchy()) position_check_ = StartCoroutine(CheckPosition(startDelay + duration + kCheckAfter));
}

engine::Routine ShowAnimation::CheckPosition(float after) {
  co_await engine::WaitForSeconds(after);
  // DisappearAnimation sets Close as it starts, so a panel sliding out is not pulled back.
  if (show_state != ShowState::Open) co_return;
  const Vector2f off = Rect().anchoredPosition() - end_local_pos;
  // Compared as squares: an offset of (0.06, 0.06) gives 0.0072, under 0.01, and stays.
  if (off.x * off.x + off.y * off.y > kSnapDistance * kSnapDistance) Rect().SetAnchoredPosition(end_local_pos);
}

void ShowAnimation::DisappearAnimation() {
  engine::RectTransform& rect = Rect();
  rect.SetAnchoredPosition(end_local_pos);
  tween_move = Tweens::move(rect, start_local_pos, close_duration)
                   .setEase(move_tween_type_disppaer)
                   .setDelay(closeDelay)
                   .setOnComplete([this] { end_event.Invoke(); })
                   .id();
  show_state = ShowState::Close;
}

void ShowAnimation::CloseChildNHide() {
  show_state = ShowState::Close_ing;
  // The waits add up although the children start together: two with the defaults give 1 second,
  // none gives 0.
  float total = 0.0f;
  for (ShowAnimation* child : ui_child) {
    if (child == nullptr) continue;
    child->DisappearAnimation();
    // The slide-in length, as the panels have always waited.
    total += child->closeDelay + child->duration;
  }
  engine().routines().Stop(hide_wait_);
  hide_wait_ = StartCoroutine(WaitThenHide(total));
}

engine::Routine ShowAnimation::WaitThenHide(float total) {
  co_await engine::WaitForSeconds(total);
  show_state = ShowState::Close;
  end_event.Invoke();
}
