#pragma once
// One card slot of the deck view, on the slot's own object: a new card's
// face and reveal effect stay hidden until the slot's reveal animation
// reaches its event 1.

#include "engine/scene/Component.h"

namespace engine {
class GameObject;
class Image;
class ParticleSystem;
}  // namespace engine

class UIOpponentDeckSlot : public engine::Component {
 public:
  // Set in the scene; the effect is optional.
  engine::Image* icon = nullptr;
  engine::ParticleSystem* effect = nullptr;

  // The animation events reach the slot by handler name.
  static void RegisterMessages();
  // Event 1 of the reveal: the icon and the effect show, the effect plays.
  void OnAnimationProcess(int index);
  // Face and effect hidden, ready for a reveal.
  void HideFace();
  void ShowFace();
};
