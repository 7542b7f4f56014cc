#pragma once
// An event a scene binds listeners to (what a panel runs when its opening
// or closing has finished, what a back press runs): listeners in the order
// added.

#include <functional>
#include <utility>
#include <vector>

class UIEvent {
 public:
  void AddListener(std::function<void()> listener) { listeners_.push_back(std::move(listener)); }
  void RemoveAllListeners() { listeners_.clear(); }
  bool empty() const { return listeners_.empty(); }
  void Invoke() const {
    // A copy: a listener may rebind the event.
    const auto listeners = listeners_;
    for (const auto& l : listeners) l();
  }

 private:
  std::vector<std::function<void()>> listeners_;
};
