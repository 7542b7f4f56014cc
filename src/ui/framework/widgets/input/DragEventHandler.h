#pragma once
// Tells its owner that a drag on its object has ended (a scroll list loads
// its next page then).

#include <functional>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/input/PointerEvents.h"

class DragEventHandler : public engine::Component, public engine::IEndDragHandler {
 public:
  using DragDelegate = std::function<void()>;

  void Setup(DragDelegate drag_event) {
    OnDragEvent.clear();
    if (drag_event) OnDragEvent.push_back(std::move(drag_event));
  }
  void AddDelegate(DragDelegate drag_event) {
    if (drag_event) OnDragEvent.push_back(std::move(drag_event));
  }
  void RemoveDelegate() { OnDragEvent.clear(); }
  void OnEndDrag(engine::PointerEventData& data) override {
    (void)data;
    const auto callbacks = OnDragEvent;  // a callback may change the list
    for (const auto& c : callbacks) c();
  }

  std::vector<DragDelegate> OnDragEvent;
};
