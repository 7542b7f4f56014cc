// The milestone road as the client assembles it: drawn on the battle page
// for the sample player, the page's words clear of the road's, and a claim
// answered by the sample server.

#include <filesystem>
#include <memory>
#include <string>

#include "engine/draw/DrawContext.h"
#include "engine/ui/text/FontFace.h"
#include "tools/LobbyFixture.h"
#include "tools/readability/ReadabilityCheck.h"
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

// The road runs behind the page's other panels: none of their words runs
// into the road's, as the readability check reads the page.
TEST_F(LobbyMilestoneRoadTest, TheBattlePagesWordsMeetNoneOfTheRoads) {
  EnterLobby(30);
  MainBattle_Milestone* road = MainBattle_Milestone::instance();
  ASSERT_NE(road, nullptr);
  Frames(10);
  ASSERT_TRUE(road->gameObject()->activeInHierarchy());
  ASSERT_FALSE(road->linked_list_enabled_item().empty()) << "the road shows its nodes";
  const engine::DrawOptions draw;
  std::string error;
  const std::shared_ptr<engine::FontFace> font = engine::LoadFont(draw.font_file, error, draw.fallback_font_files);
  ASSERT_NE(font, nullptr) << error;
  for (const readability::Finding& f : readability::Check(session->engine(), *font, "lobby")) {
    if (f.path.find("UIMainBattle") != std::string::npos) {
      EXPECT_NE(f.rule, "overlap") << readability::Line(f);
    }
  }
}

}  // namespace
}  // namespace clienttest
