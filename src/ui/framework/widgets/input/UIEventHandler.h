#pragma once
// Relays the animation events of an animated object to another object, as
// "OnAnimationProcess" with the event's index.

#include "engine/scene/Component.h"

namespace engine {
class GameObject;
}

class UIEventHandler : public engine::Component {
 public:
  engine::GameObject* ui_target = nullptr;

  void OnUIEvent(int index) { OnAnimationProcess(index); }
  void OnAnimationProcess(int index);

  // The clip events reach the two handlers by name.
  static void RegisterMessages();
};
