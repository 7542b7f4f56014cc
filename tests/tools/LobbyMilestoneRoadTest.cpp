// The milestone road as the client assembles it: drawn on the battle page
// for the sample player, the page's words clear of the road's, and a claim
// answered by the sample server.

#include <filesystem>
#include <memory>
#include <string>

#include "engine/draw/DrawContext.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/text/FontFace.h"
#include "tools/LobbyFixture.h"
#include "tools/readability/ReadabilityCheck.h"
#include "ui/screens/cardpacks/tooltip/UICardPackInfo.h"
#include "ui/screens/lobby/battle/UIMainBattle.h"
#include "ui/screens/milestone/MainBattle_Milestone.h"
#include "ui/screens/milestone/MilestonePage.h"
#include "ui/screens/milestone/MilestoneRewardItem.h"
#include "ui/screens/milestone/UIMilestonePopup.h"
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

// Nodes above the sample player's 320 points show what they hold: a card
// pack's node its contents beside the node, a node of three rewards the
// choice, whose pack row shows the contents beside the row.
TEST_F(LobbyMilestoneRoadTest, APackNodeOutOfReachAndThePopupsPackRowShowTheContentsTooltip) {
  EnterLobby(30);
  MainBattle_Milestone* road = MainBattle_Milestone::instance();
  ASSERT_NE(road, nullptr);
  Frames(10);
  auto node_at = [road](int32_t point) -> MilestoneRewardItem* {
    for (MilestoneRewardItem* n : road->linked_list_enabled_item()) {
      if (n->league_point() == point) return n;
    }
    return nullptr;
  };
  UICardPackInfo* info = UICardPackInfo::instance();
  ASSERT_NE(info, nullptr);
  // The hero stands over the road's middle: the player drags the road by
  // its left edge until the nodes above the marker come out under it.
  const Vector2f centre = Driver().Centre("MilestoneRoad/Viewport");
  Driver().Drag({centre.x - 240, centre.y}, {centre.x - 240, centre.y - 300}, 10, 20);
  Frames(20);
  MilestoneRewardItem* pack_node = node_at(500);
  ASSERT_NE(pack_node, nullptr) << "the sample road has a pack node out of reach";
  ASSERT_TRUE(pack_node->gameObject()->activeInHierarchy());
  Driver().Tap(*pack_node->btn_milestone->gameObject());
  Frames(5);
  EXPECT_TRUE(info->gameObject()->activeInHierarchy());
  EXPECT_EQ(info->packID, 3);
  EXPECT_FALSE(UserDataManager::instance().milestone_manager().GetCompleteMilestone(500)) << "out of reach: nothing claimed";
  EXPECT_TRUE(std::filesystem::exists(Driver().Screenshot("lobby_milestone_pack_node_contents")));
  // The next touch anywhere closes it.
  Driver().Tap(Vector2f{960, 1200});
  Frames(2);
  EXPECT_FALSE(info->gameObject()->activeInHierarchy());

  MilestoneRewardItem* choice = node_at(400);
  ASSERT_NE(choice, nullptr);
  Driver().Tap(*choice->btn_milestone->gameObject());
  Frames(5);
  UIMilestonePopup* popup = UIMilestonePopup::instance();
  ASSERT_NE(popup, nullptr);
  ASSERT_TRUE(popup->gameObject()->activeInHierarchy());
  MilestonePopupItem* pack_row = popup->items[2];
  ASSERT_NE(pack_row, nullptr);
  ASSERT_EQ(pack_row->reward().reward_type, 91);
  const engine::Transform& row = pack_row->transform();
  const engine::GameObject* info_button = nullptr;
  for (int i = 0; i < row.childCount(); ++i) {
    if (row.GetChild(i)->gameObject()->name() == "Info") info_button = row.GetChild(i)->gameObject();
  }
  ASSERT_NE(info_button, nullptr);
  Driver().Tap(*info_button);
  Frames(5);
  EXPECT_TRUE(info->gameObject()->activeInHierarchy());
  EXPECT_EQ(info->packID, 2);
  EXPECT_TRUE(std::filesystem::exists(Driver().Screenshot("lobby_milestone_popup_pack_contents")));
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
