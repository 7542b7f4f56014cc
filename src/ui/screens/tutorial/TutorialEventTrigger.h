#pragma once
// A press target that is not a button (the mine's and the camp's icons):
// its pointer-down entries run when a touch goes down on the object. The
// tutorial adds one entry per owner, never the same one twice.

#include <functional>
#include <vector>

#include "engine/input/PointerEvents.h"
#include "engine/scene/Component.h"

class TutorialEventTrigger : public engine::Component, public engine::IPointerDownHandler {
 public:
  // Adds `entry` for `owner` unless that owner has one already.
  void AddPointerDownOnce(const void* owner, std::function<void()> entry) {
    for (const Entry& e : entries_) {
      if (e.owner == owner) return;
    }
    entries_.push_back({owner, std::move(entry)});
  }
  size_t entry_count() const { return entries_.size(); }
  void OnPointerDown(engine::PointerEventData& data) override {
    (void)data;
    const auto entries = entries_;
    for (const Entry& e : entries) e.run();
  }

 private:
  struct Entry {
    const void* owner;
    std::function<void()> run;
  };
  std::vector<Entry> entries_;
};
