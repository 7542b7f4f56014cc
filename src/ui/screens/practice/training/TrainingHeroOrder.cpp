/*
 * Orders heroes by trying one rule after another until one separates the pair. Both comparators
 * end in ByLeagueIndexId, whose last key is the id, so two different heroes never tie and a sort
 * gives the same order each time.
 */
#include "ui/screens/practice/training/TrainingHeroOrder.h"

#include <algorithm>

#include "refdata/actors/RefActor.h"
#include "userdata/cards/CardItem.h"

namespace {

// -1 when a goes first, 1 when b does, 0 when the rule does not separate them.
int Prefer(bool a, bool b) { return a == b ? 0 : (a ? -1 : 1); }

bool ByLeagueIndexId(const RefActor* a, const RefActor* b) {
  if (a->unlock_league_ref_id != b->unlock_league_ref_id) return a->unlock_league_ref_id < b->unlock_league_ref_id;
  if (a->sort_index() != b->sort_index()) return a->sort_index() < b->sort_index();
  return a->id < b->id;
}

}  // namespace

// The card belongs to _user_card_item, so the pointer is good only while that list keeps it.
const CardItem* CompareHero::Owned(int32_t ref_id) const {
  for (const auto& card : _user_card_item) {
    if (card != nullptr && card->ref_id == ref_id) return card.get();
  }
  return nullptr;
}

bool CompareHero::operator()(const RefActor* a, const RefActor* b) const {
  // A sort needs a hero never to go before itself.
  if (a->id == b->id) return false;
  const auto early = [this](int32_t id) { return std::find(early_access.begin(), early_access.end(), id) != early_access.end(); };
  if (const int rule = Prefer(early(a->id), early(b->id)); rule != 0) return rule < 0;
  const CardItem* card_a = Owned(a->id);
  const CardItem* card_b = Owned(b->id);
  if (const int rule = Prefer(card_a != nullptr, card_b != nullptr); rule != 0) return rule < 0;
  // After the ownership rule either both are owned or neither is, and only owned heroes have a
  // bookmark to compare.
  if (card_a != nullptr && card_b != nullptr) {
    if (const int rule = Prefer(card_a->book_mark, card_b->book_mark); rule != 0) return rule < 0;
  }
  return ByLeagueIndexId(a, b);
}

bool CompareOpponentHero::operator()(const RefActor* a, const RefActor* b) const {
  if (a->id == b->id) return false;
  return ByLeagueIndexId(a, b);
}
