// The shop's package schedule on a frozen clock: valid packages (any time
// left counts), the order of the scheduled groups, when a cooled-down league
// package is offered again and which, and the new-package badge.

#include <gtest/gtest.h>

#include <chrono>
#include <memory>

#include "refdata/RefDataManager.h"
#include "refdata/RefTablesFixture.h"
#include "userdata/LoginReplyFixture.h"
#include "userdata/SyncTestTree.h"
#include "userdata/UserDataManager.h"
#include "userdata/shop/PackageDataManager.h"
#include "userdata/shop/PackageSchedule.h"

namespace {

using namespace PackageSchedule;
using std::chrono::minutes;

Util::DateTime Frozen() { return Util::DateTime{} + std::chrono::hours(24 * 365 * 50); }

class PackageScheduleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    previous_ = Util::SetUtcClock(&Frozen);
    reftest::LoadFresh({{"RefLeaguePackage", R"({"c":["league_ref_id","purchase_limit"],"r":[[7,2],[8,2],[9,2]]})"},
                        {"RefScheduledPackageGroup", R"({"c":["id","purchase_limit","view_sequence"],"r":[[40,0,2],[41,0,1],[43,0,3]]})"},
                        {"RefScheduledPackage", R"({"c":["product_ref_id","group_ref_id","min_require_league_ref_id"],
                                                     "r":[[1,40,0],[2,41,0],[3,41,0],[4,42,0],[5,43,5],[6,43,3]]})"},
                        {"RefLeague", R"({"c":["id"],"r":[[2],[3],[5]]})"},
                        {"RefCommonConfig", R"({"c":["name","id","value"],"r":[["id_champion_league",)" +
                                                std::to_string(Util::MakeHashCode("id_champion_league")) + ",9.0]]}"}});
    UserDataManager::DestroyInstance();
    UserDataManager::instance().Init();
  }
  void TearDown() override {
    UserDataManager::DestroyInstance();
    RefDataManager::Clear();
    Util::SetUtcClock(previous_);
  }
  static PackageDataManager& Packages() { return UserDataManager::instance().package_data_manager(); }
  // A league package sold once before, its sale ended `ended_ms` ago and its
  // cool-down over.
  static std::shared_ptr<UserLeaguePackage> Ended(int32_t league, int64_t ended_ms) {
    auto p = std::make_shared<UserLeaguePackage>();
    p->league_ref_id = league;
    p->remain_first_begin_tick = -10 * ended_ms - 1;
    p->remain_begin_tick = -2 * ended_ms - 1;
    p->remain_end_tick = -ended_ms;
    p->remain_cool_tick = -1;
    p->UpdateRenewTime();
    Packages().UpdateLeaguePackage(p);
    return p;
  }
  static std::shared_ptr<UserScheduledPackageGroup> Group(int32_t id) {
    auto g = std::make_shared<UserScheduledPackageGroup>();
    g->package_group_ref_id = id;
    g->remain_end_tick = 60000;
    g->UpdateRenewTime();
    Packages().UpdateScheduledPackageGroup(g);
    return g;
  }

 private:
  Util::UtcClock previous_ = nullptr;
};

TEST_F(PackageScheduleTest, AnyTimeLeftCountsAsValidAndAMissingRowDoesNot) {
  UserLeaguePackage now_ending;
  now_ending.league_ref_id = 7;
  now_ending.UpdateRenewTime();  // 0 s left
  EXPECT_TRUE(CheckUserLeaguePackage(now_ending));
  now_ending.league_ref_id = 70;  // no row
  EXPECT_FALSE(CheckUserLeaguePackage(now_ending));
  now_ending.league_ref_id = 7;
  now_ending.purchase_count = 2;
  EXPECT_FALSE(CheckUserLeaguePackage(now_ending));
  EXPECT_TRUE(CheckScheduledPackage(*Group(40)));
  EXPECT_FALSE(CheckScheduledPackage(*Group(42)));  // products but no group row
}

TEST_F(PackageScheduleTest, GroupsArePlacedByViewSequenceThenThoseWithoutARow) {
  Group(42);
  Group(40);
  Group(41);
  const std::vector<PlacedGroup> placed = GroupsToPlace();
  ASSERT_EQ(placed.size(), 3u);
  EXPECT_EQ(placed[0].group->package_group_ref_id, 41);
  EXPECT_EQ(placed[0].products, 2);
  EXPECT_EQ(placed[1].group->package_group_ref_id, 40);
  EXPECT_EQ(placed[2].group->package_group_ref_id, 42);
}

TEST_F(PackageScheduleTest, AGroupNeedsTheLeastLeagueItsProductsAskUnlessOnAReviewServer) {
  Group(43);  // products for leagues 5 and 3
  const auto League = [](int32_t id) {
    auto root = synctest::Node();
    auto user = synctest::Add(*root, "user", synctest::Node());
    synctest::Add(*user, "league", synctest::Node(R"({"c":["cur_league_ref_id"],"r":[[)" + std::to_string(id) + "]]}"));
    UserDataManager::instance().SyncData(root.get());
  };
  League(3);
  EXPECT_EQ(GroupsToPlace().size(), 1u);
  EXPECT_TRUE(CheckScheduledPackage(*Packages().ScheduledPackageMap().at(43)));
  League(2);
  EXPECT_TRUE(GroupsToPlace().empty());
  EXPECT_FALSE(CheckScheduledPackage(*Packages().ScheduledPackageMap().at(43)));
  UserDataManager::instance().SetUserData(*logintest::Pack(nlohmann::ordered_json::parse(R"({"server_config":1})")));
  Group(43);
  League(2);
  EXPECT_EQ(GroupsToPlace().size(), 1u);                                      // placed on a review server
  EXPECT_FALSE(CheckScheduledPackage(*Packages().ScheduledPackageMap().at(43)));  // the check has no such exception
}

TEST_F(PackageScheduleTest, AResaleWaitsTheDelayAfterTheLatestEndAndTakesTheEarliestEnded) {
  const Util::DateTime now = Frozen();
  Ended(7, 30 * 60000);  // ended 30 minutes ago
  EXPECT_GT(ResellStartTime(60, now), now);   // an hour after it: not yet
  EXPECT_LE(ResellStartTime(20, now), now);   // 20 minutes after it: due
  ASSERT_NE(PickResellPackage(now), nullptr);
  Ended(8, 50 * 60000);  // ended earlier still
  Ended(9, 10 * 60000);
  EXPECT_EQ(PickResellPackage(now)->league_ref_id, 8);
}

TEST_F(PackageScheduleTest, TheBadgeComesOnForMorePackagesAndAlwaysWhileNoLeaguePackageIsValid) {
  NewPackageBadge badge;
  // No league package: each check with two groups turns it on.
  EXPECT_TRUE(badge.Decide(0, 2, false, false));
  EXPECT_TRUE(badge.Decide(0, 2, false, false));
  badge.Login();
  EXPECT_TRUE(badge.Decide(1, 1, false, false));
  EXPECT_FALSE(badge.Decide(1, 1, false, false));
  EXPECT_TRUE(badge.Decide(1, 2, false, false));
  // The crown and the beginner package announce once per login.
  EXPECT_TRUE(badge.Decide(1, 2, true, false));
  EXPECT_FALSE(badge.Decide(1, 2, true, false));
  EXPECT_TRUE(badge.Decide(1, 2, false, true));
  EXPECT_FALSE(badge.Decide(1, 2, false, true));
}

}  // namespace
