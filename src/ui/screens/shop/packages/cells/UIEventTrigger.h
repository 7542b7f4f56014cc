#pragma once
// Pointer-down and pointer-up entries on a widget, added on demand: each
// entry fires on one kind of event and calls its handlers in order.

#include <functional>
#include <memory>
#include <vector>

#include "engine/input/PointerEvents.h"
#include "engine/scene/Component.h"

class UIEventTrigger : public engine::Component, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
 public:
  enum class Kind { PointerDown, PointerUp };
  struct Entry {
    Kind kind = Kind::PointerDown;
    std::vector<std::function<void()>> callbacks;
  };

  std::vector<std::shared_ptr<Entry>> triggers;

  void OnPointerDown(engine::PointerEventData&) override { Fire(Kind::PointerDown); }
  void OnPointerUp(engine::PointerEventData&) override { Fire(Kind::PointerUp); }

 private:
  void Fire(Kind kind) {
    const auto entries = triggers;  // a handler may change the list
    for (const auto& entry : entries) {
      if (entry->kind != kind) continue;
      for (const auto& callback : entry->callbacks) callback();
    }
  }
};
