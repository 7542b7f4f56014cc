#pragma once
// The battle-test deck: its population limit is the time table's row in
// force.

#include "match/cards/MatchCardDeck.h"

class MatchCardDeck_UnitTest : public MatchCardDeck {
 public:
  MatchCard* AddDeck(int32_t slot, const BattleCardItem& item, bool random) override {
    return MatchCardDeck::AddDeck(slot, item, random);
  }
  void CalcPopulationMax() override;
};
