#pragma once
// A horizontal carousel of equal pages over a content row: it shows one
// page at a time, reports a page change, and can be told to go to a page
// (the arrow buttons step it). A swipe drags the row under the finger and
// snaps it, on release, to the next or previous page when it went past a
// fifth of a page, else back to its own.

#include <functional>

#include "engine/input/PointerEvents.h"
#include "engine/scene/Component.h"

namespace engine {
class Transform;
}

class PagedScroller : public engine::Component,
                      public engine::IBeginDragHandler,
                      public engine::IDragHandler,
                      public engine::IEndDragHandler {
 public:
  engine::Transform* content = nullptr;
  float page_width = 0.0f;
  std::function<void(int page)> on_page_changed;

  int page_count() const;
  int current_page() const { return _page; }
  void ChangePage(int page);
  void NextScreen() { ChangePage(_page + 1); }
  void PreviousScreen() { ChangePage(_page - 1); }

  // The part of a page a swipe must cover to turn it.
  static constexpr float kSwipeShare = 0.2f;
  void OnBeginDrag(engine::PointerEventData& data) override;
  void OnDrag(engine::PointerEventData& data) override;
  void OnEndDrag(engine::PointerEventData& data) override;

 private:
  // How far the finger went, in the carousel's own units; none off it.
  bool DragOffset(const engine::PointerEventData& data, float& offset) const;
  void Place(float offset);

  int _page = 0;
  bool _dragging = false;
};
