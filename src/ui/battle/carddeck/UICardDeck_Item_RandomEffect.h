#pragma once
// The reveal of a random card over the slot that received it: the slot's
// content hides under the effect while a looping sound runs; at the reveal
// the sound stops, the opening sound plays and the card shows; at the end
// the effect hides and the hand's first empty slot, held for the draw,
// redraws again (not in the casual mode's own hold).

#include "engine/scene/Component.h"

class UICardDeck_Item;

class UICardDeck_Item_RandomEffect : public engine::Component {
 public:
  // The effect's steps, timed from its start.
  static constexpr float kRevealSeconds = 0.9f;
  static constexpr float kEndSeconds = 1.6f;

  void Setup(UICardDeck_Item& deck_slot, bool casual_option);
  // 1: the card is revealed; 2: the effect ends.
  void OnAnimationProcess(int step);
  bool running() const { return _deck_slot != nullptr; }
  UICardDeck_Item* deck_slot() const { return _deck_slot; }
  // Ended at once without a reveal (a new match).
  void Stop();

  void Update() override;

 private:
  UICardDeck_Item* _deck_slot = nullptr;
  bool _casual_option = false;
  bool revealed_ = false;
  float elapsed_ = 0.0f;
};
