/*
 * Turns a scroll offset into a page number and back, one view width per page. LayOutPages must run
 * after the active children or the view's size change, since it sets the page count and snap size
 * the rest relies on. Scrolling, laying out and ChangePage all end in OnOffset, which reports a
 * page once.
 */
#include "ui/framework/widgets/ScrollSnap.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

ScrollSnap::ScrollSnap() {
  horizontal = true;
  vertical = false;
  movementType = MovementType::Clamped;
}

void ScrollSnap::Awake() {
  engine::ScrollRect::Awake();
  AddListener([this](Vector2f offset) { OnOffset(offset.x); });
}

void ScrollSnap::LayOutPages() {
  if (content == nullptr) return;
  const float width = viewSize().x;
  engine::GameObject& root = *content->gameObject();
  int count = 0;
  for (int i = 0; i < root.childCount(); ++i) count += root.GetChild(i)->activeSelf() ? 1 : 0;
  _page_count = count;
  const float total = width * static_cast<float>(std::max(1, count));
  content->SetSize({total, viewSize().y});
  int placed = 0;
  for (int i = 0; i < root.childCount(); ++i) {
    engine::GameObject* page = root.GetChild(i);
    if (!page->activeSelf()) continue;
    if (auto* rect = page->GetComponent<engine::RectTransform>()) {
      // Centres the pages around zero: three pages 100 wide make a total of 300 and land at -100,
      // 0 and 100.
      rect->SetAnchoredPosition({width * (static_cast<float>(placed) + 0.5f) - total * 0.5f, 0.0f});
    }
    ++placed;
  }
  snapSize = {width, 0.0f};
  const int page = std::clamp(_current_page, 0, std::max(0, _page_count - 1));
  // No page matches -1, so the page is reported after a new layout even if its number is
  // unchanged.
  _current_page = -1;
  StopMovement();
  SetScrollOffset({width * static_cast<float>(page), scrollOffset().y});
  OnOffset(scrollOffset().x);
}

void ScrollSnap::ChangePage(int page) {
  if (page < 0 || page >= _page_count) return;
  StopMovement();
  SetScrollOffset({viewSize().x * static_cast<float>(page), scrollOffset().y});
  OnOffset(scrollOffset().x);
}

void ScrollSnap::OnOffset(float offset_x) {
  const float width = viewSize().x;
  if (width <= 0.0f || _page_count == 0) return;
  // At width 100, offset 149 is page 1 and 150 is page 2; the clamp covers offsets beyond either
  // end.
  const int page = std::clamp(static_cast<int>(std::lround(offset_x / width)), 0, _page_count - 1);
  if (page == _current_page) return;
  _current_page = page;
  if (_on_page_change) _on_page_change(page);
}
