#pragma once
// The card widget, as far as rows of cards need it until the collection
// screens bring the full one: it holds the card it shows and the look its
// set-up and state calls gave it.

#include <memory>

#include "engine/scene/Component.h"

struct CardItem;

class UICard : public engine::Component {
 public:
  void Setup(std::shared_ptr<CardItem> card, bool bForLeagueInfo);
  // The grey look of a card the player does not own.
  void UpdateState();
  // The bright grey look of a card that unlocks in a league above the
  // player's best.
  void RefreshLeagueState(bool locked);

  const std::shared_ptr<CardItem>& card() const { return card_; }
  bool forLeagueInfo() const { return for_league_info_; }
  bool greyed() const { return greyed_; }
  bool leagueLocked() const { return league_locked_; }
  int leagueRefreshes() const { return league_refreshes_; }

 private:
  std::shared_ptr<CardItem> card_;
  bool for_league_info_ = false;
  bool greyed_ = false;
  bool league_locked_ = false;
  int league_refreshes_ = 0;
};
