// The card collection: merges that keep the client's badge state, the
// badge counts, and the card-pack timer and gacha table.

#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "refdata/actors/RefActorLevelConfig.h"
#include "refdata/RefTablesFixture.h"
#include "userdata/cards/CardItem.h"
#include "userdata/SyncTestTree.h"
#include "userdata/UserDataManager.h"

namespace {

using synctest::Add;
using synctest::Node;

// Gives each test a small actor table and a fresh card manager. The level limits are static and
// outlive a test, so the constructor saves them before overwriting them and the destructor puts
// them back.
class CardData : public ::testing::Test {
 protected:
  CardData() {
    // Actors: 1101 hero, 201 tier-2 unit, 301 tier 7 (no such entry), 401 spell at rarity 1.
    reftest::LoadFresh({{"RefActor", R"({"c":["id","type","tier","rarity"],
                                         "r":[[1101,3,1,0],[201,2,2,0],[301,2,7,0],[401,4,0,1]]})"},
                        {"RefActorUpgrade", R"({"c":["rarity","level","card_cost","gold_cost"],
                                                "r":[[0,2,5,100]]})"}});
    saved_start_ = RefActorLevelConfig::Card_Start_Level;
    saved_max_ = RefActorLevelConfig::Card_Max_Level;
    RefActorLevelConfig::Card_Start_Level = {1, 1, 1, 1, 1, 1};
    // With the limit at 3, a card of level 3 counts as fully grown in the level texts.
    RefActorLevelConfig::Card_Max_Level = 3;
  }
  ~CardData() override {
    RefActorLevelConfig::Card_Start_Level = saved_start_;
    RefActorLevelConfig::Card_Max_Level = saved_max_;
    UserDataManager::DestroyInstance();
    RefDataManager::Clear();
  }
  std::array<int32_t, 6> saved_start_{};
  int32_t saved_max_ = 0;
  CardManager cards_;
};

TEST_F(CardData, HeldCardsKeepTheirBadgeAndBookmark) {
  // This table has no card_state column, so the card gets the state of a new arrival. The next
  // table sends an explicit 0, which is kept as seen, and it leaves card 201 in place although it
  // doesn't carry it.
  cards_.Update("/user/card", *Node(R"({"c":["ref_id","level"],"r":[[201,1]]})"));
  cards_.Update("/user/card", *Node(R"({"c":["ref_id","level","card_state"],"r":[[1101,1,0]]})"));
  EXPECT_EQ(cards_.Find(201)->card_state, CardItem::kNew);  // a first arrival is new
  EXPECT_EQ(cards_.Find(1101)->card_state, CardItem::kSeen);

  std::shared_ptr<CardItem> held = cards_.Find(201);
  held->book_mark = true;
  held->card_state = CardItem::kSeen;
  int32_t revision = held->revision();
  // The row claims state 1, which is new, and no bookmark. Only the level may come through,
  // because badge and bookmark belong to the client once a card is held.
  cards_.Update("/user/card", *Node(R"({"c":["ref_id","level","card_state","book_mark"],"r":[[201,2,1,false]]})"));
  // The held object itself is updated, so pointers taken earlier stay current. The whole merge
  // counts as one revision.
  EXPECT_EQ(cards_.Find(201), held);
  EXPECT_EQ(held->level, 2);
  EXPECT_EQ(held->card_state, CardItem::kSeen);
  EXPECT_TRUE(held->book_mark);
  EXPECT_EQ(held->revision(), revision + 1);
}

TEST_F(CardData, KindsCostsAndLevelTexts) {
  struct Case {
    int32_t ref_id, level;
    bool hero, spell;
    int32_t gold, cards;
    const char* growth;
  };
  // Costs come from the row for the card's rarity and its next level. Card 1101 at level 1 finds
  // rarity 0, level 2, which is 100 gold and 5 cards. Card 201 is at the top level, 401 has rarity
  // 1 without any row, and 999 has no actor at all, so these three cost nothing. An unknown actor
  // is neither hero nor spell.
  for (const Case& c : {Case{1101, 1, true, false, 100, 5, "Lv.1"}, Case{201, 3, false, false, 0, 0, "Max Lv"},
                        Case{401, 1, false, true, 0, 0, "Lv.1"}, Case{999, 1, false, false, 0, 0, "Lv.1"}}) {
    CardItem card(c.ref_id, c.level);
    EXPECT_EQ(card.is_hero(), c.hero) << c.ref_id;
    EXPECT_EQ(card.is_spell(), c.spell) << c.ref_id;
    EXPECT_EQ(card.upgrade_gold_cost(), c.gold) << c.ref_id;
    EXPECT_EQ(card.upgrade_card_cost(), c.cards) << c.ref_id;
    EXPECT_EQ(card.str_growth_level(), c.growth) << c.ref_id;
  }
}

TEST_F(CardData, SummaryCountsByEntryAndTotals) {
  EXPECT_TRUE(cards_.card_list().empty());
  // 1101: hero, upgradable with 5 cards; 201: new, no row for its next
  // level (free); 301: the same at tier 7, counted in the totals only.
  cards_.Update("/user/card", *Node(R"({"c":["ref_id","level","count","card_state"],
                                        "r":[[1101,1,5,0],[201,2,0,1],[301,2,0,1]]})"));
  CardSummery summary;
  engine::LogCapture log;
  // The second argument is the gold at hand. Exactly 100 still pays for the hero's upgrade, as do
  // exactly 5 cards.
  summary.Update(cards_.card_list(), 100);
  // Heroes are counted in entry 0 whatever their tier, and other cards in the entry of their tier:
  // 1101 has tier 1 but lands in entry 0, and 201 lands in entry 2. Tier 7 has no entry among the
  // four, so 301 is logged and added only to the total, making 3.
  EXPECT_EQ(summary.upgradable_count(), (std::array<int32_t, 4>{1, 0, 1, 0}));
  EXPECT_EQ(summary.total_upgradable_count(), 3);
  EXPECT_EQ(summary.new_count(), (std::array<int32_t, 4>{0, 0, 1, 0}));
  EXPECT_EQ(summary.total_new_count(), 2);
  EXPECT_TRUE(reftest::HasWarning(log, "card tier out of range : ref_id[301] tier[7]"));
  summary.Update(cards_.card_list(), 99);  // the hero's upgrade is now too dear
  EXPECT_EQ(summary.total_upgradable_count(), 2);
  EXPECT_EQ(summary.revision(), 2);
}

TEST_F(CardData, CardPackAndGachaInOneWalk) {
  auto pack = Node(R"({"c":["free_gacha_remain_tick"],"r":[[-1000]]})");
  Add(*pack, "gacha", Node(R"({"c":["gacha_ref_id","card_pack_ref_id"],"r":[[1,50],[2,60]]})"));
  CardPackManager packs;
  packs.Update("/user/cardpack", *pack);
  // The pack's own row and the gacha table below it each raise the revision once.
  EXPECT_EQ(packs.revision(), 2);
  EXPECT_EQ(packs.dic_gacha().at(2)->card_pack_ref_id, 60);
  // A negative tick means the free draw came due in the past, here a second ago. The remaining
  // time is not cut off at zero, and the bounds leave 100 ms on either side.
  auto remain = packs.card_pack()->free_gacha_remain_time();
  EXPECT_LT(remain, std::chrono::milliseconds(-900));
  EXPECT_GT(remain, std::chrono::milliseconds(-1100));
}

TEST_F(CardData, ManagerCountsCardsAndTellsWhenOneIsAdded) {
  // Drops an instance that may be left from elsewhere, so the counters checked below start from
  // zero.
  UserDataManager::DestroyInstance();
  UserDataManager& m = UserDataManager::instance();
  auto root = Node();
  auto user = Add(*root, "user", Node());
  Add(*user, "card", Node(R"({"c":["ref_id","level"],"r":[[201,1]]})"));
  m.SetUserData(MsgPackMessage());
  m.SyncData(root.get());
  EXPECT_EQ(m.card_summery().total_new_count(), 1);
  EXPECT_EQ(m.new_card_revision(), 1);
  EXPECT_EQ(m.revision(), 2);
  m.SyncData(root.get());  // the same card again: nothing added
  EXPECT_EQ(m.new_card_revision(), 1);
  // The repeated card still raises its own revision, while the counter for new cards stays at 1.
  // Code that waits for new cards must therefore watch the latter.
  EXPECT_EQ(m.FindCard(201)->revision(), 2);
}

}  // namespace
