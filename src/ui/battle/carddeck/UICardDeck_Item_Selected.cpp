/*
 * Lays an enlarged copy over one hand slot and takes it away again. Setup mirrors the slot's data
 * into the copy and marks the slot covered, Follow keeps the card in step, and Hide uncovers the
 * slot. The covered slot is held per copy, while a static table keeps the last one for each kind.
 */
#include "ui/battle/carddeck/UICardDeck_Item_Selected.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/text/Text.h"
#include "match/cards/MatchCard.h"
#include "match/cards/MatchCard_Hero.h"
#include "ui/battle/carddeck/UICardDeck_Item.h"

bool UICardDeck_Item_Selected::KindFor(const UICardDeck_Item& item, Kind& kind) {
  // A slot holding a skill is refused even if it has a card. On false, `kind` is left as the
  // caller passed it.
  const MatchCard* card = item.slot.card;
  if (card == nullptr || item.slot.skill != nullptr) return false;
  // Tested first, so a hero card is a Hero even where is_character() also holds.
  if (dynamic_cast<const MatchCard_Hero*>(card) != nullptr) {
    kind = Kind::Hero;
  } else if (card->is_character()) {
    kind = Kind::Character;
  } else if (card->is_spell()) {
    kind = Kind::Spell;
  } else if (card->is_building()) {
    kind = Kind::Construct;
  } else {
    return false;  // an upgrade card acts by itself: nothing to hold up
  }
  return true;
}

bool UICardDeck_Item_Selected::shown() const { return item_ != nullptr && gameObject()->activeSelf(); }

void UICardDeck_Item_Selected::Setup(UICardDeck_Item& covered) {
  if (copy == nullptr) return;
  // Moving straight from one slot to another skips Hide, so the old slot is uncovered here.
  if (item_ != nullptr && item_ != &covered) item_->SetCovered(false);
  item_ = &covered;
  selected_items_[static_cast<size_t>(kind)] = &covered;
  copy->slot = covered.slot;
  copy->deck_index = covered.deck_index;
  copy->tower_slot = covered.tower_slot;
  // Drawn afresh for this card at once, then every frame with the hand.
  copy->Prepare();
  if (txt_name != nullptr) {
    txt_name->set_text(covered.slot.card != nullptr ? covered.slot.card->name() : std::string());
    // An empty slot has no name to show: its plate hides.
    if (engine::Transform* plate = txt_name->transform().parent())
      plate->gameObject()->SetActive(covered.slot.card != nullptr || covered.slot.skill != nullptr);
  }
  Vector3f at = covered.transform().localPosition();
  // Local to the parent, so both parents must share one frame. A slot at y -100 puts the copy at
  // -64.
  at.y += kLift;
  transform().SetLocalPosition(at);
  transform().SetLocalScale({kScale, kScale, 1.0f});
  gameObject()->SetActive(true);
  covered.SetCovered(true);
  copy->Refresh();
}

void UICardDeck_Item_Selected::Follow() {
  if (!shown() || copy == nullptr) return;
  // Only the card is taken over; skill, deck index and tower slot stay as Setup left them.
  copy->slot.card = item_->slot.card;
}

void UICardDeck_Item_Selected::Hide() {
  gameObject()->SetActive(false);
  if (item_ == nullptr) return;
  item_->SetCovered(false);
  item_ = nullptr;
  if (copy != nullptr) copy->slot = {};
}
