/*
 * Ranks two hero rows for the battle tab's strip by a chain of tie-breaks, where the first
 * difference decides. Early-access heroes lead, then owned ones, then bookmarked cards, then the
 * lower unlock league, sort index and id. Both lookups walk lists that the tab fills beforehand.
 */
#include "ui/screens/lobby/battletab/UIMain_Battle.h"

#include <algorithm>

#include "refdata/actors/RefActor.h"
#include "userdata/cards/CardItem.h"

namespace {

int Order(bool a_first, bool b_first) { return a_first == b_first ? 0 : (a_first ? -1 : 1); }
int Lower(int a, int b) { return a < b ? -1 : (a > b ? 1 : 0); }

}  // namespace

const CardItem* UIMain_Battle::CompareHero::CardOf(int id) const {
  for (const auto& card : user_card_item) {
    if (card != nullptr && card->ref_id == id) return card.get();
  }
  return nullptr;
}

bool UIMain_Battle::CompareHero::EarlyAccess(int id) const {
  return std::find(list_earlyaccess_hero.begin(), list_earlyaccess_hero.end(), id) != list_earlyaccess_hero.end();
}

// Negative puts `a` first. Of two owned heroes without a bookmark, unlock leagues 3 and 5 give -1
// before sort index is read. Only equal ids give 0.
int UIMain_Battle::CompareHero::Compare(const RefActor& a, const RefActor& b) const {
  if (a.id == b.id) return 0;
  if (int early = Order(EarlyAccess(a.id), EarlyAccess(b.id)); early != 0) return early;
  const CardItem* card_a = CardOf(a.id);
  const CardItem* card_b = CardOf(b.id);
  if (int owned = Order(card_a != nullptr, card_b != nullptr); owned != 0) return owned;
  if (card_a != nullptr && card_b != nullptr) {
    if (int marked = Order(card_a->book_mark, card_b->book_mark); marked != 0) return marked;
  }
  if (int league = Lower(a.unlock_league_ref_id, b.unlock_league_ref_id); league != 0) return league;
  if (int sort = Lower(a.sort_index(), b.sort_index()); sort != 0) return sort;
  return Lower(a.id, b.id);
}

