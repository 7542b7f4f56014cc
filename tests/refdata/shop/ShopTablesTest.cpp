// Shop items, shop configuration, store products, VIP pieces, lucky-spin
// boards and the price curve of finishing a wait.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "refdata/constants/ConstServices.h"
#include "refdata/RefLinkError.h"
#include "refdata/shop/RefPurchaseInfo.h"
#include "refdata/events/RefRouletteBoardByWeight.h"
#include "refdata/shop/RefShop.h"
#include "refdata/shop/RefShopConfig.h"
#include "refdata/shop/RefTime2Cash.h"
#include "refdata/shop/RefVIPPackage.h"
#include "refdata/RefTablesFixture.h"

namespace {

using reftest::LoadFresh;

// Loads small shop tables through the shared fixture and checks the lookups and links built on
// them, apart from the first test, which needs a bare RefShop and no table. The tables live in the
// static RefDataManager, so a test starts from a fresh load or an explicit Clear. Pointers handed
// back by lookups refer to loaded rows, and a lookup that matches nothing gives null, zero or an
// empty list depending on the table.
TEST(ShopTablesTest, CrownPackageStepIsTheTensDigit) {
  // 3125 has tens digit 2, the higher digits are ignored, and an id below 10 gives 0.
  for (auto [id, step] : {std::pair{3125, 2}, {3105, 0}, {7, 0}, {99, 9}}) {
    RefShop shop;
    shop.id = id;
    EXPECT_EQ(shop.crown_package_step(), step) << id;
  }
}

TEST(ShopTablesTest, SubItemsJoinTheirParentInTableOrder) {
  // Parent id 0 marks an item of its own. Row 12 stands before row 11 to show that table order
  // counts, not id order. An item without sub-items has no list at all rather than an empty one,
  // so has_value must be asked first.
  LoadFresh({{"RefShop", R"({"c":["id","parent_id","type"],"r":[[10,0,3],[12,10,3],[11,10,3],[20,0,3],[21,0,1]]})"}});
  const RefShop* parent = RefDataManager::GetRefData<RefShop>(10);
  ASSERT_TRUE(parent->sub_item_list.has_value());
  ASSERT_EQ(parent->sub_item_list->size(), 2u);
  EXPECT_EQ((*parent->sub_item_list)[0]->id, 12);
  EXPECT_EQ((*parent->sub_item_list)[1]->id, 11);
  EXPECT_FALSE(RefDataManager::GetRefData<RefShop>(11)->sub_item_list.has_value());
  EXPECT_FALSE(RefDataManager::GetRefData<RefShop>(20)->sub_item_list.has_value());

  // Four rows have type 3, and the first in the table, 10, is returned. With an id given, both
  // must match: 20 exists but has type 3, so type 1 finds nothing.
  EXPECT_EQ(RefShop::GetRefShopFromType(3)->id, 10);
  EXPECT_EQ(RefShop::GetRefShopFromType_ID(3, 20)->id, 20);
  EXPECT_EQ(RefShop::GetRefShopFromType_ID(1, 20), nullptr);
  EXPECT_EQ(RefShop::GetRefShopFromType(8), nullptr);

  // Linking the same rows again does not repeat them.
  RefDataManager::PostLink();
  EXPECT_EQ(parent->sub_item_list->size(), 2u);
}

TEST(ShopTablesTest, ASubItemOfAMissingParentFailsTheLoad) {
  RefDataManager::Clear();
  EXPECT_THROW(reftest::LoadTables({{"RefShop", R"({"c":["id","parent_id"],"r":[[11,10]]})"}}), RefLinkError);
  // The failed load leaves no shop rows behind.
  EXPECT_FALSE(RefDataManager::ContainsRefData<RefShop>());
}

TEST(ShopTablesTest, ShopConfigValuesAndTheConstantTableHook) {
  LoadFresh({{"RefShopConfig", R"({"c":["id","value"],"r":[[100,7],[101,25]]})"}});
  EXPECT_EQ(RefShopConfig::GetIntValue(100), 7);
  EXPECT_FLOAT_EQ(RefShopConfig::GetValue(101), 25.0f);
  // Fixed point in ten-thousandths: 7 * 10000 = 70000.
  EXPECT_EQ(RefShopConfig::GetValueIntFloat(100).value, 70000);
  EXPECT_EQ(ConstServices::shop_config_int(101), 25);
  engine::LogCapture log;
  EXPECT_EQ(RefShopConfig::GetIntValue(102), 0);
  EXPECT_TRUE(reftest::HasWarning(log, "can't find shop config : 102"));
  ConstServices::Reset();
}

// Points (0.5, cost 10, base 0) and (1.0, cost 20, base 10).
const RefDataTableText kCurve = {"RefTime2Cash",
                                 R"({"c":["key","minute","cost","base_cost"],"r":[[1,0.5,10,0],[2,1.0,20,10]]})"};

TEST(ShopTablesTest, WaitPriceRisesLinearlyWithinEachSegment) {
  LoadFresh({kCurve});
  struct Case {
    double ratio;
    int32_t price;
  };
  // A ratio on a point is the top of the segment it ends (no 0/0).
  for (const Case& c : {Case{0.25, 5}, Case{0.75, 20}, Case{1.7, 30}, Case{1.0, 30}, Case{0.5, 10}, Case{0.0, 0},
                        Case{0.51, 11}}) {
    // The price is the segment's base plus its cost times the part covered: 0.75 is halfway from
    // 0.5 to 1.0, so 10 + 20 * 0.5 = 20. Fractions round up: 0.51 gives 10 + 20 * 0.02 = 10.4,
    // charged as 11. Past the last point the price stays at 10 + 20 = 30.
    EXPECT_EQ(RefTime2Cash::CalcCost(c.ratio), c.price) << c.ratio;
  }
  // An integer argument picks another overload than the 0.0 above, and here even 0 costs 1. The
  // type of a literal therefore changes the price.
  EXPECT_EQ(RefTime2Cash::CalcCost(0), 1);
  EXPECT_EQ(RefTime2Cash::CalcCost(600), 1);
}

TEST(ShopTablesTest, WaitPriceOfACurveEndingBelowTheRatioIsItsLastPoint) {
  LoadFresh({{"RefTime2Cash", R"({"c":["key","minute","cost","base_cost"],"r":[[1,0.5,10,0]]})"}});
  EXPECT_EQ(RefTime2Cash::CalcCost(0.9), 10);
  RefDataManager::Clear();
  // With no curve loaded the price is 0 instead of a failure.
  EXPECT_EQ(RefTime2Cash::CalcCost(0.9), 0);
}

TEST(ShopTablesTest, PurchaseInfoMatchesTypeIdAndPlatform) {
  LoadFresh({{"RefPurchaseInfo", R"({"c":["id","platform","purchase_key","product_type","product_ref_id"],
                                     "r":[[1,"apple","a.ruby",1,101],[2,"google","g.ruby",1,101],
                                          [3,"google","g.pack",2,4],[4,"apple","a.only",3,9],
                                          [5,"google","",1,102]]})"}});
  // Row 1 has the same type and product but the other platform, so the search must go on to row 2.
  EXPECT_EQ(RefPurchaseInfo::GetPurchaseInfo(1, 101, "google")->id, 2);
  EXPECT_EQ(RefPurchaseInfo::GetPurchaseInfo(3, 9, "google"), nullptr);
  EXPECT_EQ(RefPurchaseInfo::GetPurchaseInfo("g.pack")->id, 3);
  EXPECT_EQ(RefPurchaseInfo::GetPurchaseInfo("missing"), nullptr);
  EXPECT_EQ(RefPurchaseInfo::GetPurchaseInfo(""), nullptr);  // row 5 has no purchase key
  // This lookup ignores the product id: rows 2 and 5 both fit, and the first one wins.
  EXPECT_EQ(RefPurchaseInfo::GetPurchaseInfo_CheckType(1, "google")->id, 2);
  EXPECT_EQ(RefPurchaseInfo::GetPurchaseInfo_CheckType(3, "google"), nullptr);
}

TEST(ShopTablesTest, VipPiecesHoldTheirItemsAndBoardsAreFoundByRouletteAndId) {
  LoadFresh({{"RefVIPPackagePiece", R"({"c":["id"],"r":[[1],[2],[3]]})"},
             {"RefVIPPackagePieceItem", R"({"c":["key","id"],"r":[[1,1],[2,2],[3,1]]})"},
             {"RefRouletteBoardByWeight", R"({"c":["key","roulette_id","board_id"],"r":[[1,1,1],[2,1,2],[3,2,2]]})"}});
  std::vector<int32_t> keys;
  // The id column of an item names its piece, while key is the item's own number, so piece 1 holds
  // items 1 and 3. Piece 3 has none and gives an empty list.
  for (const auto* item : RefDataManager::GetRefData<RefVIPPackagePiece>(1)->list_piece_item()) {
    keys.push_back(item->key);
  }
  EXPECT_EQ(keys, (std::vector<int32_t>{1, 3}));
  EXPECT_TRUE(RefDataManager::GetRefData<RefVIPPackagePiece>(3)->list_piece_item().empty());
  EXPECT_EQ(RefVIPPackagePieceItem::getItems(2).size(), 1u);
  EXPECT_EQ(RefRouletteBoardByWeight::getBoard(2, 2)->key, 3);
  EXPECT_EQ(RefRouletteBoardByWeight::getBoard(2, 1), nullptr);
}

}  // namespace
