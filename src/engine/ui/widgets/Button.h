#pragma once
// A button: a selectable widget (Selectable.h) with the listeners a click
// runs, in the order they were added.

#include <functional>
#include <utility>
#include <vector>

#include "engine/ui/widgets/Selectable.h"

namespace engine {

class Button : public Selectable {
 public:
  void AddListener(std::function<void()> listener) { listeners_.push_back(std::move(listener)); }
  void RemoveAllListeners() { listeners_.clear(); }
  // A click reaches the listeners only on an enabled, interactable button.
  void Click() {
    if (!enabled() || !interactable()) return;
    // A copy: a listener may rebind the button while it runs.
    const auto listeners = listeners_;
    for (const auto& l : listeners) l();
  }

 private:
  std::vector<std::function<void()>> listeners_;
};

}  // namespace engine
