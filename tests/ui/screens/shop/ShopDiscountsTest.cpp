// The discount tables behind every discounted price: rates by discount id
// and payment type, the unlock card's combined factor, the cards on a
// new-card discount with the ones shown and watched, and their order.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "foundation/pools/ListCache.h"
#include "refdata/RefTablesFixture.h"
#include "ui/screens/shop/level/ShopDiscounts.h"
#include "userdata/shop/PremiumShopData.h"

namespace {

struct Row {
  int32_t id;
  int32_t target = 0;
  float gold = 0;
  float cash = 0;
  int64_t end_ms = 0;
};

UserShop Shop(const std::vector<Row>& rows) {
  UserShop shop;
  for (const Row& r : rows) {
    auto entry = std::make_shared<CommonDiscountInfo>();
    entry->discount_id = r.id;
    entry->discount_target = r.target;
    entry->gold_discount_rate = r.gold;
    entry->cash_discount_rate = r.cash;
    entry->discount_end_remain_tick = r.end_ms;
    shop.list_common_discount_info.push_back(entry);
  }
  return shop;
}

std::vector<int> NewCards(const ShopDiscounts& discounts) {
  std::vector<int>* list = discounts.GetListNewCardActorID();
  std::vector<int> copy = *list;
  ListCache<int>::Push(list);
  return copy;
}

constexpr int32_t kGold = ShopDiscounts::kGold;
constexpr int32_t kCash = ShopDiscounts::kCash;

TEST(ShopDiscounts, RatesByIdAndPaymentTypeWithTheFirstEntryOfAnIdDeciding) {
  ShopDiscounts d;
  const UserShop shop = Shop({{1, 0, 0.2f, 0.129f}, {1, 0, 0.5f, 0.5f}, {3, 0, 0.0f, 0.3f}});
  d.Apply(&shop);
  struct Case {
    int32_t id, payment;
    float rate;
    int percent;
  };
  for (const Case& c : std::vector<Case>{{1, kCash, 0.129f, 12},  // the later id-1 entry is not read
                                         {1, kGold, 0.2f, 20},
                                         {1, 50, 0.0f, 0},  // a payment type without a discount
                                         {3, kGold, 0.0f, 0},
                                         {7, kCash, 0.0f, 0}}) {  // an id the record lacks
    SCOPED_TRACE(testing::Message() << c.id << "/" << c.payment);
    EXPECT_FLOAT_EQ(d.GetDiscountRateOriGinalValue(c.id, c.payment), c.rate);
    EXPECT_FLOAT_EQ(d.GetDiscountRate(c.id, c.payment), 1.0f - c.rate);
    EXPECT_EQ(d.GetDiscountRateForUI(c.id, c.payment), c.percent);
  }
  d.Apply(nullptr);  // no record: no discount at all
  EXPECT_FLOAT_EQ(d.GetDiscountRate(1, kCash), 1.0f);
}

TEST(ShopDiscounts, AnUnlockCardTakesItsOwnNewCardRateOnTopOfTheDailyDiscount) {
  ShopDiscounts d;
  const UserShop shop = Shop({{2, 0, 0.1f, 0.1f}, {11, 30, 0.2f, 0.2f, 60'000}, {11, 31, 0.5f, 0.5f, 60'000}});
  d.Apply(&shop);
  EXPECT_FLOAT_EQ(d.GetUnlockCard_Discount_Rate(30, kCash), 0.72f);
  // Its own rate, not the first new-card entry's (which would give 0.72).
  EXPECT_FLOAT_EQ(d.GetUnlockCard_Discount_Rate(31, kCash), 0.45f);
  EXPECT_FLOAT_EQ(d.GetUnlockCard_Discount_Rate(12, kCash), 0.9f);
  EXPECT_FLOAT_EQ(d.GetUnlockCard_Discount_Rate(30, 50), 1.0f);
  EXPECT_EQ(d.GetDiscountRateActorForUI(31, kGold), 50);
  EXPECT_EQ(d.GetDiscountRateActorForUI(12, kGold), 0);
  EXPECT_EQ(d.GetDiscountInfo(12), nullptr);
}

TEST(ShopDiscounts, TheCardsEndingLastAreShownAndTheOneEndingFirstIsWatched) {
  reftest::LoadFresh({{"RefActor", R"({"c":["id","type","tier","rarity"],"r":[[30,1,2,3],[31,1,3,4],[12,1,2,2]]})"}});
  ShopDiscounts d;
  const UserShop shop = Shop({{11, 30, 0, 0.2f, 90'000},
                              {11, 31, 0, 0.2f, 90'000},
                              {11, 12, 0, 0.2f, 30'000},
                              {11, 0, 0, 0.2f, 90'000},    // no card: not a new-card discount
                              {11, 13, 0, 0.2f, 0},        // ended
                              {11, 30, 0, 0.9f, 120'000}});  // a second entry for one card is ignored
  EXPECT_TRUE(d.Apply(&shop));
  EXPECT_EQ(NewCards(d), (std::vector<int>{31, 30}));  // the higher rarity first
  ASSERT_NE(d.renew_check_info(), nullptr);
  EXPECT_EQ(d.renew_check_info()->discount_target, 12);
  EXPECT_EQ(d.ui_use_info()->discount_target, 30);  // of two equal ends, the earlier entry
  EXPECT_FLOAT_EQ(d.GetUnlockCard_Discount_Rate(30, kCash), 0.8f);
  EXPECT_FALSE(d.CheckNewCardDiscount(13));
  EXPECT_TRUE(d.CheckDiscountActorRarity(2));
  EXPECT_FALSE(d.CheckDiscountActorRarity(1));
  // The same cards again announce nothing; one more does.
  EXPECT_FALSE(d.Apply(&shop));
  const UserShop more = Shop({{11, 30, 0, 0.2f, 90'000}, {11, 31, 0, 0.2f, 90'000}, {11, 12, 0, 0.2f, 30'000},
                              {11, 13, 0, 0.2f, 30'000}});
  EXPECT_TRUE(d.Apply(&more));
  const UserShop none = Shop({{2, 0, 0.1f, 0.1f}});
  d.Apply(&none);
  EXPECT_TRUE(NewCards(d).empty());
  EXPECT_EQ(d.renew_check_info(), nullptr);
  EXPECT_FALSE(d.CheckDiscountActorBuy());
}

TEST(ShopDiscounts, NewCardsSortByRarityThenTierUnlessRandomThenTypeAndId) {
  reftest::LoadFresh({{"RefActor", R"({"c":["id","type","tier","rarity"],
      "r":[[1,2,2,3],[2,2,1,3],[3,100,1,3],[4,100,5,3],[5,1,3,3],[6,1,3,5]]})"}});
  struct Case {
    int x, y, order;
  };
  for (const Case& c : std::vector<Case>{{6, 1, -1},    // rarity 5 before 3
                                         {2, 1, -1},    // tier 1 before 2
                                         {5, 1, 1},     // the lower tier wins over the lower type
                                         {3, 4, -1},    // random cards: no tier, type equal, lower id
                                         {5, 3, -1},    // a random card: by type, 1 before 100
                                         {1, 1, 0},
                                         {1, 99, 0}}) {  // a card without its row: equal
    SCOPED_TRACE(testing::Message() << c.x << " vs " << c.y);
    const int got = ShopDiscounts::CompareNewCard(c.x, c.y);
    EXPECT_EQ(got < 0 ? -1 : (got > 0 ? 1 : 0), c.order);
  }
}

}  // namespace
