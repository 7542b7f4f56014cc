#pragma once
// On the fly-in's reward card: the end of its enlarge animation lets the
// waiting fly-in launch the card.

#include "engine/scene/Component.h"

class UIRewardCardScale : public engine::Component {
 public:
  static constexpr const char* kEndEvent = "OnCardScaleEnd";
  static void RegisterMessages();
  void Awake() override { RegisterMessages(); }
  void OnCardScaleEnd();
};
