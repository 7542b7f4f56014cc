#pragma once
// A button: whether it takes clicks and the listeners a click runs, in the
// order they were added.

#include <functional>
#include <utility>
#include <vector>

#include "engine/Component.h"

namespace engine {

class Button : public Component {
 public:
  bool interactable() const { return interactable_; }
  void set_interactable(bool v) { interactable_ = v; }

  void AddListener(std::function<void()> listener) { listeners_.push_back(std::move(listener)); }
  void RemoveAllListeners() { listeners_.clear(); }
  // A click reaches the listeners only on an enabled, interactable button.
  void Click() {
    if (!enabled() || !interactable_) return;
    for (auto& l : listeners_) l();
  }

 private:
  bool interactable_ = true;
  std::vector<std::function<void()>> listeners_;
};

}  // namespace engine
