#pragma once
// The tutorial player's deck: its hero card is the tutorial's, and its
// population limit counts camps only (no tier bonus, no neutral camps).

#include "match/cards/MatchCardDeck.h"

class MatchCardDeck_Tutorial : public MatchCardDeck {
 public:
  void SetDeck(const std::vector<BattleCardItem>& deck_list) override;
  void CalcPopulationMax() override;
};
