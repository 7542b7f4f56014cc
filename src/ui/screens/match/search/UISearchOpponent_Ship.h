#pragma once
// The parts of a seasonal ship template that the search screen takes over
// when it loads the theme: the ship body, its tip bubble with the next-tip
// button, the animation frames and the controller that plays them. A
// pooled copy points at its own parts (see PartLink.h).

#include <string>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/scene/Component.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

class UISearchOpponent_Ship : public engine::Component {
 public:
  engine::GameObject* tr_speech_bubble = nullptr;
  engine::GameObject* tr_ship = nullptr;
  engine::Button* btn_next_tip = nullptr;
  engine::GameObject* img_tip_base = nullptr;
  engine::GameObject* img_next_tip_icon = nullptr;
  engine::Text* txt_tooltip = nullptr;
  // The frames the controller's events show, by index.
  std::vector<std::string> sprites;
  // The clips handed to the screen's ship animator.
  std::vector<engine::AnimationClip> controller;

  void Awake() override;
};
