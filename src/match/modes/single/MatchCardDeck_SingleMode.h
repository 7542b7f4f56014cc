#pragma once
// The card deck of both members of a single-mode match (and, unchanged, of
// a challenge match): 100 card slots, so every starting card has its own,
// and a population that never limits.

#include "match/cards/MatchCardDeck.h"

class MatchCardDeck_SingleMode : public MatchCardDeck {
 public:
  static constexpr size_t kModeSlotCount = 100;
  static constexpr int32_t kPopulationBase = 100000;
  static constexpr int32_t kPopulationCap = 1000000;

  // The hero from deck item 0, 100 empty slots, the built-in mine (3) and
  // camp (5) from the deck.
  void SetDeck(const std::vector<BattleCardItem>& deck_list) override;
  // 100000 + "population.camp" per camp, at most 1000000.
  void CalcPopulationMax() override;
};
