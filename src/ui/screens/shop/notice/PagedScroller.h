#pragma once
// A horizontal carousel of equal pages over a content row: it shows one
// page at a time, reports a page change, and can be told to go to a page
// (the arrow buttons step it). Until a swiping scroller exists it moves by
// these calls only.

#include <functional>

#include "engine/scene/Component.h"

namespace engine {
class Transform;
}

class PagedScroller : public engine::Component {
 public:
  engine::Transform* content = nullptr;
  float page_width = 0.0f;
  std::function<void(int page)> on_page_changed;

  int page_count() const;
  int current_page() const { return _page; }
  void ChangePage(int page);
  void NextScreen() { ChangePage(_page + 1); }
  void PreviousScreen() { ChangePage(_page - 1); }

 private:
  int _page = 0;
};
