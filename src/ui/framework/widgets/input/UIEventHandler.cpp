/*
 * Passes an animation event's index on to the components of ui_target and logs an error when none
 * of them takes it.
 */
#include "ui/framework/widgets/input/UIEventHandler.h"

#include "engine/scene/GameObject.h"
#include "engine/log/Log.h"
#include "engine/scene/Messages.h"

void UIEventHandler::RegisterMessages() {
  static const bool registered = [] {
    auto& registry = engine::MessageRegistry::Instance();
    registry.Register<UIEventHandler, int>("OnUIEvent", &UIEventHandler::OnUIEvent);
    registry.Register<UIEventHandler, int>("OnAnimationProcess", &UIEventHandler::OnAnimationProcess);
    return true;
  }();
  (void)registered;
}

void UIEventHandler::OnAnimationProcess(int index) {
  // Targeting its own object would deliver the message back to this handler and recurse without
  // end.
  if (ui_target == nullptr || ui_target == gameObject()) return;
  bool received = false;
  const engine::MessageRegistry& registry = engine::MessageRegistry::Instance();
  for (engine::Component* c : ui_target->GetComponents<engine::Component>()) {
    // Deliver stands before the || so that it still runs for later components after one has
    // received the message.
    received = registry.Deliver(*c, "OnAnimationProcess", index) || received;
  }
  if (!received) engine::LogError("OnAnimationProcess has no receiver on {0}", ui_target->name());
}
