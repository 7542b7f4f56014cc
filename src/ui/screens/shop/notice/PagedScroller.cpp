/*
 * Keeps the content row at the current page and moves it with the finger during a drag. Buttons
 * and swipes both end in ChangePage, which clamps the page, places the row and reports a real
 * change.
 */
#include "ui/screens/shop/notice/PagedScroller.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenToRect.h"

// Counts only active children, so hidden pages cannot be reached.
int PagedScroller::page_count() const {
  if (content == nullptr) return 0;
  int n = 0;
  for (int i = 0; i < content->gameObject()->childCount(); ++i) n += content->gameObject()->GetChild(i)->activeSelf() ? 1 : 0;
  return n;
}

void PagedScroller::ChangePage(int page) {
  // Never below 0, which keeps the clamp's range valid when there are no pages.
  const int last = std::max(page_count() - 1, 0);
  const int next = std::clamp(page, 0, last);
  const bool changed = next != _page;
  _page = next;
  Place(0.0f);
  if (changed && on_page_changed) on_page_changed(_page);
}

void PagedScroller::Place(float offset) {
  if (content == nullptr) return;
  const Vector3f at = content->localPosition();
  // With 500-wide pages, page 2 dragged by -30 puts the row at -1030.
  content->SetLocalPosition({-page_width * static_cast<float>(_page) + offset, at.y, at.z});
}

bool PagedScroller::DragOffset(const engine::PointerEventData& data, float& offset) const {
  const auto* rect = gameObject()->GetComponent<engine::RectTransform>();
  if (rect == nullptr) return false;
  const auto start = engine::ScreenPointToLocalPoint(*rect, data.pressPosition);
  const auto now = engine::ScreenPointToLocalPoint(*rect, data.position);
  if (!start || !now) return false;
  offset = now->x - start->x;
  return true;
}

void PagedScroller::OnBeginDrag(engine::PointerEventData& data) {
  float offset = 0.0f;
  _dragging = isActiveAndEnabled() && page_count() > 1 && DragOffset(data, offset);
}

void PagedScroller::OnDrag(engine::PointerEventData& data) {
  float offset = 0.0f;
  if (_dragging && DragOffset(data, offset)) Place(offset);
}

void PagedScroller::OnEndDrag(engine::PointerEventData& data) {
  if (!_dragging) return;
  _dragging = false;
  float offset = 0.0f;
  if (!DragOffset(data, offset)) offset = 0.0f;
  // For a 500-wide page the threshold is 100: -120 turns forward, 100 turns back, and 60 returns
  // to the same page.
  const float turn = page_width * kSwipeShare;
  // A swipe to the left brings the next page in.
  ChangePage(offset <= -turn ? _page + 1 : offset >= turn ? _page - 1 : _page);
}
