#pragma once
// The press of a card face: a click on the face (or on a part of it that
// takes no click of its own) opens the card's detail through the face's
// `UICard::OnBtnShowCardInfo`. It finds the face on its own object at the
// press, so a face copied from a template opens its own card.

#include "engine/input/PointerEvents.h"
#include "engine/scene/Component.h"

class UICardPress : public engine::Component, public engine::IPointerClickHandler {
 public:
  void OnPointerClick(engine::PointerEventData& data) override;

  // Makes `face` (an object with a UICard) pressable: it takes taps and
  // opens its card's detail.
  static void Bind(engine::GameObject& face);
};
