// Paying a price: gold short is offered for rubies at the shop's interpolated
// rate and the interrupted purchase then goes on once; rubies short open the
// way to the ruby shop.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "net/http/MsgPackMessage.h"
#include "refdata/RefTablesFixture.h"
#include "userdata/managers/purchases/PartialBuyItemManager_Client.h"
#include "userdata/managers/purchases/PartialBuyItem_Calc.h"

namespace {

// Type 2 rows are the gold products, listed here with the larger one first. Row 7, of type 101, is
// the product a purchase of missing gold is sent for.
constexpr const char* kShop = R"({"c":["id","type","amount","price"],
  "r":[[2,2,5000,40],[1,2,1000,10],[7,101,0,0]]})";

class PartialBuy : public ::testing::Test {
 protected:
  PartialBuy() {
    reftest::LoadFresh({{"RefShop", kShop}});
    // The wallet is read through this source at each check, so a test can change the member after
    // construction.
    buy.wallet_source = [this] { return wallet; };
    PartialBuyHooks hooks;
    // The popup's callbacks are kept instead of being run, so the test itself plays the player's
    // answer, and its moment, by calling confirm or other.
    hooks.spawn_partial_buy = [this](int64_t need, int32_t price, auto confirm, auto other) {
      offers.push_back({need, price});
      this->confirm = std::move(confirm);
      this->other = std::move(other);
    };
    hooks.spawn_unavailable = [this](auto) { ++unavailable; };
    hooks.spawn_not_enough_ruby = [this](auto other) {
      ++ruby_popups;
      this->other = std::move(other);
    };
    // The reply callback is kept too, so the test decides when the shop answers and with what
    // code.
    hooks.shop_buy_count = [this](int32_t type, int32_t id, int32_t count, auto done) {
      sent.push_back({type, id, count});
      this->done = std::move(done);
    };
    PartialBuyItemManager_Client::SetHooks(std::move(hooks));
  }
  ~PartialBuy() override {
    // The hooks are static and capture this fixture, so leaving them set would let a later call
    // reach a destroyed object.
    PartialBuyItemManager_Client::SetHooks({});
    RefDataManager::Clear();
  }
  PartialBuyItemManager_Client buy;
  PartialBuyItemManager_Client::Wallet wallet{1000, 100};
  std::vector<std::pair<int64_t, int32_t>> offers;
  std::vector<std::vector<int32_t>> sent;
  int unavailable = 0;
  int ruby_popups = 0;
  std::function<void()> confirm, other;
  std::function<void(const MsgPackMessage&)> done;
};

TEST_F(PartialBuy, TheRubyPriceFollowsTheShopsGoldProducts) {
  struct Case {
    int64_t gold;
    int32_t rubies;
  };
  // The rate is interpolated, not the price. 1,000 gold costs 0.010 rubies each and 5,000 costs
  // 0.008, so 3,000, halfway between, costs 0.009 each, or 27. Outside the products the nearest
  // rate holds: 500 gives 5 and 8,000 gives 64. A single gold still costs 1.
  for (const Case& c : std::vector<Case>{{1, 1}, {500, 5}, {1000, 10}, {3000, 27}, {5000, 40}, {8000, 64}}) {
    EXPECT_EQ(PartialBuyItem_Calc::CalcPriceRuby_Buy_Gold(c.gold), c.rubies) << c.gold;
  }
  reftest::LoadFresh({{"RefShop", R"({"c":["id","type","amount","price"],"r":[[1,2,1000,0],[7,101,0,0]]})"}});
  EXPECT_EQ(PartialBuyItem_Calc::CalcPriceRuby_Buy_Gold(500), -1);  // no priced gold product
}

TEST_F(PartialBuy, MissingGoldIsBoughtAndThePurchaseGoesOnOnce) {
  int purchases = 0;
  // Having exactly the price is enough. True leaves the callback unrun, since the caller can go on
  // by itself; the one purchase counted below comes from the reply.
  EXPECT_TRUE(buy.CheckPurchasePossible(10, 1000, [&] { ++purchases; }, nullptr));
  // Payment type 99 is not checked against the wallet, so even a huge price passes.
  EXPECT_TRUE(buy.CheckPurchasePossible(99, 1 << 30, nullptr, nullptr));
  EXPECT_FALSE(buy.CheckPurchasePossible(10, 4000, [&] { ++purchases; }, nullptr));
  ASSERT_EQ(offers.size(), 1u);
  EXPECT_EQ(offers[0], (std::pair<int64_t, int32_t>{3000, 27}));
  confirm();
  ASSERT_EQ(sent.size(), 1u);
  // The amount sent is the missing 4000 - 1000 = 3000 gold, for shop row 7.
  EXPECT_EQ(sent[0], (std::vector<int32_t>{19, 7, 3000}));
  // Despite the helper's name, a reply with code 1 is taken as success, so the waiting purchase
  // runs here.
  done(*MsgPackMessage::createFail(1, std::nullopt));
  EXPECT_EQ(purchases, 1);
  // A direct buy has no purchase waiting behind it. The earlier callback must have been dropped
  // after its one run, or it would run again here.
  buy.BuyPartialItem(7, 10);
  done(*MsgPackMessage::createFail(1, std::nullopt));
  EXPECT_EQ(purchases, 1);  // no new check: nothing pending
}

TEST_F(PartialBuy, AFailedPurchaseDropsThePendingOne) {
  int purchases = 0;
  buy.CheckPurchasePossible(10, 2000, [&] { ++purchases; }, nullptr);
  confirm();
  done(*MsgPackMessage::createFail(7, "refused"));
  // A later buy that succeeds must not bring back the purchase whose payment was refused, so the
  // count stays at 0.
  buy.BuyPartialItem(7, 10);
  done(*MsgPackMessage::createFail(1, std::nullopt));
  EXPECT_EQ(purchases, 0);
}

TEST_F(PartialBuy, RubiesShortOpenTheRubyPopupAndNoRunsTheOtherCallback) {
  int declined = 0;
  // The offer is still made with 20 rubies, as the ruby balance is compared only once the player
  // confirms.
  wallet.rubies = 20;
  buy.CheckPurchasePossible(10, 4000, nullptr, [&] { ++declined; });
  confirm();  // 27 rubies needed
  EXPECT_EQ(ruby_popups, 1);
  EXPECT_TRUE(sent.empty());
  // The ruby popup is given the declined callback as well, so turning it down ends the purchase
  // the same way as turning down the first offer.
  other();
  EXPECT_EQ(declined, 1);
}

TEST_F(PartialBuy, WithoutGoldProductsThePurchaseIsUnavailableAndNothingIsSent) {
  reftest::LoadFresh({{"RefShop", R"({"c":["id","type","amount","price"],"r":[[7,101,0,0]]})"}});
  // Without a type 2 row there is no rate to price the missing 3,000 gold, so the check answers
  // false and shows the unavailable popup in place of an offer.
  EXPECT_FALSE(buy.CheckPurchasePossible(10, 4000, nullptr, nullptr));
  EXPECT_EQ(unavailable, 1);
  EXPECT_TRUE(offers.empty());
  EXPECT_TRUE(sent.empty());
}

}  // namespace
