/*
 * Marks its rectangle for a layout rebuild when something changes, and sets the size along each
 * axis when the rebuild calls back.
 */
#include "ui/framework/widgets/layout/QContentSizeFitter.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace RTS::UI {

engine::RectTransform* QContentSizeFitter::rectTransform() {
  // The lookup is cached once found and repeated while it yields null.
  if (m_Rect == nullptr) m_Rect = gameObject()->GetComponent<engine::RectTransform>();
  return m_Rect;
}

void QContentSizeFitter::OnEnable() { SetDirty(); }

void QContentSizeFitter::OnDisable() {
  // Marks directly, because SetDirty does nothing unless the component is active and enabled.
  if (engine::RectTransform* rect = rectTransform()) engine::LayoutRebuilder::MarkLayoutForRebuild(*rect);
}

void QContentSizeFitter::SetDirty() {
  if (!isActiveAndEnabled()) return;
  if (engine::RectTransform* rect = rectTransform()) engine::LayoutRebuilder::MarkLayoutForRebuild(*rect);
}

void QContentSizeFitter::HandleSelfFittingAlongAxis(int axis) {
  const FitMode mode = axis == 0 ? m_HorizontalFit : m_VerticalFit;
  engine::RectTransform* rect = rectTransform();
  if (mode == FitMode::Unconstrained || rect == nullptr) return;
  if (mode == FitMode::MinSize) {
    engine::LayoutUtility::SetSizeAlongAxis(*rect, axis, engine::LayoutUtility::GetMinSize(*rect, axis));
    return;
  }
  float size = engine::LayoutUtility::GetPreferredSize(*rect, axis);
  const float max = axis == 0 ? m_HorizontalMax : m_VerticalMax;
  // The maximum bounds the preferred size only; MinSize has returned above. A preferred 300 with a
  // maximum of 200 gives 200, and with 0 stays 300.
  if (max > 0.0f && size > max) size = max;
  engine::LayoutUtility::SetSizeAlongAxis(*rect, axis, size);
}

}  // namespace RTS::UI
