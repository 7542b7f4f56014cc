// How many copies of a card may still be bought for the castle level: the
// copies held pay levels first, and buying stops once they reach past the
// castle or the last level.

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "refdata/RefTablesFixture.h"
#include "refdata/actors/RefActorLevelConfig.h"
#include "userdata/SyncTestTree.h"
#include "userdata/UserDataManager.h"
#include "userdata/cards/CardItem.h"
#include "userdata/managers/purchases/CardBuyManager.h"

namespace {

class CardBuy : public ::testing::Test {
 protected:
  CardBuy() {
    UserDataManager::DestroyInstance();
    UserDataManager::instance().Init();
    // 201 and 202 of rarity 1; 203 never sold; 204 no card; 205 of a
    // rarity without upgrades.
    reftest::LoadFresh({{"RefActor", R"({"c":["id","type","tier","rarity","unlock_league_ref_id"],
                           "r":[[201,2,1,1,0],[202,2,1,1,0],[203,2,1,1,99],[204,2,1,0,0],[205,2,1,2,0]]})"},
                        {"RefActorUpgrade", R"({"c":["rarity","level","card_cost","gold_cost"],
                           "r":[[1,2,2,0],[1,3,4,0],[1,4,10,0],[1,5,20,0]]})"}});
    saved_start_ = RefActorLevelConfig::Card_Start_Level;
    saved_max_ = RefActorLevelConfig::Card_Max_Level;
    saved_offset_ = RefActorLevelConfig::daily_pack_avaiable_castle_level_offset;
    RefActorLevelConfig::Card_Start_Level = {1, 1, 3, 1, 1, 1};
    RefActorLevelConfig::Card_Max_Level = 5;
    RefActorLevelConfig::daily_pack_avaiable_castle_level_offset = 1;
    buy.castle_level_source = [this] { return castle; };
  }
  ~CardBuy() override {
    RefActorLevelConfig::Card_Start_Level = saved_start_;
    RefActorLevelConfig::Card_Max_Level = saved_max_;
    RefActorLevelConfig::daily_pack_avaiable_castle_level_offset = saved_offset_;
    UserDataManager::DestroyInstance();
    RefDataManager::Clear();
  }
  void Held(const std::string& rows) {
    UserDataManager::instance().card_manager().Update(
        "/user/card", *synctest::Node(R"({"c":["ref_id","level","count"],"r":[)" + rows + "]}"));
  }
  CardBuyManager buy;
  int32_t castle = 4;
  std::array<int32_t, 6> saved_start_{};
  int32_t saved_max_ = 0;
  int32_t saved_offset_ = 0;
};

TEST_F(CardBuy, HeldCopiesPayLevelsAndTheRestUpToTheCastleIsBuyable) {
  Held("[201,1,7]");
  buy.Init();
  EXPECT_EQ(buy.GetBuyCardCount(201), 10 + 20 - 1);  // levels 2 and 3 paid, 4 and 5 bought
  EXPECT_TRUE(buy.CheckBuy(201));
  castle = 2;
  buy.RefreshInfoData();
  EXPECT_EQ(buy.GetBuyCardCount(201), -1);
  EXPECT_FALSE(buy.CheckBuy(201));
  int32_t limit = 0;
  EXPECT_FALSE(buy.GetCardMaxLevel(201, limit));
  EXPECT_EQ(limit, 3);
}

TEST_F(CardBuy, UnownedAboveTheCastleAndAtTheLastLevel) {
  castle = 2;
  Held("[201,4,20]");
  buy.Init();
  EXPECT_EQ(buy.GetBuyCardCount(205), 0);  // growth 3 above castle 2, and its rarity has no level 2
  EXPECT_EQ(buy.GetCardBuyInfo(205)->castle_limit_level, 0);
  castle = 5;
  buy.RefreshInfoData();
  EXPECT_EQ(buy.GetBuyCardCount(201), -1);  // the 20 copies pay level 5, the last
  int32_t limit = 0;
  EXPECT_TRUE(buy.GetCardMaxLevel(201, limit));
  EXPECT_EQ(limit, 5);
  EXPECT_TRUE(buy.GetCardMaxLevel(201));
}

TEST_F(CardBuy, ActorsNeverSoldHaveNoEntry) {
  buy.Init();
  for (int32_t id : {203, 204, 999}) {
    EXPECT_EQ(buy.GetCardBuyInfo(id), nullptr) << id;
    EXPECT_TRUE(buy.CheckBuy(id));
    EXPECT_EQ(buy.GetBuyCardCount(id), 0);
    int32_t limit = -1;
    EXPECT_FALSE(buy.GetCardMaxLevel(id, limit));
    EXPECT_EQ(limit, 0);
    EXPECT_FALSE(buy.GetCardMaxLevel(id));
  }
  EXPECT_EQ(buy.GetBuyCardCount(202), 2 + 4 + 10 + 20);  // unowned at level 1, castle 4: levels 2..5
}

}  // namespace
