#pragma once
// A developer's match deck whose population limit does not follow the camps
// built: the start-up population plus fifty camps' worth, capped as usual.

#include "match/cards/MatchCardDeck.h"

class BattleTestMatchCardDeck : public MatchCardDeck {
 public:
  static constexpr int32_t kCampCount = 50;
  void CalcPopulationMax() override;
};
