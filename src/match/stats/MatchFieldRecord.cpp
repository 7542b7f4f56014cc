/*
 * Counts the applied card plays, remembers which different cards they were, and turns refusals
 * into reasons and words. A spawn's numeric code becomes a Refusal in RefusalOfSpawn; that value
 * indexes plays_refused and picks the text in RefusalText.
 */
#include "match/stats/MatchFieldRecord.h"

#include "match/cards/MatchCard.h"

int32_t MatchFieldRecord::plays_refused_total() const {
  int32_t n = 0;
  for (int32_t count : plays_refused) n += count;
  return n;
}

// The play counts in any case, but its id is stored only the first time and while there is room:
// plays of 5, 7 and 5 give plays_applied 3 and card_kinds_played 2.
void MatchFieldRecord::Apply(int32_t ref_id) {
  ++plays_applied;
  if (Played(ref_id) || static_cast<size_t>(card_kinds_played) >= kCardKinds) return;
  cards_played[static_cast<size_t>(card_kinds_played++)] = ref_id;
}

// Searches only the filled front of the array, since unused slots hold 0 and would match an id of
// 0.
bool MatchFieldRecord::Played(int32_t ref_id) const {
  for (int32_t i = 0; i < card_kinds_played; ++i) {
    if (cards_played[static_cast<size_t>(i)] == ref_id) return true;
  }
  return false;
}

const char* MatchFieldRecord::RefusalText(Refusal why) {
  switch (why) {
    case Refusal::kPopulation: return "no room in the population";
    case Refusal::kMana: return "not enough mana";
    case Refusal::kBarracksLimit: return "barracks at their limit";
    case Refusal::kBuildersBusy: return "all builders busy";
    case Refusal::kPlace: return "the cells are taken or not the side's to build on";
    case Refusal::kOutsideField: return "outside the field";
    case Refusal::kNoCard: return "no such card";
    case Refusal::kHeroAlive: return "the hero is still alive";
    case Refusal::kCoolDown: return "the spell is cooling down";
    case Refusal::kNoActor: return "no actor for the card";
    case Refusal::kArtifact: return "an artifact comes on as it unlocks and is not played";
    case Refusal::kCount: break;
  }
  return "?";
}

// The codes of the applying side (MatchBrain.Spawn.cpp) mean different
// things for different kinds of card.
MatchFieldRecord::Refusal MatchFieldRecord::RefusalOfSpawn(int32_t actor_type, int32_t code) {
  switch (code) {
    case 1: return Refusal::kPopulation;
    case 2: return Refusal::kMana;
    case 3: return Refusal::kBarracksLimit;
    case 4: return Refusal::kBuildersBusy;
    case 5: return Refusal::kPlace;
    case 7: return actor_type == ActorType::Hero ? Refusal::kHeroAlive : Refusal::kMana;
    case 8: return actor_type == ActorType::Spell ? Refusal::kMana : Refusal::kPopulation;
    case 9: return Refusal::kCoolDown;
    case 10: return Refusal::kMana;
    case 11: return Refusal::kOutsideField;
    case 12: return Refusal::kNoActor;
    case 13: return Refusal::kArtifact;
    // Codes without a case, 0 and 6 among them, read as a missing card.
    default: return Refusal::kNoCard;
  }
}
