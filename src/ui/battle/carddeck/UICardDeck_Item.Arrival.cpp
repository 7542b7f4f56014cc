// A card's arrival in a deck slot: while its icon flies in from the unlock
// board the slot shows its empty frame; on landing the card shows with its
// sound, and a random card may be revealed in it.

#include "engine/scene/GameObject.h"
#include "engine/scene/Messages.h"
#include "match/cards/MatchCard.h"
#include "match/services/MatchPresentation.h"
#include "refdata/constants/Const.h"
#include "ui/battle/carddeck/UICardDeck.h"
#include "ui/battle/carddeck/UICardDeck_Item.h"

namespace {

// The flight names its receiver's handler; registered before the first flight.
void RegisterArrival() {
  static const bool registered = [] {
    engine::MessageRegistry::Instance().Register<UICardDeck_Item>("OnAddEffectCompleted",
                                                                  &UICardDeck_Item::OnAddEffectCompleted);
    return true;
  }();
  (void)registered;
}

}  // namespace

void UICardDeck_Item::OnStartAddEffect() {
  RegisterArrival();
  flying_ = true;
  ShowContent();
}

void UICardDeck_Item::OnAddEffectCompleted() {
  // A slot lands once: a second flight re-aimed here finds it landed.
  if (!flying_) return;
  MatchPresentation::current().PlayUISound(Const::UISound_Default_AddSlot);
  flying_ = false;
  ShowContent();
  UICardDeck* hand = UICardDeck::instance();
  if (hand != nullptr && slot.card != nullptr) {
    hand->RemoveTempMoveObj(slot.card->ref_id());
    hand->ShowRandomEffect(*this, false);
  }
  OnRegisterCardItem();
}
