// The package list over the sample server: the season-package model and
// whether season packages are offered, the badge forced once a season, the
// crown list, the free claim of a season product with replies missing
// parts, and the list's side of a purchase.

#include "ui/screens/shop/ShopPopupsFixture.h"

#include "engine/ui/RectTransform.h"

#include "engine/animation/Animator.h"
#include "ui/screens/shop/page/UICashShop_SpecialPackageSlot.h"
#include "ui/screens/shop/page/UICashshop_MultiPackageSlot.h"

namespace shoptest {
namespace {

class ShopPackageListTest : public ShopPopupsTest {
 protected:
  // Group 1 sells two products limited to 1 and 2, one bought; group 2 one
  // product; group 3 three products under a group limit of 1, reached.
  void SeasonRecords() {
    Sync("/user/shop/season/package/group", kGroupColumns, {{1, 0, 0}, {2, 0, 0}, {3, 1, 1}});
    Sync("/user/shop/season/package/product", kProductColumns,
         {{1, 101, 1, 1}, {1, 102, 0, 2}, {2, 201, 0, 1}, {3, 301, 1, 1}, {3, 302, 0, 1}, {3, 303, 0, 1}});
    list->InitUserData();
  }
  void Crown(int status) {
    Sync("/user/shop/crownpackage", {"status", "step_seq", "package_end_remain_tick", "package_product_ref_id"},
         {{status, 1, 3600 * 1000, json::array({3110, 3120, 3130})}});
  }
};

TEST_F(ShopPackageListTest, SeasonPackagesCountTheirGroupOrTheirProductsAndTellTheirKind) {
  SeasonRecords();
  const auto& packages = list->dic_season_package();
  ASSERT_EQ(packages.size(), 3u);
  EXPECT_EQ(packages.at(1).max_purchase_count, 3);  // 1 + 2 under no group limit
  EXPECT_EQ(packages.at(1).current_purchase_count, 1);
  EXPECT_EQ(packages.at(3).max_purchase_count, 1);  // the group's own limit
  EXPECT_EQ(packages.at(3).current_purchase_count, 1);
  EXPECT_FALSE(packages.at(3).IsActivePackage_Season());
  EXPECT_TRUE(list->show_season_package());
  EXPECT_FALSE(list->CheckGroupPackage(201)) << "a one-product package";
  EXPECT_TRUE(list->CheckGroupPackage(302)) << "a three-product package";
  EXPECT_FALSE(list->CheckGroupPackage(999));
  // The crown on sale hides the seasons, except on a review server.
  Crown(1);
  list->InitUserData();
  EXPECT_FALSE(list->show_season_package());
  EXPECT_TRUE(ShopHooks::Get().is_group_package(302));
}

TEST_F(ShopPackageListTest, TheFirstCheckOfANewShopSeasonForcesTheBadgeOnce) {
  LocalPref::setBool(Const::PrefID_Season_Package_Active, false);
  SeasonRecords();
  list->RefreshUserSeasonPackage();
  list->RefreshUserSeasonPackage();
  EXPECT_EQ(Runs("UIMenu_Button_Shop.ForcePackageBadge"), 1);
  // A season that has run out stores the flag off for the next one.
  UserDataManager::instance().SetRemainTick(UserDataManager::kShop, 0);
  UserDataManager::instance().NextSeasonTimeRenew(UserDataManager::kShop);
  list->RefreshUserSeasonPackage();
  EXPECT_FALSE(list->show_season_package());
  EXPECT_FALSE(LocalPref::getBool(Const::PrefID_Season_Package_Active, true));
}

TEST_F(ShopPackageListTest, TheSeasonEntryOpensTheListOfPackagesWithItsSlotKinds) {
  SeasonRecords();
  OpenShop();
  shop->OnBtnPackgeList(1);
  Frames(3);
  ASSERT_TRUE(list->gameObject()->activeSelf());
  EXPECT_EQ(list->show_type(), UIPackageList::ShowType::Season_Package);
  const auto& slots = list->items(UIPackageList::ShowType::Season_Package);
  ASSERT_EQ(slots.size(), 3u);
  EXPECT_EQ(slots[0]->gameObject()->name(), "MultiSlot") << "two products";
  EXPECT_EQ(slots[1]->gameObject()->name(), "PackageSlot") << "one product";
  // The multi-product slot shows and sells every product, a cell each.
  const auto* multi = dynamic_cast<const UICashshop_MultiPackageSlot*>(slots[0]);
  ASSERT_NE(multi, nullptr);
  EXPECT_EQ(multi->ProductCells().size(), 2u);
  EXPECT_NE(ui.TextOf("UIPackageList/Panel/RemainTime"), "");
  ui.Screenshot("package_list_season");
  // The time running out closes it (not on a review server).
  UserDataManager::instance().SetRemainTick(UserDataManager::kShop, 1000);
  UserDataManager::instance().NextSeasonTimeRenew(UserDataManager::kShop);
  RunUntil([&] { return !list->gameObject()->activeSelf(); }, std::chrono::milliseconds(2500));
  EXPECT_FALSE(list->gameObject()->activeSelf());
  EXPECT_EQ(list->show_type(), UIPackageList::ShowType::Default);
}

// A multi-product season package bought up to its limit slides out; one
// with purchases left is rebuilt in place.
TEST_F(ShopPackageListTest, ASeasonPackageBoughtUpToItsLimitSlidesOutOfTheList) {
  SeasonRecords();
  OpenShop();
  ASSERT_TRUE(list->Show(UIPackageList::ShowType::Season_Package));
  Frames(3);
  UICashShop_Item* bought = list->items(UIPackageList::ShowType::Season_Package).at(0);
  list->set_buy_package_product(bought);
  list->PackageBuyMove();
  Frames(3);
  EXPECT_EQ(bought->transform().localScale().x, 1.0f) << "two of three left: rebuilt in place";
  Sync("/user/shop/season/package/product", kProductColumns, {{1, 101, 1, 1}, {1, 102, 2, 2}});
  list->set_buy_package_product(bought);
  list->PackageBuyMove();
  RunUntil([&] { return bought->transform().localScale().x == 0.0f; }, std::chrono::seconds(3));
  EXPECT_EQ(bought->transform().localScale().x, 0.0f) << "none left: slid out, then collapsing";
}

TEST_F(ShopPackageListTest, AnEntryWhoseSaleEndedOpensNothingAndKeepsTheShop) {
  OpenShop();  // no season package, no crown record
  shop->OnBtnPackgeList(1);
  shop->OnBtnPackgeList(0);
  Frames(3);
  EXPECT_FALSE(list->gameObject()->activeSelf());
  EXPECT_TRUE(shop->gameObject()->activeSelf());
}

TEST_F(ShopPackageListTest, ACrownPurchaseSlidesTheStepOutThenTheNextPlaysItsActivation) {
  Crown(1);
  list->InitUserData();
  list->Show(UIPackageList::ShowType::Crown_Package);
  Frames(3);
  ASSERT_TRUE(list->gameObject()->activeSelf());
  const auto& slots = list->items(UIPackageList::ShowType::Crown_Package);
  ASSERT_EQ(slots.size(), list->list_crown_package().size());
  ASSERT_GE(slots.size(), 2u);
  ui.Screenshot("package_list_crown_steps");
  auto* next = list->product_slot();
  ASSERT_NE(next, nullptr);
  auto* animator = next->gameObject()->AddComponent<engine::Animator>();
  animator->set_hasController(true);
  list->set_buy_package_product(slots[0]);
  list->PackageBuyMove();
  RunUntil([&] { return slots[0]->transform().localScale().x == 0.0f; }, std::chrono::seconds(3));
  EXPECT_EQ(slots[0]->transform().localScale().x, 0.0f) << "slid out, then collapsing";
  RunUntil([&] { return !animator->calls().empty(); }, std::chrono::seconds(5));
  ASSERT_FALSE(animator->calls().empty());
  EXPECT_EQ(animator->calls().back().id, engine::NameHash("pk_activate"));
  // Should its event never come, the list is rebuilt and the lock comes down anyway.
  RunUntil([] { return false; }, std::chrono::milliseconds(static_cast<int>(UIPackageList::kActivateWaitSeconds * 1000) + 500));
  EXPECT_FALSE(UIScreenLock::instance()->gameObject()->activeSelf());
}

TEST_F(ShopPackageListTest, AFreeClaimAppliesItsSyncAndReleasesTheLockWhateverItsReplyLacks) {
  SeasonRecords();
  const json bought = SyncAt("/user/shop/season/package/group", kGroupColumns, {{2, 1, 0}});
  const json reward = {{"c", {"reward_data_set"}}, {"r", {{nullptr}}}};
  struct Case {
    const char* name;
    json reply;
    bool synced;
    bool popup;
  };
  const std::vector<Case> cases = {
      {"no common_output", {{"sync_data", bought}}, true, false},
      {"common_output not a table", {{"sync_data", bought}, {"common_output", 7}}, true, false},
      {"failed", {{"result", 0}, {"msg", "no"}}, false, false},
      {"result as text", {{"result", "1"}, {"sync_data", bought}}, false, false},
      {"complete", {{"sync_data", bought}, {"common_output", reward.dump()}}, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Sync("/user/shop/season/package/group", kGroupColumns, {{2, 0, 0}});
    game.SetReply(MessageID::SeasonPackageFree, Reply(c.reply));
    int called = 0;
    const size_t before = OpenPopups().size();
    list->CallFreeSeasonPackage(201, [&](UIPopup*, std::shared_ptr<RewardDataSetForClient>) { ++called; });
    Await(MessageID::SeasonPackageFree, Sent(MessageID::SeasonPackageFree));
    const auto& groups = UserDataManager::instance().premium_shop_manager().ShopSeasonPackageGroup();
    EXPECT_EQ(groups.at(2)->purchase_count, c.synced ? 1 : 0);
    EXPECT_FALSE(UIScreenLock::instance()->gameObject()->activeSelf() && !c.popup);
    EXPECT_EQ(called, c.popup ? 1 : 0);
    EXPECT_EQ(OpenPopups().size(), before + (c.popup ? 1 : 0));
    if (c.popup) Confirm();
  }
  EXPECT_EQ(Str(*Last(MessageID::SeasonPackageFree), "product_id"), "");  // sent as a number
  EXPECT_EQ(Last(MessageID::SeasonPackageFree)->getLong("product_id"), 201);
}

// On a screen narrower than 0.56 of its height the popup is shorter; a
// wider one keeps the scene's heights.
TEST_F(ShopPackageListTest, ANarrowScreenGetsTheShortFrameAndBody) {
  const float pivot = list->rt_pivot->size().y;
  const float body = list->rt_root->size().y;
  engine.screen() = {1080, 1920};  // 0.5625
  list->InitUserData();
  EXPECT_FLOAT_EQ(list->rt_pivot->size().y, pivot);
  EXPECT_FLOAT_EQ(list->rt_root->size().y, body);
  engine.screen() = {1080, 2340};
  list->InitUserData();
  EXPECT_FLOAT_EQ(list->rt_pivot->size().y, UIPackageList::kNarrowPivotHeight);
  EXPECT_FLOAT_EQ(list->rt_root->size().y, UIPackageList::kNarrowRootHeight);
}

}  // namespace
}  // namespace shoptest
