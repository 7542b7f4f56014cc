/*
 * Turns pointer positions on a track into a value and shows that value through the anchors of the
 * fill and the handle. A pointer position becomes a fraction of the track in UpdateDrag, then a
 * value in set_normalizedValue. Both pointer input and the setters end in Set, which limits the
 * value, updates the visuals and only then calls the listeners.
 */
#include "engine/ui/widgets/Slider.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/widgets/OwnPart.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenToRect.h"

namespace engine {

void Slider::Awake() {
  fillRect = OwnPart(fillRect, *gameObject());
  handleRect = OwnPart(handleRect, *gameObject());
  // Comes after the parts are resolved, or a copy would move the original's fill and handle.
  UpdateVisuals();
}

void Slider::set_minValue(float v) {
  min_ = v;
  // Puts the present value through the new range, so listeners hear of it only if the limit moved
  // it.
  Set(value_, true);
}

void Slider::set_maxValue(float v) {
  max_ = v;
  Set(value_, true);
}

void Slider::set_wholeNumbers(bool whole) {
  whole_ = whole;
  Set(value_, true);
}

// Equal ends give 0 instead of a division by zero. A minimum above the maximum works too: from 10
// down to 0, a value of 8 gives 0.2.
float Slider::normalizedValue() const {
  if (max_ == min_) return 0.0f;
  return std::clamp((value_ - min_) / (max_ - min_), 0.0f, 1.0f);
}

void Slider::set_normalizedValue(float n) { set_value(min_ + (max_ - min_) * n); }

int Slider::axis() const {
  return direction == Direction::LeftToRight || direction == Direction::RightToLeft ? 0 : 1;
}

bool Slider::reversed() const { return direction == Direction::RightToLeft || direction == Direction::TopToBottom; }

void Slider::Set(float v, bool notify) {
  // The ends are sorted because std::clamp needs the lower bound first.
  float clamped = std::clamp(v, std::min(min_, max_), std::max(min_, max_));
  if (whole_) clamped = std::round(clamped);
  const bool changed = clamped != value_;
  value_ = clamped;
  UpdateVisuals();  // also when a new range moved the same value
  if (!changed || !notify) return;
  // The value is already stored when listeners run, and the copy lets one add or clear listeners
  // during the loop.
  const auto listeners = listeners_;
  for (const auto& l : listeners) l(value_);
}

void Slider::UpdateVisuals() {
  const float n = normalizedValue();
  const int a = axis();
  // Replaces only the coordinate along the slider, leaving the anchors across it as they were laid
  // out.
  const auto along = [a](Vector2f v, float x) {
    (a == 0 ? v.x : v.y) = x;
    return v;
  };
  if (fillRect != nullptr) {
    // The fill spans from the slider's start to the value.
    Vector2f lo = fillRect->anchorMin(), hi = fillRect->anchorMax();
    // A reversed slider fills from the far end: a fraction of 0.25 spans the anchors 0.75 to 1.
    if (reversed()) {
      lo = along(lo, 1.0f - n);
      hi = along(hi, 1.0f);
    } else {
      lo = along(lo, 0.0f);
      hi = along(hi, n);
    }
    fillRect->SetAnchorMin(lo);
    fillRect->SetAnchorMax(hi);
  }
  if (handleRect != nullptr) {
    const float at = reversed() ? 1.0f - n : n;
    const Vector2f position = handleRect->anchoredPosition();
    handleRect->SetAnchorMin(along(handleRect->anchorMin(), at));
    handleRect->SetAnchorMax(along(handleRect->anchorMax(), at));
    // The handle stands on its anchor along the axis.
    handleRect->SetAnchoredPosition(along(position, 0.0f));
  }
}

// The handle's parent comes first, so the pointer is measured in the rectangle its anchors refer
// to.
RectTransform* Slider::Track() const {
  if (handleRect != nullptr && handleRect->parentRect() != nullptr) return handleRect->parentRect();
  if (fillRect != nullptr && fillRect->parentRect() != nullptr) return fillRect->parentRect();
  return gameObject()->GetComponent<RectTransform>();
}

bool Slider::MayDrag() const {
  return isActiveAndEnabled() && interactable() && CanvasGroup::AllowsInteraction(*gameObject());
}

void Slider::OnPointerDown(PointerEventData& data) {
  if (!MayDrag()) return;
  // Cleared on each accepted press, so an earlier grip on the handle does not shift a press on the
  // track.
  offset_ = {};
  // A press on the handle keeps the handle under the finger.
  if (handleRect != nullptr && data.pointerEnter != nullptr && data.pointerEnter->IsChildOf(*handleRect->gameObject())) {
    if (RectTransform* track = Track()) {
      const auto press = ScreenPointToLocalPoint(*track, data.position);
      const std::array<Vector3f, 4> corners = handleRect->GetWorldCorners();
      // Opposite corners average to the centre wherever the pivot is. With the centre at 40 and
      // the press at 46 the offset is 6, so a drag to 66 puts the handle at 60.
      const Vector3f centre_world = (corners[0] + corners[2]) * 0.5f;
      const Vector3f centre = track->transform().InverseTransformPoint(centre_world);
      if (press) offset_ = *press - Vector2f{centre.x, centre.y};
    }
    return;
  }
  UpdateDrag(data.position);
}

void Slider::OnDrag(PointerEventData& data) {
  if (MayDrag()) UpdateDrag(data.position);
}

void Slider::UpdateDrag(Vector2f screen) {
  RectTransform* track = Track();
  if (track == nullptr) return;
  const auto local = ScreenPointToLocalPoint(*track, screen);
  if (!local) return;
  const Rect r = track->rect();
  const int a = axis();
  const float size = a == 0 ? r.width : r.height;
  if (size <= 0.0f) return;
  const float from = a == 0 ? r.x : r.y;
  const float p = (a == 0 ? local->x - offset_.x : local->y - offset_.y);
  // The track's rectangle need not start at 0: from -100 with a size of 200, a point at 50 gives
  // 0.75, or 0.25 when reversed.
  const float n = std::clamp((p - from) / size, 0.0f, 1.0f);
  set_normalizedValue(reversed() ? 1.0f - n : n);
}

}  // namespace engine
