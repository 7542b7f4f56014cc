/*
 * Handlers enter one shared list in Awake and leave it on destruction, so ResetHandler walks only
 * live objects; a click goes on only while t_enabled holds and the tutorial hook reports steps
 * left.
 */
#include "ui/framework/widgets/tutorial/UITutorialHandler.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "ui/framework/widgets/LobbyScreenHooks.h"

std::vector<UITutorialHandler*>& UITutorialHandler::List() {
  static std::vector<UITutorialHandler*> handlers;
  return handlers;
}

// The copy is not listed yet: its own Awake does that, and also sets t_enabled back to true.
UITutorialHandler::UITutorialHandler(const UITutorialHandler& other)
    : engine::Component(other), t_enabled(other.t_enabled) {}

// A destroyed handler leaves the list: a reset must not reach it.
UITutorialHandler::~UITutorialHandler() { std::erase(List(), this); }

void UITutorialHandler::Awake() {
  if (std::find(List().begin(), List().end(), this) == List().end()) List().push_back(this);
  t_enabled = true;
}

void UITutorialHandler::OnButtonClick() {
  if (!t_enabled) return;
  const LobbyScreenHooks& hooks = LobbyScreenHooks::Get();
  if (!hooks.tutorial_remains || !hooks.tutorial_remains()) return;
  if (hooks.tutorial_target_clicked) hooks.tutorial_target_clicked(*gameObject());
}

void UITutorialHandler::ResetHandler() {
  for (UITutorialHandler* handler : List()) {
    handler->set_enabled(true);
    handler->t_enabled = true;
  }
}
