/*
 * Passes warming on to the base deck only when the owner is the challenge player's brain.
 */
#include "match/modes/challenge/MatchCardDeck_ChellengeMode.h"

#include "match/modes/challenge/MatchBrain_Chellenge_Player.h"

void MatchCardDeck_ChellengeMode::PrecacheActor(MatchCard& card) {
  if (dynamic_cast<MatchBrain_Chellenge_Player*>(owner()) != nullptr) MatchCardDeck::PrecacheActor(card);
}
