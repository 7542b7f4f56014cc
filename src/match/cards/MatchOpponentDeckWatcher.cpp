/*
 * Matches revealed ids against the watched deck and records them per slot and in a list of ids.
 * Init() ties the flags to the deck's slots by position, and the revision rises with each recorded
 * reveal.
 */
#include "match/cards/MatchOpponentDeckWatcher.h"

#include "match/cards/MatchCard.h"
#include "match/cards/MatchCardDeck.h"
#include "match/cards/MatchCard_Hero.h"
#include "refdata/actors/RefActor.h"

namespace {
// Gives 0 for a missing card or row, which the hero test excludes.
int32_t RealRefId(const MatchCard* card) {
  const RefActor* row = card != nullptr ? card->ref_real_card() : nullptr;
  return row != nullptr ? row->id : 0;
}
}  // namespace

void MatchOpponentDeckWatcher::Init(const MatchCardDeck* deck) {
  _revealed_hero = false;
  _opponent_deck = deck;
  _revealed.assign(deck != nullptr ? deck->cards().size() : 0, false);
  _revealed_ref_ids.clear();
  _revealed_ref_ids.reserve(_revealed.size());
}

void MatchOpponentDeckWatcher::ActorRevealed(int32_t ref_id) {
  if (_opponent_deck == nullptr || IsRevealed(ref_id)) return;
  const auto& cards = _opponent_deck->cards();
  // The second bound covers a deck that has grown since Init() sized the flags.
  for (size_t i = 0; i < cards.size() && i < _revealed.size(); ++i) {
    if (RealRefId(cards[i].get()) != ref_id) continue;
    _revealed[i] = true;
    _revealed_ref_ids.push_back(ref_id);
    ++_revision;
    break;
  }
  // The hero's id never joins the set: each reveal of the hero counts.
  if (ref_id != 0 && RealRefId(_opponent_deck->hero()) == ref_id) {
    _revealed_hero = true;
    ++_revision;
  }
}
