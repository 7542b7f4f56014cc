// The shop state: season products shared by two maps, forwarded subtrees
// (daily cards, scheduled packages), ruby bonuses and due times.

#include <gtest/gtest.h>

#include "userdata/shop/PackageDataManager.h"
#include "userdata/shop/PremiumShopData.h"
#include "userdata/SyncTestTree.h"

namespace {

using synctest::Add;
using synctest::Node;

// The shop is built on two other managers, and the tests feed every tree to the shop alone, then
// look in the other two for what it passed on.
class PremiumShop : public ::testing::Test {
 protected:
  PremiumShop() { shop_.Reset(); }
  // "/user/shop" with `build` adding its children.
  void Walk(const std::function<void(SyncData&)>& build, std::optional<std::string> own_table = std::nullopt) {
    auto node = Node(own_table);
    build(*node);
    shop_.Update("/user/shop", *node);
  }
  UserDailyCardShopManager daily_;
  PackageDataManager packages_;
  // Members are built in the order they are declared, so the daily card and package managers must
  // stay above the shop that takes them in its constructor.
  PremiumShopManager shop_{daily_, packages_};
};

TEST_F(PremiumShop, SeasonProductIsOneRecordInBothMaps) {
  auto products = [](const char* rows) {
    return [rows](SyncData& shop) {
      auto season = Add(shop, "season", Node());
      auto package = Add(*season, "package", Node());
      Add(*package, "product", Node(std::string(R"({"c":["group_id","product_id","purchase_count"],"r":)") + rows + "}"));
    };
  };
  Walk(products("[[3,1205,0]]"));
  // The flat map's key joins both ids, here 3 * 100000 + 1205 = 301205, while the other map nests
  // product under group. The reference points into the map, so it may be used only until
  // SeasonChange empties it.
  const auto& held = shop_.ShopSeasonPackageProduct().at(301205);
  EXPECT_EQ(shop_.ShopSeasonPackageProduct_by_group().at(3).at(1205), held);
  int32_t revision = held->revision();
  Walk(products("[[3,1205,1]]"));
  EXPECT_EQ(shop_.ShopSeasonPackageProduct_by_group().at(3).at(1205), held);
  EXPECT_EQ(held->purchase_count, 1);
  // One walk raises the revision by two, which fits one row update for each of the two maps that
  // hold the record. Code that watches the revision should look for a change, not for a step of
  // one.
  EXPECT_EQ(held->revision(), revision + 2);

  // Both maps have to be emptied together, or a product of the past season would still be found by
  // its group.
  shop_.SeasonChange();
  EXPECT_TRUE(shop_.ShopSeasonPackageProduct().empty());
  EXPECT_TRUE(shop_.ShopSeasonPackageProduct_by_group().empty());
}

TEST_F(PremiumShop, DailyCardSlotsAloneLeaveTheDailyRow) {
  // The dailycard node has a slot child but no table of its own, so the slots are filled while the
  // daily row stays null. Readers must therefore allow for slots without a row.
  Walk([](SyncData& shop) {
    auto daily = Add(shop, "dailycard", Node());
    Add(*daily, "slot", Node(R"({"c":["slot_id","card_ref_id"],"r":[[1,201],[2,202]]})"));
  });
  EXPECT_FALSE(daily_.ShopDailyCard());
  EXPECT_EQ(daily_.ShopDailyCardSlot().size(), 2u);

  Walk([](SyncData& shop) {
    auto daily = Add(shop, "dailycard", Node(R"({"c":["remain_next_event_tick"],"r":[[60000]]})"));
    Add(*daily, "slot", Node(R"({"c":["slot_id","sold_out"],"r":[[1,true]]})"));
  });
  ASSERT_TRUE(daily_.ShopDailyCard());
  // The tick is in milliseconds: 60000 gives a due time 60 s ahead. The bound of 50 s leaves room
  // for the time the test itself takes.
  EXPECT_GT(daily_.ShopDailyCard()->daily_slot_renew_time(), std::chrono::seconds(50));
  EXPECT_TRUE(daily_.ShopDailyCardSlot().at(1)->sold_out);
}

TEST_F(PremiumShop, ScheduledPackageGroupsReachThePackagesEitherWay) {
  // First the group table comes alone under a parent without a table, then together with the
  // parent's product table. The two tables count different things: product 9 is read through
  // GetScheduledBuyCount, group 5 through the map, and neither may hide the other.
  Walk([](SyncData& shop) {
    auto scheduled = Add(shop, "scheduledpackage", Node());
    Add(*scheduled, "group", Node(R"({"c":["package_group_ref_id","purchase_count"],"r":[[5,1]]})"));
  });
  EXPECT_EQ(packages_.ScheduledPackageMap().at(5)->purchase_count, 1);
  Walk([](SyncData& shop) {
    auto scheduled = Add(shop, "scheduledpackage", Node(R"({"c":["package_product_ref_id","purchase_count"],"r":[[9,2]]})"));
    Add(*scheduled, "group", Node(R"({"c":["package_group_ref_id","purchase_count"],"r":[[5,2]]})"));
  });
  EXPECT_EQ(packages_.GetScheduledBuyCount(9), 2);
  EXPECT_EQ(packages_.ScheduledPackageMap().at(5)->purchase_count, 2);
}

TEST_F(PremiumShop, ShopRowBonusesAndOffers) {
  Walk(
      [](SyncData& shop) {
        auto ruby = Add(shop, "ruby", Node());
        // The bonus is looked up by product id, not by slot: slot 2 carries product 77, so 77 is
        // found and 78 is not.
        Add(*ruby, "bonus", Node(R"({"c":["slot_id","product_id"],"r":[[1,0],[2,77]]})"));
        // A cell can hold a whole table, and a cell of that inner table can hold a list, so
        // item_info is read as records and reward_id as a vector.
        Add(shop, "circular", Node(R"({"c":["circular_id","remain_exhibition_tick","item_info"],
                                       "r":[[4,0,{"c":["price","reward_id"],"r":[["1.99",[5,6]]]}]]})"));
      },
      R"({"c":["shop_level","list_common_discount_info"],
          "r":[[3,{"c":["discount_id","discount_end_remain_tick"],"r":[[8,120000]]}]]})");
  EXPECT_TRUE(shop_.IsRubyItemBonus(77));
  EXPECT_FALSE(shop_.IsRubyItemBonus(78));
  ASSERT_EQ(shop_.PremiumShop()->list_common_discount_info.size(), 1u);
  EXPECT_GT(shop_.PremiumShop()->list_common_discount_info[0]->discount_end_remain_time(), std::chrono::seconds(110));
  const auto& offer = shop_.CircularShop().at(4);
  // A tick of 0 is due at the moment it is read, so by now the time left is zero or slightly
  // negative. It is not clamped at zero, hence the lower bound of one second past due.
  EXPECT_LE(offer->remain_end_time(), Util::Ticks::zero());
  EXPECT_GT(offer->remain_end_time(), -std::chrono::seconds(1));
  ASSERT_EQ(offer->item_info.size(), 1u);
  EXPECT_EQ(offer->item_info[0]->reward_id, (std::vector<int32_t>{5, 6}));
}

}  // namespace
