#include "ui/framework/widgets/card/UICard.h"

#include "userdata/cards/CardItem.h"

void UICard::Setup(std::shared_ptr<CardItem> card, bool bForLeagueInfo) {
  card_ = std::move(card);
  for_league_info_ = bForLeagueInfo;
  league_refreshes_ = 0;
}

// A card the player lacks is shown through a display item still in its
// created state; one from the collection has been seen or marked new.
void UICard::UpdateState() { greyed_ = card_ == nullptr || card_->card_state == CardItem::kCreated; }

void UICard::RefreshLeagueState(bool locked) {
  league_locked_ = locked;
  ++league_refreshes_;
}
