/*
 * Flies one icon from a start element to an end element. Setup stores both ends, the arrival
 * listener and the sprite, so it must run before StartMove, which reads them. StartMove puts the
 * icon in the start's place and launches the tweens. The position tween alone leads on to
 * OnMoveEnd and then Land, which calls the listeners and destroys the icon.
 */
#include "ui/framework/widgets/fly/MoveIcon.h"

#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/RectTransform.h"

namespace {

// The curve counts only for EaseType::animationCurve; with other types it is ignored.
engine::TweenDescr& Eased(engine::TweenDescr& t, engine::EaseType type, const engine::AnimationCurve& curve) {
  if (type == engine::EaseType::animationCurve) return t.setEase(curve);
  return t.setEase(type);
}

engine::Image* ImageOf(engine::Transform* tr) {
  return tr != nullptr ? tr->gameObject()->GetComponent<engine::Image>() : nullptr;
}

}  // namespace

void MoveIcon::Setup(engine::Transform* tr_start, engine::Transform* tr_end, std::function<void()> move_complete) {
  start_ui = tr_start;
  end_ui = tr_end;
  // Earlier listeners go even when move_complete is empty, so the list holds at most this one
  // callback afterwards.
  if (end_event) {
    end_event->listeners.clear();
    if (move_complete) end_event->listeners.push_back(std::move(move_complete));
  }
  if (engine::Image* image = ImageOf(start_ui); image != nullptr && img_icon != nullptr)
    img_icon->set_sprite(image->sprite());
}

MoveIcon::Look MoveIcon::LookUnderIconParent(engine::Transform& element) const {
  engine::Transform* old_parent = element.parent();
  // Placing the element under the icon's parent with its world pose kept yields the local scale
  // the icon needs to look the same there. The sibling index is read before the move, because
  // going back to the old parent does not restore it.
  const int old_index = element.GetSiblingIndex();
  element.SetParent(transform().parent(), true);
  const auto* rect = element.gameObject()->GetComponent<engine::RectTransform>();
  const Look look{element.localScale(), rect != nullptr ? rect->size() : Vector2f{}};
  element.SetParent(old_parent, true);
  element.SetSiblingIndex(old_index);
  return look;
}

void MoveIcon::StartMove(bool start_ui_hide, bool end_ui_show_complete) {
  if (start_ui == nullptr || end_ui == nullptr) return;
  if (engine::Image* image = ImageOf(start_ui); image != nullptr && start_ui_hide)
    image->gameObject()->SetActive(false);
  if (end_ui_show_complete) end_ui->gameObject()->SetActive(false);
  const Look from = LookUnderIconParent(*start_ui);
  const Look to = LookUnderIconParent(*end_ui);

  const Vector3f start = start_ui->position();
  transform().SetPosition(start);
  transform().SetLocalScale(from.scale);
  auto* rect = GetComponent<engine::RectTransform>();
  if (rect != nullptr) rect->SetSize(from.size);

  // World positions have no tween of their own: a value from 0 to 1 carries
  // the icon from the start to where the end element stood at the start.
  const Vector3f end = end_ui->position();
  // An easing that runs past 1 carries the icon beyond the end on the same line before it comes
  // back.
  Eased(engine::Tweens::value(*gameObject(), 0, 1, duration), move_tween_type, animation_curve_for_move)
      .setDelay(startDelay)
      .setOvershoot(over_shoot)
      .setOnUpdate([this, start, end](float v) { transform().SetPosition(start + (end - start) * v); })
      .setOnComplete([this, end_ui_show_complete] { OnMoveEnd(end_ui_show_complete); });
  Eased(engine::Tweens::scale(*gameObject(), to.scale, duration), size_tween_type, animation_curve_for_size)
      .setDelay(startDelay)
      .setOvershoot(over_shoot);
  if (rect != nullptr)
    Eased(engine::Tweens::size(*rect, to.size, duration), size_tween_type, animation_curve_for_size)
        .setDelay(startDelay)
        .setOvershoot(over_shoot);
}

void MoveIcon::OnMoveEnd(bool end_ui_show_complete) {
  // The start's image is shown again whether or not StartMove hid it.
  if (engine::Image* image = ImageOf(start_ui)) image->gameObject()->SetActive(true);
  if (end_ui_show_complete && end_ui != nullptr) end_ui->gameObject()->SetActive(true);
  StartCoroutine(Land());
}

engine::Routine MoveIcon::Land() {
  // The tween aimed at where the end element stood at the start; this meets one that has moved
  // since.
  if (end_ui != nullptr) transform().SetPosition(end_ui->position());
  if (end_event) end_event->Invoke();
  co_await engine::WaitForSeconds(0.1f);
  engine().Destroy(gameObject());
}
