// The battle tab's hero order, by a table of pairs: early access, then
// ownership, then the bookmark among owned heroes, then unlock league, sort
// index and id.

#include <gtest/gtest.h>

#include <memory>

#include "refdata/actors/RefActor.h"
#include "ui/screens/lobby/battletab/UIMain_Battle.h"
#include "userdata/cards/CardItem.h"

namespace {

// Only the three values the table varies are filled in; the rest of the row keeps its defaults.
RefActor Hero(int id, int league, int sort) {
  RefActor row;
  row.id = id;
  row.unlock_league_ref_id = league;
  row.set_sort_index(sort);
  return row;
}

std::shared_ptr<CardItem> Card(int id, bool marked) {
  auto card = std::make_shared<CardItem>();
  card->ref_id = id;
  card->book_mark = marked;
  return card;
}

TEST(CompareHeroTest, OrdersHeroesByEachRuleInTurn) {
  UIMain_Battle::CompareHero compare;
  compare.list_earlyaccess_hero = {10, 11};
  // 11, 20, 21, 22 and 23 are owned, while 10 is early access but unowned, so the pair 10 and 11
  // differs in ownership.
  compare.user_card_item = {Card(11, false), Card(20, true), Card(21, false), Card(22, true), Card(23, true)};
  struct Case {
    RefActor a, b;
    int expected;
    const char* why;
  };
  // -1 puts a first and 1 puts b first. The lower rules often point the other way: 10 has league 9
  // and sort 9 against 20's 1 and 1, yet wins on early access.
  const Case cases[] = {
      {Hero(5, 1, 1), Hero(5, 9, 9), 0, "the same hero"},
      {Hero(10, 9, 9), Hero(20, 1, 1), -1, "early access first"},
      {Hero(10, 1, 1), Hero(11, 2, 2), 1, "two early-access heroes: the owned one first"},
      {Hero(30, 1, 1), Hero(21, 5, 5), 1, "owned before unowned"},
      {Hero(21, 1, 1), Hero(20, 5, 5), 1, "bookmarked before not among owned"},
      {Hero(22, 3, 1), Hero(23, 2, 9), 1, "both bookmarked: the lower unlock league"},
      {Hero(31, 2, 4), Hero(32, 2, 3), 1, "the lower sort index"},
      {Hero(34, 2, 3), Hero(33, 2, 3), 1, "two unowned of one league and sort index: by id"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(compare.Compare(c.a, c.b), c.expected) << c.why;
    // Swapping the arguments must flip the sign, and the tie stays 0.
    EXPECT_EQ(compare.Compare(c.b, c.a), -c.expected) << c.why << " (reversed)";
  }
}

}  // namespace
