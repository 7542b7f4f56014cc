/*
 * Gives the layout groups their shared steps: gathering the children, finding where an aligned
 * block starts and pinning a child at its place. A change only marks the group's rectangle with
 * LayoutRebuilder; no child moves until SetChildAlongAxis is called for it.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/scene/GameObject.h"

namespace engine {

RectTransform* LayoutGroup::OwnRect() const { return gameObject()->GetComponent<RectTransform>(); }

void LayoutGroup::OnDisable() {
  // Laid out once more without it: the children keep the places it gave.
  if (RectTransform* rect = OwnRect()) LayoutRebuilder::MarkLayoutForRebuild(*rect);
}

void LayoutGroup::SetDirty() {
  if (!isActiveAndEnabled()) return;
  if (RectTransform* rect = OwnRect()) LayoutRebuilder::MarkLayoutForRebuild(*rect);
}

const std::vector<RectTransform*>& LayoutGroup::rectChildren() const {
  // One vector is refilled on each call, so a reference returned earlier shows the new list.
  children_.clear();
  const GameObject& o = *gameObject();
  for (int i = 0; i < o.childCount(); ++i) {
    GameObject* child = o.GetChild(i);
    if (!child->activeSelf()) continue;
    if (auto* rect = child->GetComponent<RectTransform>()) children_.push_back(rect);
  }
  return children_;
}

float LayoutGroup::AlignmentOnAxis(int axis) const {
  return 0.5f * static_cast<float>(axis == 0 ? HorizontalOf(childAlignment) : VerticalOf(childAlignment));
}

float LayoutGroup::StartOffset(int axis, float required) const {
  const RectTransform* rect = OwnRect();
  const float size = rect != nullptr ? (axis == 0 ? rect->size().x : rect->size().y) : 0.0f;
  const float room = size - (axis == 0 ? padding.horizontal() : padding.vertical());
  // With width 200, padding 10 left and 30 right, a centred block of 100 has room 160 and starts
  // at 10 + 60 * 0.5 = 40.
  return (axis == 0 ? padding.left : padding.top) + (room - required) * AlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float position, float size) {
  Vector2f lo = child.anchorMin(), hi = child.anchorMax();
  const float corner = axis == 0 ? 0.0f : 1.0f;
  (axis == 0 ? lo.x : lo.y) = corner;
  (axis == 0 ? hi.x : hi.y) = corner;
  // Each setter lays out the whole subtree again, so a value already in place is not set.
  if (!(lo == child.anchorMin())) child.SetAnchorMin(lo);
  if (!(hi == child.anchorMax())) child.SetAnchorMax(hi);
  Vector2f s = child.size();
  if (size >= 0.0f && (axis == 0 ? s.x : s.y) != size) {
    (axis == 0 ? s.x : s.y) = size;
    child.SetSize(s);
  }
  s = child.size();
  Vector2f at = child.anchoredPosition();
  const Vector2f pivot = child.pivot();
  if (axis == 0) {
    at.x = position + s.x * pivot.x;
  } else {
    // Positions count down from the top while y grows upward: position 10, height 40 and pivot 0.5
    // put the pivot at -10 - 20 = -30.
    at.y = -position - s.y * (1.0f - pivot.y);
  }
  if (!(at == child.anchoredPosition())) child.SetAnchoredPosition(at);
}

float LayoutGroup::ChildSize(const RectTransform& child, int axis, bool controlled, bool minimum) {
  if (!controlled) return axis == 0 ? child.size().x : child.size().y;
  return minimum ? LayoutUtility::GetMinSize(child, axis) : LayoutUtility::GetPreferredSize(child, axis);
}

}  // namespace engine
