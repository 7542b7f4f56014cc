/*
 * Placement takes two steps: the element goes to its target's screen point, mapped into its
 * parent's local space, and then its box is measured against the padded screen and moved by the
 * shift found. Awake falls back to the object's own rectangle when no `tr` was set. Without a
 * rectangle the measurements give zero and the moves do nothing.
 */
#include "ui/framework/widgets/anchor/InScreenRectTrAnchor.h"

#include "engine/Engine.h"
#include "engine/ui/RectTransform.h"
#include "ui/framework/widgets/anchor/RectScreenPoints.h"

void InScreenRectTrAnchor::Awake() {
  if (tr == nullptr) tr = GetComponent<engine::RectTransform>();
}

float InScreenRectTrAnchor::Width() const { return tr != nullptr ? tr->size().x : 0.0f; }
float InScreenRectTrAnchor::Height() const { return tr != nullptr ? tr->size().y : 0.0f; }

Vector2f InScreenRectTrAnchor::ScreenPos() const {
  return tr != nullptr ? anchor_points::ScreenPointOf(*tr) : Vector2f{};
}

Vector2f InScreenRectTrAnchor::ScreenSize() const {
  const engine::Screen& screen = engine().screen();
  return {static_cast<float>(screen.width), static_cast<float>(screen.height)};
}

InScreenRectTrAnchor::Padding InScreenRectTrAnchor::ScreenBounds() const {
  const Vector2f screen = ScreenSize();
  return {padding.left, screen.x - padding.right, screen.y - padding.top, padding.bottom};
}

Vector2f InScreenRectTrAnchor::IsInsideScreenOffset() const {
  if (tr == nullptr) return {};
  const Padding bounds = ScreenBounds();
  const Vector2f p = ScreenPos();
  // The box is spread evenly about the pivot's screen point, which fits a centred pivot. On a 1920
  // wide screen with a right padding of 20, an element 200 wide at x 1850 reaches 1950, so shift.x
  // is 1900 - 1950 = -50.
  const Vector2f h{Width() / 2, Height() / 2};
  const Vector2f min{p.x - h.x, p.y - h.y};
  const Vector2f max{p.x + h.x, p.y + h.y};
  Vector2f shift{};
  if (max.x > bounds.right) {
    shift.x = bounds.right - max.x;
  } else if (min.x < bounds.left) {
    shift.x = bounds.left - min.x;
  }
  if (max.y > bounds.top) {
    shift.y = bounds.top - max.y;
  } else if (min.y < bounds.bottom) {
    shift.y = bounds.bottom - min.y;
  }
  return shift;
}

void InScreenRectTrAnchor::AjustPosition() {
  if (tr == nullptr || anchorTarget == nullptr) return;
  const auto local = anchor_points::LocalPointInParent(*tr, anchor_points::ScreenPointOf(*anchorTarget));
  if (!local) return;
  tr->SetAnchoredPosition({local->x + anchorOffset.x, local->y + anchorOffset.y});
}

void InScreenRectTrAnchor::CheckAndRefreshInsidePosition(Vector2f& ajustOffset) {
  // Placing first drops the shift of an earlier call, so the new one is measured from the
  // unshifted spot.
  AjustPosition();
  ajustOffset = IsInsideScreenOffset();
  if (tr == nullptr) return;
  const Vector2f at = tr->anchoredPosition();
  tr->SetAnchoredPosition({at.x + ajustOffset.x, at.y + ajustOffset.y});
}
