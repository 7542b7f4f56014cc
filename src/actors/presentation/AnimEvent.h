#pragma once
// Animation-event receivers of screens: a clip turns objects on, enables a
// button or plays the card-pack sound at its authored moments.

#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

class AnimEvent : public engine::Component {
 public:
  std::vector<engine::GameObject*> gameObjects;
  engine::Button* button = nullptr;

  // Plays "get_cardpack" when index is 1.
  void OnAnimEventWhereMainBattleCardPack(int index);
  // Activates the first `index` entries, stopping at the first empty one
  // and at the end of the list (an index past it activates them all).
  void OnAnimEventTurnOnGameObjects(int index);
  void OnAnimEventTurnOnGameObject(int index);
  void OnAnimEventSetEanbleButton();
};
