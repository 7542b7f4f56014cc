// League standing, match rewards, hero win counts, milestones, the 3v3
// schedule and the package offers the league and shop forward.

#include <gtest/gtest.h>

#include "foundation/util/Util.h"
#include "refdata/RefTablesFixture.h"
#include "userdata/league/LeagueData.h"
#include "userdata/shop/PackageDataManager.h"
#include "userdata/SyncTestTree.h"
#include "userdata/UserDataManager.h"

namespace {

using synctest::Add;
using synctest::Node;

// Destroys the UserDataManager singleton both before and after a test, so that neither an instance
// left from elsewhere nor one made here carries season or league state across. The reference
// tables are cleared as well.
class LeagueData : public ::testing::Test {
 protected:
  LeagueData() { UserDataManager::DestroyInstance(); }
  ~LeagueData() override {
    UserDataManager::DestroyInstance();
    RefDataManager::Clear();
  }
  // Builds a table of a single row. The column names must come with their JSON quotes, which is
  // why callers pass raw strings.
  static std::shared_ptr<SyncData> Row(const std::string& columns, const std::string& row) {
    return Node("{\"c\":[" + columns + "],\"r\":[[" + row + "]]}");
  }
};

TEST_F(LeagueData, SeasonChangeOnlyAgainstAHeldRow) {
  UserDataManager& m = UserDataManager::instance();
  LeagueDataManager& league = m.league_data_manager();
  // The first row has nothing to be compared with and so must not count as a season change. The
  // same season sent again is no change either; only the step from sequence 1 to 2 is.
  league.Update("/user/league", *Row(R"("cur_season_year","cur_season_seq")", "2026,1"));
  EXPECT_FALSE(m.IsChangeSeason(UserDataManager::kLeague));
  league.Update("/user/league", *Row(R"("cur_season_year","cur_season_seq")", "2026,1"));
  EXPECT_FALSE(m.IsChangeSeason(UserDataManager::kLeague));
  league.Update("/user/league", *Row(R"("cur_season_year","cur_season_seq")", "2026,2"));
  EXPECT_TRUE(m.IsChangeSeason(UserDataManager::kLeague));
}

TEST_F(LeagueData, RankKeepsThePreviousOneAndPackagesAreForwarded) {
  // The league manager hands its package rows to this object, so it is declared first and outlives
  // the league.
  PackageDataManager packages;
  LeagueDataManager league(packages);
  league.Reset();
  auto node = Node();
  Add(*node, "rank", Row(R"("rank")", "120"));
  league.Update("/user/league", *node);
  auto second = Node();
  Add(*second, "rank", Row(R"("rank")", "95"));
  Add(*second, "package", Row(R"("league_ref_id","remain_first_begin_tick")", "7,5"));
  league.Update("/user/league", *second);
  EXPECT_EQ(league.rank()->rank, 95);
  // The rank held before the second table, 120, is kept as the previous one when 95 arrives.
  EXPECT_EQ(league.rank()->prev_rank(), 120);
  // The package came in under the league node but ends up in the package manager, keyed by its
  // league_ref_id. The size is asserted first because at(7) would throw on an empty map.
  ASSERT_EQ(packages.PackageMap().size(), 1u);
  EXPECT_EQ(packages.PackageMap().at(7)->remain_first_begin_tick, 5);
}

TEST_F(LeagueData, RewardKeyCountsFromItsFirstRow) {
  // The reward manager passes the log child of a match node on to this one, so it has to exist
  // first.
  MatchLogManager logs;
  MatchRewardManager rewards(logs);
  rewards.Reset();
  logs.Reset();
  auto match = Node();
  auto reward = Add(*match, "reward", Node());
  Add(*reward, "key", Row(R"("daily_charged_tick","next_reset_tick")", "10,1000"));
  rewards.Update("/user/match", *match);
  // The first row sets its own starting value, so the 10 already charged that day does not show as
  // a gain. The next row has 13 and gives 13 - 10 = 3.
  EXPECT_EQ(rewards.MatchRewardKey()->reward_charged_tick(), 0);
  std::shared_ptr<SyncData> again = Node();
  auto reward2 = Add(*again, "reward", Node());
  Add(*reward2, "key", Row(R"("daily_charged_tick","next_reset_tick")", "13,1000"));
  auto log = Add(*again, "log", Node());
  Add(*log, "hero", Node(R"({"c":["hero_id","match_type","wins"],"r":[[1101,2,4],[1102,1,7]]})"));
  rewards.Update("/user/match", *again);
  EXPECT_EQ(rewards.MatchRewardKey()->reward_charged_tick(), 3);
  // Moves the starting value up to 13, after which nothing counts as newly charged.
  rewards.MatchRewardKey()->UpdatePrevValue();
  EXPECT_EQ(rewards.MatchRewardKey()->reward_charged_tick(), 0);
  // The wins of hero 1101 have match type 2 and are left out; those of hero 1102 have type 1 and
  // count.
  EXPECT_EQ(logs.GetHeroWinCount(1101), 0);  // casual only
  EXPECT_EQ(logs.GetHeroWinCount(1102), 7);
}

TEST_F(LeagueData, RefillRatio) {
  // The config id is the hash of the setting's name, so it has to be worked out here. The value 15
  // is in minutes.
  reftest::LoadFresh({{"RefCommonConfig", "{\"c\":[\"id\",\"value\"],\"r\":[[" +
                                              std::to_string(Util::MakeHashCode("key_refill_min")) + ",15]]}"}});
  UserMatchReward reward;
  reward.refill_reward_remain_tick = 450000;
  reward.UpdateChargeTime();
  // 450000 ms is 7.5 of the 15 minutes, hence one half. The due time is fixed by UpdateChargeTime,
  // so the ratio shrinks as the test runs; the tolerance of 0.001 allows for 0.9 s.
  EXPECT_NEAR(reward.RemainChargeTimeRatio(), 0.5f, 0.001f);
  reward.refill_reward_remain_tick = -10;
  reward.UpdateChargeTime();
  // A refill already due gives exactly zero, not a negative ratio.
  EXPECT_EQ(reward.RemainChargeTimeRatio(), 0.0f);
}

TEST_F(LeagueData, MilestonesSkipEmptySlotsAndTheLaterOfAPointWins) {
  MilestoneManager milestones;
  auto node = Node();
  // Slot 1 has the point -1 and is skipped although it is marked complete. Point 100 comes twice,
  // and slot 3 with false overrides slot 2 with true. Point 300 has no slot and reads as not
  // complete.
  Add(*node, "league", Node(R"({"c":["slot_id","league_point","complete"],
                                "r":[[1,-1,true],[2,100,true],[3,100,false],[4,200,true]]})"));
  milestones.Update("/user/milestone", *node);
  EXPECT_FALSE(milestones.GetCompleteMilestone(-1));
  EXPECT_FALSE(milestones.GetCompleteMilestone(100));
  EXPECT_TRUE(milestones.GetCompleteMilestone(200));
  EXPECT_FALSE(milestones.GetCompleteMilestone(300));
}

TEST_F(LeagueData, ScheduleWithAndWithoutTheTeamMatch) {
  SharedDataManager shared;
  MatchScheduleManager schedule;
  // Without a fitting schedule the result is -1 and the list of times stays empty.
  EXPECT_EQ(schedule.UpdateSchedule(shared), -1);
  EXPECT_TRUE(schedule.list_match_remain_time().empty());
  auto row = std::make_shared<ClientMatchSchedule>();
  row->match_type = 12;
  row->next_refresh_remian_time_tick = 5000;
  row->array_next_schedule_remain_time_tick = {1000, 2000};
  // The schedule manager reads the row from the shared data, so the row must be put there before
  // the next UpdateSchedule. That call then returns the row's refresh tick.
  SharedDataManager::Update(shared.dic_client_match_schedule, {row});
  EXPECT_EQ(schedule.UpdateSchedule(shared), 5000);
  auto remain = schedule.GetMatchScheduleRemainTime();
  // Stops the test here if the size is wrong, as the next line indexes the second entry. The times
  // keep their order, and 100 ms of the 2000 are allowed for the run.
  ASSERT_EQ(remain.size(), 2u);
  EXPECT_GT(remain[1], std::chrono::milliseconds(1900));
}

TEST_F(LeagueData, LeaguePackageResale) {
  struct Case {
    int64_t first, begin, end, cool;
    bool resell;
  };
  // The values are milliseconds from now, negative for the past, and a first begin of 0 means the
  // package was never offered. A resale needs the window closed and a cooling time that has also
  // run out. In the third case the window closed 3 s ago and cooling ended 1 s ago. In the fourth
  // both ended together, so there was no cooling time. In the last, cooling has 1 s to go.
  for (const Case& c : {Case{0, -5000, -3000, -1000, false},      // never offered
                        Case{-5000, -5000, 3000, 6000, false},     // first sale still open
                        Case{-9000, -9000, -3000, -1000, true},    // first window over, cooled down
                        Case{-9000, -4000, -3000, -3000, false},   // no cooling time
                        Case{-9000, -4000, -3000, 1000, false}}) {  // still cooling
    UserLeaguePackage package;
    package.remain_first_begin_tick = c.first;
    package.remain_begin_tick = c.begin;
    package.remain_end_tick = c.end;
    package.remain_cool_tick = c.cool;
    package.UpdateRenewTime();
    // Every tick must be set before UpdateRenewTime, which turns them into the times this check
    // uses.
    EXPECT_EQ(package.IsValidResellProduct(), c.resell) << c.first << " " << c.begin << " " << c.end << " " << c.cool;
  }
}

TEST_F(LeagueData, ScheduledPackagesAndTheirGroupsInOneWalk) {
  PackageDataManager packages;
  auto node = Node(R"({"c":["package_product_ref_id","purchase_count"],"r":[[31,2]]})");
  Add(*node, "group", Node(R"({"c":["package_group_ref_id","remain_end_tick"],"r":[[5,60000]]})"));
  packages.Update("/user/shop/scheduledpackage", *node);
  // The root's purchase rows and the group table below it count once each.
  EXPECT_EQ(packages.revision(), 2);
  EXPECT_EQ(packages.GetScheduledBuyCount(31), 2);
  // A product without a purchase row counts as bought zero times.
  EXPECT_EQ(packages.GetScheduledBuyCount(32), 0);
  // ScheduledPackageMap holds the groups by their group id, 5 here, while purchases are looked up
  // by product id. The bound leaves ten of the 60 seconds for a slow run.
  EXPECT_GT(packages.ScheduledPackageMap().at(5)->remain_end_time(), std::chrono::seconds(50));
}

}  // namespace
