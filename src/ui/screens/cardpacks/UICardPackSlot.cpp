/*
 * Slides a slot from an offset to its resting place: Play starts it, Update moves it by elapsed
 * time, and SnapToEnd cuts it short.
 */
#include "ui/screens/cardpacks/UICardPackSlot.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

void UICardPackSlot::Place(Vector2f at) {
  if (auto* rect = gameObject()->GetComponent<engine::RectTransform>()) rect->SetAnchoredPosition(at);
}

Vector2f UICardPackSlot::Current() const {
  const auto* rect = gameObject()->GetComponent<engine::RectTransform>();
  return rect != nullptr ? rect->anchoredPosition() : end_;
}

void UICardPackSlot::Play() {
  // Recorded once only; a replay in mid-slide would otherwise take the displaced position as the
  // new end.
  if (!has_end_) {
    end_ = Current();
    has_end_ = true;
  }
  elapsed_ = 0;
  // A duration of zero or less skips the slide, which also keeps Update from dividing by it.
  playing_ = duration > 0;
  Place(playing_ ? end_ + from_offset : end_);
}

void UICardPackSlot::SnapToEnd() {
  playing_ = false;
  if (has_end_) Place(end_);
}

float UICardPackSlot::DistanceToEnd() const {
  if (!has_end_) return 0;
  const Vector2f d = Current() - end_;
  return std::sqrt(d.x * d.x + d.y * d.y);
}

void UICardPackSlot::Update() {
  if (!playing_) return;
  elapsed_ += engine().time().deltaTime();
  const float t = elapsed_ >= duration ? 1.0f : elapsed_ / duration;
  // Eases out: fast at first, settling at the end.
  const float eased = 1.0f - (1.0f - t) * (1.0f - t);
  // Halfway through, eased is 0.75, so an offset of -120 has shrunk to -30.
  Place(end_ + from_offset * (1.0f - eased));
  if (t >= 1.0f) playing_ = false;
}
