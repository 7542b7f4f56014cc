#pragma once
// A hero icon of the hero change screen: the hero's current skin icon, its
// edge frame, greyed while it cannot be chosen.

#include <cstdint>

#include "engine/scene/Component.h"

namespace engine {
class Button;
class GameObject;
class Image;
}  // namespace engine
class PopupAnimation;
class RefActor;
class UICardHeroEdge;

class UIChangeHero_Item : public engine::Component {
 public:
  engine::Image* icon = nullptr;
  UICardHeroEdge* hero_edge = nullptr;
  engine::GameObject* tr_new_noti = nullptr;
  // Its pop-in as the screen opens (on the icon's own object).
  PopupAnimation* popup_ani = nullptr;
  // When its pop-in starts, seconds after the screen shows.
  float pop_in_delay = 0.0f;

  void Awake() override;
  // An icon that appears replays its edge's animation.
  void OnEnable() override;
  // The pop-in on, starting that many seconds after the icon appears.
  void SetPopIn(float delay);
  void Setup(const RefActor& hero);
  void RefreshIcon();
  int32_t ref_id() const { return _ref_id; }
  // The hero can be chosen: random, owned, or early access while active.
  bool possesion() const { return _possesion; }

 private:
  int32_t _ref_id = 0;
  bool _possesion = false;
};
