#pragma once
// Marks a button as a tutorial target: its click goes to the tutorial
// director while the tutorial has steps left and this target still counts.
// Every handler is listed, in creation order, so that an account reset can
// make them all count again.

#include <vector>

#include "engine/scene/Component.h"

class UITutorialHandler : public engine::Component {
 public:
  UITutorialHandler() = default;
  UITutorialHandler(const UITutorialHandler& other);
  ~UITutorialHandler() override;

  static const std::vector<UITutorialHandler*>& list_handler() { return List(); }
  static void ResetHandler();

  bool t_enabled = true;

  void Awake() override;
  void OnButtonClick();

 private:
  static std::vector<UITutorialHandler*>& List();
};
