#pragma once
// Relays the moment a renderer is about to draw its object: whoever needs
// to adjust the object for that frame (team colours of an actor) adds a
// listener. The drawer calls `OnWillRenderObject` before it draws; the
// headless build draws nothing and calls none.

#include <functional>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/rendering/WillRenderObject.h"

class RendererEventTrigger : public engine::Component, public engine::WillRenderObject {
 public:
  std::vector<std::function<void()>> will_render_object;

  void OnWillRenderObject() override {
    // Copied, so a listener may replace the listeners while they run; into
    // a kept list, so a frame drawn once warm allocates nothing.
    running_ = will_render_object;
    for (auto& listener : running_) listener();
  }

 private:
  std::vector<std::function<void()>> running_;
};
