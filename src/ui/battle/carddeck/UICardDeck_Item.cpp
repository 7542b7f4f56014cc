#include "ui/battle/carddeck/UICardDeck_Item.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "match/brain/MatchBrain.h"
#include "match/cards/MatchCard.h"
#include "match/cards/MatchHeroSkill.h"
#include "match/session/MatchManager.h"
#include "refdata/actors/RefActor.h"

namespace {

// The mana a slot costs now: the card's training cost, the skill's mana.
int32_t CostOf(const BattleHand::Slot& slot) {
  if (slot.skill != nullptr) return slot.skill->mana();
  const RefActor* row = slot.card != nullptr ? slot.card->ref_card() : nullptr;
  return row != nullptr ? row->single_training_cost() : 0;
}

}  // namespace

void UICardDeck_Item::SetSelected(bool selected) {
  selected_ = selected;
  if (selected_mark != nullptr) selected_mark->SetActive(selected);
}

void UICardDeck_Item::ShowCard() {
  const RefActor* row = slot.card != nullptr ? slot.card->ref_card() : nullptr;
  if (icon != nullptr) {
    icon->gameObject()->SetActive(!empty());
    if (row != nullptr) icon->set_sprite(row->icon);
  }
}

void UICardDeck_Item::Refresh() {
  const void* now = slot.card != nullptr ? static_cast<const void*>(slot.card) : slot.skill;
  if (!shown_once_ || now != shown_) {
    shown_once_ = true;
    shown_ = now;
    ShowCard();
    shown_cost_ = -1;
  }
  const int32_t cost = CostOf(slot);
  if (cost != shown_cost_ && txt_cost != nullptr) {
    shown_cost_ = cost;
    txt_cost->gameObject()->SetActive(!empty());
    txt_cost->set_text(std::to_string(cost));
  }
  const MatchManager* match = MatchManager::instance();
  MatchBrain* player = match != nullptr ? match->player() : nullptr;
  bool available = !empty();
  if (available && slot.card != nullptr && player != nullptr) available = player->CanSpawnCard(slot.card, false);
  if (available && slot.skill != nullptr) available = slot.skill->CanUse();
  slot.interactable = !empty();
  if (available != shown_available_ && icon != nullptr) icon->set_color(available ? kAvailable : kRefused);
  shown_available_ = available;
}
