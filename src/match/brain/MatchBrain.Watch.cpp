// The member's statistics and the watcher of its deck.

#include "match/brain/MatchBrain.h"
#include "match/session/MatchManager.h"
#include "refdata/constants/GameConstMatch.h"

// The watcher gets the bare deck pointer, so this belongs after setupDeck, which creates the deck.
// The brain keeps ownership.
void MatchBrain::initDeckWatcher() { _deck_watcher.Init(_card_deck.get()); }

// The recorders pass their arguments straight on to _statistics, which Reset ties to this brain
// through Setup.
void MatchBrain::AddStatistics_Damage(IntFloat value, const BaseActor* giver, const BaseActor* receiver) {
  _statistics.AddDamage(value, giver, receiver);
}

void MatchBrain::AddStatistics_Defence(IntFloat value, const BaseActor* giver, const BaseActor* receiver) {
  _statistics.AddDefence(value, giver, receiver);
}

void MatchBrain::AddStatistics_BuffDamage(IntFloat value, const BaseActor* giver, const BaseActor* receiver) {
  _statistics.AddBuffDamage(value, giver, receiver);
}

void MatchBrain::AddStatistics_BuffDefence(IntFloat value, const BaseActor* giver, const BaseActor* receiver) {
  _statistics.AddBuffDefence(value, giver, receiver);
}

void MatchBrain::AddStatistics_HealAmount(IntFloat value, const BaseActor* giver, const BaseActor* receiver) {
  const MatchManager* match = MatchManager::instance();
  // The match type is read at every call, so a heal reported while no match exists is dropped as
  // well. The other recorders have no such condition.
  if (match == nullptr || match->match_type() != GameConst::MatchType::team_3v3) return;
  _statistics.AddHealAmount(value, giver, receiver);
}

void MatchBrain::AddStatistics_KillHero(const BaseActor* giver, const BaseActor* receiver) {
  _statistics.AddKillHero(giver, receiver);
}
