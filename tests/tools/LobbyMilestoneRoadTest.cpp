// The milestone road as the client assembles it: drawn on the battle page
// for the sample player, and a claim answered by the sample server.

#include <filesystem>

#include "tools/LobbyFixture.h"
#include "ui/screens/lobby/battle/UIMainBattle.h"
#include "ui/screens/milestone/MainBattle_Milestone.h"
#include "ui/screens/milestone/MilestonePage.h"
#include "ui/screens/milestone/MilestoneRewardItem.h"
#include "userdata/UserDataManager.h"
#include "userdata/league/LeagueData.h"

namespace clienttest {
namespace {

class LobbyMilestoneRoadTest : public LobbyClientTest {};

TEST_F(LobbyMilestoneRoadTest, TheBattlePageShowsTheRoadAndAClaimCompletesTheMilestone) {
  EnterLobby(30);
  UIMainBattle* page = UIMainBattle::instance();
  ASSERT_NE(page, nullptr);
  MainBattle_Milestone* road = MainBattle_Milestone::instance();
  ASSERT_NE(road, nullptr);
  Frames(10);
  EXPECT_TRUE(road->gameObject()->activeInHierarchy());
  ASSERT_FALSE(road->linked_list_enabled_page().empty());
  EXPECT_NE(road->produce_target_page, nullptr) << "the sample player's marker is drawn";
  EXPECT_TRUE(std::filesystem::exists(Driver().Screenshot("lobby_battle_page_milestones")));
  // The sample player (320 points) reached 300: a claim of three rewards
  // goes through the popup; 200 claims at once.
  MilestoneRewardItem* node = nullptr;
  for (MilestoneRewardItem* n : road->linked_list_enabled_item()) {
    if (n->league_point() == 200) node = n;
  }
  ASSERT_NE(node, nullptr);
  node->OnBtnShowMilestone();
  FramesUntil([] { return UserDataManager::instance().milestone_manager().GetCompleteMilestone(200); }, 500, true);
  EXPECT_TRUE(UserDataManager::instance().milestone_manager().GetCompleteMilestone(200));
}

}  // namespace
}  // namespace clienttest
