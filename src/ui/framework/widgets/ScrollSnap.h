#pragma once
// A paging view: a horizontal scroll view whose content is a row of pages
// one view wide, settling on the nearest page once let go. It reports each
// change of the page it rests nearest to and can be sent to a page.

#include <functional>

#include "engine/ui/widgets/ScrollRect.h"

class ScrollSnap : public engine::ScrollRect {
 public:
  ScrollSnap();

  // Lays the content's active children out side by side, one view wide
  // each, and sizes the content to hold them; the view stays on its page
  // when it still exists, else goes to the last one.
  void LayOutPages();
  int PageCount() const { return _page_count; }
  int CurrentPage() const { return _current_page; }
  // Nothing for a page outside the row.
  void ChangePage(int page);
  void SetPageChangeListener(std::function<void(int)> listener) { _on_page_change = std::move(listener); }

  void Awake() override;

 private:
  void OnOffset(float offset_x);

  int _page_count = 0;
  int _current_page = 0;
  std::function<void(int)> _on_page_change;
};
