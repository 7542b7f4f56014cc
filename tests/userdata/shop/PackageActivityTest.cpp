// Which package offers the shop shows: begun, under their purchase limit,
// more than a second left; the beginner package on a review server; the
// crown-package rows by the player's crown step. On a frozen clock, so that
// "one second left" is exactly that.

#include <gtest/gtest.h>

#include <string>

#include "refdata/RefDataManager.h"
#include "refdata/RefTablesFixture.h"
#include "refdata/shop/RefShop.h"
#include "userdata/LoginReplyFixture.h"
#include "userdata/SyncTestTree.h"
#include "userdata/UserDataManager.h"
#include "userdata/shop/PackageDataExtention.h"
#include "userdata/shop/PackageDataManager.h"
#include "userdata/shop/PremiumShopData.h"

namespace {

using namespace PackageDataExtention;

// Package records are built with times relative to now and handed to the IsActivePackage checks,
// which also consult the reference tables and the global UserDataManager. The fixture swaps in
// this constant clock, loads the purchase limits and creates a new user data instance, in that
// order. Since now never moves, a remaining time of 1000 ms stays exactly one second and the
// boundary can be tested to the millisecond.
Util::DateTime Frozen() { return Util::DateTime{} + std::chrono::hours(24 * 365 * 50); }

class PackageActivity : public ::testing::Test {
 protected:
  void SetUp() override {
    previous_ = Util::SetUtcClock(&Frozen);
    // League 7 allows two purchases and group 31 one; group 30 has a limit of 0, and league 8 is
    // left without a row on purpose.
    reftest::LoadFresh({{"RefLeaguePackage", R"({"c":["league_ref_id","purchase_limit"],"r":[[7,2]]})"},
                        {"RefScheduledPackageGroup", R"({"c":["id","purchase_limit"],"r":[[30,0],[31,1]]})"}});
    UserDataManager::DestroyInstance();
    UserDataManager::instance().Init();
  }
  // Undoes SetUp backwards: user data goes while the tables and the frozen clock are still in
  // place, and the previous clock returns last.
  void TearDown() override {
    UserDataManager::DestroyInstance();
    RefDataManager::Clear();
    Util::SetUtcClock(previous_);
  }
  // A begin above 0 means the sale has yet to start.
  static UserLeaguePackage League(int32_t league, int32_t bought, int64_t begin_ms, int64_t end_ms) {
    UserLeaguePackage p;
    p.league_ref_id = league;
    p.purchase_count = bought;
    p.remain_begin_tick = begin_ms;
    p.remain_end_tick = end_ms;
    // Called once the remaining times are set, as it works from them.
    p.UpdateRenewTime();
    return p;
  }
  static UserScheduledPackageGroup Group(int32_t id, int32_t bought, int64_t end_ms) {
    UserScheduledPackageGroup g;
    g.package_group_ref_id = id;
    g.purchase_count = bought;
    g.remain_end_tick = end_ms;
    g.UpdateRenewTime();
    return g;
  }
  static UserShopBeginnerPackage Beginner(int32_t status, int64_t end_ms) {
    UserShopBeginnerPackage b;
    b.status = status;
    b.package_end_remain_tick = end_ms;
    b.UpdateRenewTime();
    return b;
  }
  // Merges a crown record into the global shop data, where the check for crown rows looks up the
  // player's step.
  static void CrownStep(int32_t step) {
    auto shop = synctest::Node();
    synctest::Add(*shop, "crownpackage",
                  synctest::Node(R"({"c":["status","step_seq"],"r":[[0,)" + std::to_string(step) + "]]}"));
    UserDataManager::instance().premium_shop_manager().Update("/user/shop", *shop);
  }

 private:
  Util::UtcClock previous_ = nullptr;
};

TEST_F(PackageActivity, LeagueAndScheduledPackagesNeedTheirSaleBegunAPurchaseLeftAndMoreThanASecond) {
  struct Case {
    const char* what;
    UserLeaguePackage package;
    bool active;
  };
  // One purchase of two leaves room, two of two does not, and league 8 may be bought 50 times. At
  // the boundary, 1000 ms is too little and 1001 ms is enough.
  for (const Case& c : {Case{"on sale", League(7, 1, 0, 60000), true},
                        Case{"bought to its limit", League(7, 2, 0, 60000), false},
                        Case{"no row: no limit", League(8, 50, 0, 60000), true},
                        Case{"not begun", League(7, 0, 1000, 60000), false},
                        Case{"one second left", League(7, 0, 0, 1000), false},
                        Case{"just over a second", League(7, 0, 0, 1001), true}}) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(IsActivePackage_Leauge(c.package), c.active);
  }
  EXPECT_TRUE(IsActivePackage_Scheduled(Group(30, 99, 60000)));   // a limit of 0 limits nothing
  EXPECT_FALSE(IsActivePackage_Scheduled(Group(31, 1, 60000)));
  EXPECT_TRUE(IsActivePackage_Scheduled(Group(31, 0, 60000)));
  EXPECT_FALSE(IsActivePackage_Scheduled(Group(31, 0, 1000)));
}

TEST_F(PackageActivity, TheBeginnerPackageOnAReviewServerGoesByItsStatusAlone) {
  // Off a review server, status 1 is enough even with no time left, while status 0 depends on the
  // time: 1000 ms fails, 5000 ms passes.
  EXPECT_TRUE(IsActivePackage_Beginner(Beginner(1, 0)));
  EXPECT_FALSE(IsActivePackage_Beginner(Beginner(0, 1000)));
  EXPECT_TRUE(IsActivePackage_Beginner(Beginner(0, 5000)));
  UserDataManager::instance().SetUserData(*logintest::Pack(nlohmann::ordered_json::parse(R"({"server_config":1})")));
  // Without this the two checks below would run under the ordinary rule and mean something else.
  ASSERT_TRUE(UserDataManager::instance().IsReviewServer());
  // The same status with no time left is now active, and status 2 is not, despite a full minute
  // remaining.
  EXPECT_TRUE(IsActivePackage_Beginner(Beginner(0, 0)));
  EXPECT_FALSE(IsActivePackage_Beginner(Beginner(2, 60000)));
}

TEST_F(PackageActivity, CrownRowsShowUntilThePlayerReachesTheirStep) {
  RefShop crown;
  crown.id = 123;  // step 2
  crown.type = 3;
  // Has the same id as the crown row, so the type alone accounts for the different answers.
  RefShop gold;
  gold.id = 123;
  gold.type = 2;
  EXPECT_TRUE(IsActivePackage_RefShop(crown));  // no crown record: step 0
  // The row's step is 2: at step 1 it still shows, at 2 it is reached and hidden, and at 3 it
  // stays hidden. The gold row ignores the step throughout.
  for (const auto& [step, active] : {std::pair{1, true}, std::pair{2, false}, std::pair{3, false}}) {
    SCOPED_TRACE(step);
    CrownStep(step);
    EXPECT_EQ(IsActivePackage_RefShop(crown), active);
    EXPECT_TRUE(IsActivePackage_RefShop(gold));
  }
}

}  // namespace
