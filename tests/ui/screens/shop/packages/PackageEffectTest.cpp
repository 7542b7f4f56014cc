// The obtain effect of a package slot: the account bar's count-ups per
// cell or once per package, icons flown per cell, the card-pack reward
// presentation and the end routine, and the picture mid-flight.

#include "ui/screens/shop/packages/PackageFixture.h"

#include "ui/framework/widgets/WidgetSamples.h"

namespace packagetest {
namespace {

class PackageEffectTest : public PackageTest {
 protected:
  // A circular slot of these rewards, its effect started as a purchase
  // completion starts it (no popup: it is closed).
  UICashShop_SpecialPackageSlot* Bought(const std::vector<std::array<int, 3>>& rewards) {
    UICashShop_SpecialPackageSlot* slot = NewSlot();
    slot->Setup(*Circular(7, rewards));
    UICashShop::RunOnHost(slot->ShowPackageItemObtainEffect(nullptr, nullptr));
    return slot;
  }
  void RunFor(float seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 50); ++i) engine.Tick(0.02);
  }
};

TEST_F(PackageEffectTest, RubyAndGoldCountUpPerCellOrOnceForThePackage) {
  struct Case {
    const char* name;
    std::vector<std::array<int, 3>> rewards;
    std::vector<std::pair<int32_t, int32_t>> count_ups;
    std::vector<bool> released;
  };
  const std::vector<Case> cases = {
      {"one ruby, one gold", {{kRuby, 0, 100}, {kGold, 0, 12}}, {{kRuby, 20}, {kGold, 12}}, {}},
      {"two rubies", {{kRuby, 0, 100}, {kRuby, 0, 50}}, {{kRuby, 40}}, {}},
      {"neither", {{kCoin, 1, 5}, {kIcon, 1, 1}}, {}, {false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    count_ups.clear();
    account_locks.clear();
    UICashShop_SpecialPackageSlot* slot = Bought(c.rewards);
    RunFor(6.0f);
    EXPECT_EQ(count_ups, c.count_ups);
    EXPECT_EQ(account_locks, c.released);
    EXPECT_EQ(slot->flights().size(), c.rewards.size());
  }
}

TEST_F(PackageEffectTest, ACellFliesItsAmountOfIconsUpToTwentyAndTheEndRebuildsTheShop) {
  OpenShop();
  UICashShop_SpecialPackageSlot* slot = Bought({{kCoin, 1, 5}, {kCoin, 1, 30}});
  RunFor(5.0f);
  ASSERT_EQ(slot->flights().size(), 2u);
  EXPECT_EQ(slot->flights()[0].icons, 5);
  EXPECT_EQ(slot->flights()[1].icons, 20);
  EXPECT_EQ(menu_counts, (std::vector<int32_t>{5, 20}));
  EXPECT_FALSE(UIScreenLock::IsShown()) << "a circular purchase ends with the lock down";
}

TEST_F(PackageEffectTest, ACardPackEndsInTheRewardPresentationThenTheEndRoutine) {
  PackageHooks::Action end;
  int32_t shown_pack = 0;
  PackageHooks::Get().reward_root_show = [&](std::shared_ptr<RewardDataSetForClient>, int32_t pack, engine::Transform*,
                                             PackageHooks::Action done) {
    shown_pack = pack;
    end = std::move(done);
  };
  Bought({{kRuby, 0, 10}, {kPack, 5, 1}});
  RunFor(3.0f);
  EXPECT_EQ(shown_pack, 5);
  ASSERT_TRUE(end);
  EXPECT_TRUE(UIScreenLock::IsShown()) << "held while the pack opens";
  end();
  RunFor(0.2f);
  EXPECT_FALSE(UIScreenLock::IsShown());
}

// A crown or season purchase slides out of the package list only once the
// card-pack screen has closed and the bar is unlocked; a bar that never
// unlocks is released after a while.
TEST_F(PackageEffectTest, ACrownPurchaseWaitsForTheCardPackScreenAndTheBarBoundedly) {
  Crown(1);
  bool opening = true;
  bool locked = true;
  int moves = 0;
  PackageHooks& hooks = PackageHooks::Get();
  hooks.card_pack_screen_shown = [&] { return opening; };
  hooks.account_locked = [&] { return locked; };
  hooks.package_list_buy_move = [&] { ++moves; };
  hooks.account_lock_update = [&](bool on) { locked = on; };
  UICashShop_SpecialPackageSlot* slot = NewSlot();
  slot->SetupCrownPackage(*RefRows::Probe<RefShop>(111));
  slot->EndEvent();
  RunFor(1.0f);
  EXPECT_EQ(moves, 0);
  opening = false;
  RunFor(1.0f);
  EXPECT_EQ(moves, 0) << "the bar still counts";
  locked = false;
  RunFor(0.3f);
  EXPECT_EQ(moves, 1);

  opening = true;  // the screen never closes
  slot->EndEvent();
  RunFor(UICashShop_SpecialPackageSlot::kEndWaitSeconds * 1.5f);
  EXPECT_EQ(moves, 1);
  EXPECT_FALSE(UIScreenLock::IsShown());
  EXPECT_FALSE(locked);
}

TEST_F(PackageEffectTest, ScreenshotMidFlight) {
  engine::GameObject* bar = WidgetSamples::Panel("AccountRuby", ui_root, {380, 780}, {80, 80}, {1, 0.3f, 0.4f, 1})->gameObject();
  ShopHooks::Get().account_icon = [bar](int32_t) { return &bar->transform(); };
  LeaguePackages(json::array({{4, 0, -1000, -1000, 86'430'000, 0}}));  // ruby, card and gold
  OpenShop();
  ASSERT_FALSE(shop->list_special_package().empty());
  UICashShop_SpecialPackageSlot* slot = shop->list_special_package()[0];
  Frames(3);
  UICashShop::RunOnHost(slot->ShowPackageItemObtainEffect(nullptr, nullptr));
  RunFor(0.7f);
  EXPECT_GT(slot->flights()[0].icons, 4);
  EXPECT_TRUE(std::filesystem::exists(ui.Screenshot("package_obtain_mid_flight")));
}

}  // namespace
}  // namespace packagetest
