// A deck slot without a card: reachable once the slots before it hold
// cards (its frame in the player's tier; the tower slot at once, in its
// own frame), the casual mode's random-card button with its price on the
// even slots, or not reachable yet.

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "match/brain/MatchBrain.h"
#include "match/cards/MatchCardDeck.h"
#include "match/cards/MatchConfig.h"
#include "match/session/MatchManager.h"
#include "ui/battle/UIBattle.h"
#include "ui/battle/carddeck/HandMatch.h"
#include "ui/battle/carddeck/UICardDeck_Item.h"

bool UICardDeck_Item::CasualRandomMode() {
  const int32_t type = hand_match::Type();
  const UIBattle* battle = UIBattle::instance();
  return (type == hand_match::kCasual || type == hand_match::kPrivateCasual) && battle != nullptr && battle->casual_match_mode == 1;
}

void UICardDeck_Item::Prepare() {
  shown_once_ = false;
  empty_look_ = EmptyLook::None;
  update_lock = false;
  if (base_unlock_cost != nullptr) base_unlock_cost->SetActive(false);
  covered_ = false;
  flying_ = false;
  revealing_ = false;
  ShowContent();
}

void UICardDeck_Item::RefreshEmpty(const MatchBrain* player) {
  const MatchCardDeck* deck = player != nullptr ? player->card_deck() : nullptr;
  if (deck == nullptr) return;
  const int32_t type = hand_match::Type();
  // The tower slot needs no filled slots before it.
  const bool hidden = (deck_index > deck->occupied_deck_count() && !tower_slot) || type == hand_match::kSingle ||
                      (type == hand_match::kTeam && deck_index >= hand_match::kTeamDeckSlots);
  const EmptyLook before = empty_look_;
  // Once a random button, a slot stays one until it is set up again.
  if (hidden) {
    empty_look_ = EmptyLook::Hidden;
  } else if (empty_look_ != EmptyLook::Random) {
    empty_look_ = CasualRandomMode() && deck_index % 2 == 0 && !tower_slot ? EmptyLook::Random : EmptyLook::Reachable;
  }
  auto* face = gameObject()->GetComponent<engine::Image>();
  if (face != nullptr) {
    std::string sprite = "card_slot_locked";
    if (empty_look_ == EmptyLook::Random) sprite = "card_slot_random";
    if (empty_look_ == EmptyLook::Reachable)
      sprite = tower_slot ? std::string("card_slot_tower") : "card_slot_tier" + std::to_string(player->tier());
    face->set_sprite(sprite);
  }
  if (empty_look_ == EmptyLook::Random && before != EmptyLook::Random && base_unlock_cost != nullptr) {
    base_unlock_cost->SetActive(true);
    if (txt_unlock_cost != nullptr)
      txt_unlock_cost->set_text(std::to_string(MatchConfig::getRandomCardCost(hand_match::kCasual, deck_index, player->tier(), 0)));
  }
  // A slot coming within reach shows it.
  if (before == EmptyLook::Hidden && !hidden) ShowUnlockEffect();
}

void UICardDeck_Item::ShowUnlockEffect() {
  if (eff_unlock == nullptr || !gameObject()->activeInHierarchy()) return;
  eff_unlock->SetActive(true);
  unlock_effect_left_ = kEffectSeconds;
}
