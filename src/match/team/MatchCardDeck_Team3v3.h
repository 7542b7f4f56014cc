#pragma once
// The card deck of a team match member: the population limit is the
// team's value of the member's tier.

#include "match/cards/MatchCardDeck.h"

class MatchCardDeck_Team3v3 : public MatchCardDeck {
 public:
  void CalcPopulationMax() override;
};
