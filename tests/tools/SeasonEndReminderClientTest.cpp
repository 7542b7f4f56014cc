// The season's end reminder as the assembled client schedules it: with a
// milestone reward left to claim it tells of rewards the end would take.

#include <gtest/gtest.h>

#include "app/MainControl.h"
#include "platform/LocalNotifications.h"
#include "refdata/strings/StringManager.h"
#include "tools/LobbyFixture.h"
#include "userdata/managers/progress/MilestoneManager_Client.h"

namespace clienttest {
namespace {

constexpr int32_t kSeasonEnd = 1012;

TEST_F(LobbyClientTest, TheSeasonEndReminderTellsOfUnclaimedMilestoneRewards) {
  EnterLobby(10);
  MilestoneManager_Client& milestones = MilestoneManager_Client::instance();
  // A season of the timer's group played far up the road, nothing claimed.
  MilestoneStanding standing;
  standing.season_best = 100000;
  standing.total_best = 100000;
  standing.group_shows_timer = true;
  standing.claimed = [](int32_t) { return false; };
  for (const bool claimable : {false, true}) {
    SCOPED_TRACE(claimable ? "a reward to claim" : "none");
    if (claimable) {
      milestones.InitCanGetReactivationMilestone(standing);
      ASSERT_FALSE(milestones.dic_can_get_milestone().empty());
    } else {
      ASSERT_TRUE(milestones.dic_can_get_milestone().empty());
    }
    platform::LocalNotifications::Reset();
    MainControl::client_root()->RefreshAllLocalPush();
    const auto& pending = platform::LocalNotifications::fake().pending;
    ASSERT_TRUE(pending.contains(kSeasonEnd)) << "the sample's season ends more than a day from now";
    EXPECT_EQ(pending.at(kSeasonEnd).title,
              StringManager::FindUIString(claimable ? "PUSH_SEASONEND_MISSEDREWARDS_TITLE" : "PUSH_SEASONEND_TITLE"));
  }
}

}  // namespace
}  // namespace clienttest
