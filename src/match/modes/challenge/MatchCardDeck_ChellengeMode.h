#pragma once
// The card deck of both members of a challenge match: the single mode's
// (100 slots, population that never limits); only the player's cards are
// warmed, the opponent's many unit types are not.

#include "match/modes/single/MatchCardDeck_SingleMode.h"

class MatchCardDeck_ChellengeMode : public MatchCardDeck_SingleMode {
 public:
  void PrecacheActor(MatchCard& card) override;
};
