// The unlock board's card list: its order (checked both ways over a table
// of pairs), what a tab lists from the sample match's deck, the random
// card of a tier, and the bookmark list as stored on the device.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/battle/boards/UnlockCardList.h"
#include "ui/battle/boards/UnlockGauge.h"
#include "ui/battle/screen/BattleFixture.h"

namespace {

// Exercises the card comparison, the bookmark parser and the unlock gauge on plain values, then
// the list builder on a real match deck. The two small builders here make rows and entries in
// memory, so the ordering cases need no loaded tables. The list test keeps one list and one query
// and changes the query between builds, so each block inherits the fields set before it.
RefActor Row(int32_t id, int32_t type, int32_t rarity = 1, int32_t tier = 1) {
  RefActor r;
  r.id = id;
  r.type = type;
  r.rarity = rarity;
  r.tier = tier;
  r.attack_range = IntFloat(1);
  r.training_cost = 5;
  return r;
}

// first must sort ahead of second; why is printed when either direction fails.
struct Pair {
  const char* why;
  UnlockEntry first;
  UnlockEntry second;
};

// The entry keeps the address of row, so the row must outlive it; the static rows below do, a
// temporary would not.
UnlockEntry E(const RefActor& row, int32_t level = 1) { return {BattleCardItem(row.id, level, 0), nullptr, &row}; }

TEST(UnlockCardOrder, EachRuleOrdersAPairTheSameWayFromBothSides) {
  static const RefActor unit = Row(10, 2), unit2 = Row(11, 2), building = Row(20, 1), spell = Row(30, 4);
  static const RefActor artifact = Row(40, 6), artifact2 = Row(41, 6), rare = Row(12, 2, 3), random = Row(-11, 100);
  static RefActor air = Row(13, 2), melee = Row(14, 2), free_spell = Row(31, 4), free_spell_slow = Row(32, 4);
  static RefActor hero_low = Row(50, 3), hero_high = Row(51, 3), tier2 = Row(15, 2, 1, 2), fast = Row(33, 4);
  air.is_air_unit = true;
  melee.attack_range = IntFloat(0);
  free_spell.training_cost = 0;
  free_spell_slow.training_cost = 0;
  // Hit time counts in opposite directions: among free spells the longer one leads (id 32 before
  // 31), among paid ones the shorter (33 before 30). Both pairs run against id order, so the id
  // rule cannot pass them by accident.
  free_spell_slow.hit_time = IntFloat(2);
  fast.hit_time = IntFloat(-1);
  hero_low.unlock_league_ref_id = 1;
  hero_high.unlock_league_ref_id = 5;
  UnlockEntry marked = E(unit2);
  marked.book_mark = true;
  UnlockEntry early = E(unit);
  early.early_access = true;
  // The random card has level -1 here and still precedes a unit, so its rule has to outrank the
  // one that puts negative levels last. The first pair sets a bookmark above both.
  const std::vector<Pair> pairs = {
      {"bookmarked first", marked, E(random, -1)},
      {"random card first", E(random, -1), E(unit)},
      {"negative level last", E(unit), E(unit2, -1)},
      {"early access last", E(unit2), early},
      {"artifact last", E(spell), E(artifact)},
      {"building before unit", E(building), E(unit)},
      {"unit before spell", E(unit), E(spell)},
      {"lower rarity first", E(unit2), E(rare)},
      {"ground before air", E(unit2), E(air)},
      {"no range first", E(melee), E(unit)},
      {"lower league hero first", E(hero_low), E(hero_high)},
      {"free spell first", E(free_spell), E(spell)},
      {"slower free spell first", E(free_spell_slow), E(free_spell)},
      {"lower tier first", E(unit2), E(tier2)},
      {"quicker spell first", E(fast), E(spell)},
      {"lower id first", E(unit), E(unit2)},
      // Both artifacts pass the artifact test: the id decides, not the side.
      {"two artifacts by id", E(artifact), E(artifact2)},
  };
  for (const Pair& p : pairs) {
    // Negative means the first argument comes earlier. A comparison that looked at one side only
    // could pass this line and fail the next, and sorting with it would depend on the input order.
    EXPECT_LT(CompareCard(p.first, p.second), 0) << p.why;
    EXPECT_GT(CompareCard(p.second, p.first), 0) << p.why;
  }
  EXPECT_EQ(CompareCard(E(unit), E(unit)), 0);
}

TEST(UnlockCardOrder, BookmarksSkipEmptyAndMalformedEntries) {
  EXPECT_EQ(ParseBookmarks("12:400::-11"), (std::vector<int32_t>{12, 400, -11}));
  EXPECT_EQ(ParseBookmarks(""), std::vector<int32_t>{});
  // A piece must be a number as a whole, so x1 and 7a are dropped. 99999999999 is above the
  // int32_t maximum of 2147483647 and is dropped too, not clamped.
  EXPECT_EQ(ParseBookmarks(":x1:7a:99999999999:5:"), std::vector<int32_t>{5});
}

TEST(UnlockGaugeTest, ShortOfManaTheGaugeDropsAtOnceAndGrowsAtItsSpeed) {
  UnlockGauge gauge;
  EXPECT_FALSE(gauge.Refresh(3.0f, 6));
  // Mana over cost scales the full height: 3 / 6 * 50.1 = 25.05. Refresh returns true only once
  // the mana covers the cost.
  EXPECT_FLOAT_EQ(gauge.target(), 25.05f);
  EXPECT_FLOAT_EQ(gauge.Step(0.1f), 25.05f);  // down in one frame
  EXPECT_TRUE(gauge.Refresh(6.0f, 6));
  EXPECT_FLOAT_EQ(gauge.Step(0.1f), 28.05f);  // 30 per second up
  // Twenty steps could add 60, far more than the 22.05 left, so this also checks that the height
  // stops at the target.
  for (int i = 0; i < 20; ++i) gauge.Step(0.1f);
  EXPECT_FLOAT_EQ(gauge.height(), 50.1f);
  EXPECT_TRUE(gauge.Refresh(9.0f, 0));  // a free card: full, not a division by zero
  EXPECT_FLOAT_EQ(gauge.target(), 50.1f);
}

}  // namespace

namespace battle_test {
namespace {

class UnlockCardListTest : public BattleFixture {};

TEST_F(UnlockCardListTest, ATabListsItsTierOnceEachWithTheRandomCardFirst) {
  // A copy, so the cards added below leave the player's own deck alone.
  std::vector<BattleCardItem> deck = player().deck_list();
  deck.push_back(deck.front());  // a second copy of an early-access card
  deck.push_back(BattleCardItem(2, 1, 0));  // built in
  const int32_t early_id = deck.front().ref_id;
  UnlockCardList list;
  UnlockCardList::Query q;
  q.tab = 0;
  q.early_access = [&](int32_t id) { return id == early_id; };
  const auto& all = list.Build(deck, q);
  int copies = 0;
  for (const UnlockEntry& e : all) {
    ASSERT_NE(e.row, nullptr);
    EXPECT_NE(e.row->tier, 0);
    EXPECT_FALSE(e.item.is_builtin());
    copies += e.item.ref_id == early_id ? 1 : 0;
  }
  EXPECT_EQ(copies, 1);

  q.tab = 2;
  q.random_allowed = true;
  q.random_cost = 7;
  const auto& tier2 = list.Build(deck, q);
  ASSERT_FALSE(tier2.empty());
  EXPECT_EQ(tier2.front().item.ref_id, -11);
  EXPECT_EQ(tier2.front().row->unlock_cost, 7);
  EXPECT_EQ(tier2.front().row->icon, "icon_card_random");
  for (const UnlockEntry& e : tier2) EXPECT_EQ(e.row->tier, 2);
  // With a single entry the last card would be the random card itself, and the bookmark check
  // would prove nothing.
  if (tier2.size() > 1) {
    q.bookmarks = {tier2.back().item.ref_id};
    EXPECT_EQ(list.Build(deck, q).front().item.ref_id, q.bookmarks[0]);  // a bookmark beats the random card
  }
  // random_allowed and the bookmark are still set, so it is the tab alone that keeps the random
  // card out.
  q.tab = 0;
  for (const UnlockEntry& e : list.Build(deck, q)) EXPECT_GE(e.item.ref_id, 0);  // tab 0: no random card
  // Four cards to a row, rounded up: 10 cards need 3 rows, 8 fill exactly 2.
  EXPECT_EQ(UnlockCardList::RowCount(10), 3);
  EXPECT_EQ(UnlockCardList::RowCount(8), 2);
  EXPECT_EQ(UnlockCardList::RowCount(0), 0);
}

}  // namespace
}  // namespace battle_test
