#pragma once
// The hero's return button beside the hand: what calling the player's
// units back costs (or "?" while none can come back), or, while units are
// on their way back, what cancelling it gives ("+N") with the cancel face;
// each with its skill's cool-down gauge and seconds. Greyed in a rookie
// battle whose configuration forbids the order. A tap is the battle
// screen's return order, or the cancel of it.

#include <cstdint>

#include "engine/input/PointerEvents.h"
#include "engine/scene/Component.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

class MatchBrain;
class MatchHeroSkill;
class UICardDeck_Item_Gauge;

class UICardDeck_Return : public engine::Component,
                           public engine::IPointerDownHandler,
                           public engine::IPointerUpHandler {
 public:
  enum State : int32_t { State_None = 0, State_Return = 1, State_Cancel = 2 };

  // Set in the scene.
  engine::Image* face = nullptr;
  engine::GameObject* tr_use = nullptr;
  engine::GameObject* tr_cancel = nullptr;
  engine::GameObject* tr_cost = nullptr;
  engine::Text* txt_cost = nullptr;
  engine::Text* txt_remain_time = nullptr;
  UICardDeck_Item_Gauge* gauge_use = nullptr;
  UICardDeck_Item_Gauge* gauge_cancel = nullptr;

  // Set up for a match.
  void Init();
  void OnClick();
  void Update() override;
  // Held, the button explains itself on the card tooltip.
  void OnPointerDown(engine::PointerEventData& data) override;
  void OnPointerUp(engine::PointerEventData& data) override;
  State state() const { return state_; }
  bool is_cancel_return() const { return state_ == State_Cancel; }
  // The rookie battle's rule: the order is not offered.
  static bool ReturnForbidden();

 private:
  bool CheckNeedUpdate(const MatchBrain& player);
  void Refresh(const MatchBrain& player);

  State state_ = State_None;
  MatchHeroSkill* skill_ = nullptr;
  MatchHeroSkill* cancel_skill_ = nullptr;
  int32_t player_revision_ = -1;
  int32_t cost_revision_ = -1;
  int32_t skill_revision_ = -1;
  int32_t cancel_revision_ = -1;
};
