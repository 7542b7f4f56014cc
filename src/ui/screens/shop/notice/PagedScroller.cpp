#include "ui/screens/shop/notice/PagedScroller.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

int PagedScroller::page_count() const {
  if (content == nullptr) return 0;
  int n = 0;
  for (int i = 0; i < content->gameObject()->childCount(); ++i) n += content->gameObject()->GetChild(i)->activeSelf() ? 1 : 0;
  return n;
}

void PagedScroller::ChangePage(int page) {
  const int last = std::max(page_count() - 1, 0);
  const int next = std::clamp(page, 0, last);
  const bool changed = next != _page;
  _page = next;
  if (content != nullptr) {
    const Vector3f at = content->localPosition();
    content->SetLocalPosition({-page_width * static_cast<float>(_page), at.y, at.z});
  }
  if (changed && on_page_changed) on_page_changed(_page);
}
