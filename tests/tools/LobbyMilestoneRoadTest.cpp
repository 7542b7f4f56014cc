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
#include "engine/ui/RectTransform.h"
#include "ui/framework/popup/PartLink.h"
#include "ui/screens/lobby/battle/MainBattle_BattleButton.h"
#include "ui/screens/lobby/battle/MainBattle_SelectedHero.h"
#include "ui/screens/lobby/battle/MainBattle_UserInfo.h"
#include "ui/screens/lobby/battle/UIMainBattle_QuestInfo.h"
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

struct Box {
  Vector2f min, max;
  bool Meets(const Box& o) const { return min.x < o.max.x && o.min.x < max.x && min.y < o.max.y && o.min.y < max.y; }
  bool HoldsAcross(const Box& o) const { return min.x <= o.min.x && o.max.x <= max.x; }
};

Box BoxOf(const engine::GameObject& o) {
  const std::array<Vector3f, 4> c = o.GetComponent<engine::RectTransform>()->GetWorldCorners();
  return {{std::min(c[0].x, c[2].x), std::min(c[0].y, c[2].y)}, {std::max(c[0].x, c[2].x), std::max(c[0].y, c[2].y)}};
}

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
  // The player drags the road by its left edge, clear of the nodes, until
  // the nodes above the marker come into view.
  const Vector2f centre = Driver().Centre("MilestoneRoad/Viewport");
  Driver().Drag({centre.x - 180, centre.y}, {centre.x - 180, centre.y - 300}, 10, 20);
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

// The road runs in a column of its own: the hero's portrait and plate, the
// winner packs, the quests and the battle buttons (shown or not yet) stand
// beside it, and each
// node in view shows its points whole inside the road.
TEST_F(LobbyMilestoneRoadTest, TheRoadsColumnMeetsNoOtherPanelAndHoldsEachNodesPoints) {
  EnterLobby(30);
  UIMainBattle* page = UIMainBattle::instance();
  MainBattle_Milestone* road = MainBattle_Milestone::instance();
  ASSERT_NE(page, nullptr);
  ASSERT_NE(road, nullptr);
  Frames(10);
  ASSERT_TRUE(road->gameObject()->activeInHierarchy());
  const Box view = BoxOf(*road->viewport->gameObject());
  engine::GameObject* hero = page->mainbattle_selected_hero->gameObject();
  const std::pair<const char*, const engine::GameObject*> panels[] = {
      {"hero portrait", PartLink::FindByName(*hero, "Portrait")},
      {"hero plate", PartLink::FindByName(*hero, "Plate")},
      {"winner packs", page->mainbattle_userinfo->btn_winner_pack->gameObject()},
      {"quest bubble", page->mainbattle_questInfo->btn_quest->gameObject()},
      {"season end", page->mainbattle_questInfo->btn_season_end->gameObject()},
      {"battle", page->mainbattle_battlebutton->btn_start->gameObject()},
      {"team battle", page->mainbattle_battlebutton->btn_3v3_battle->gameObject()},
  };
  for (const auto& [name, o] : panels) {
    ASSERT_NE(o, nullptr) << name;
    EXPECT_FALSE(view.Meets(BoxOf(*o))) << name << " stands over the road";
  }
  // A node's points, or a league's first node its league's points.
  int labels = 0;
  for (MilestoneRewardItem* node : road->linked_list_enabled_item()) {
    for (const engine::Text* text : {node->txt_milestone_league_point, node->txt_league_point}) {
      const Box at = BoxOf(*text->gameObject());
      const float mid = (at.min.y + at.max.y) / 2;
      if (!text->gameObject()->activeInHierarchy() || text->text().empty() || mid < view.min.y || mid > view.max.y) continue;
      ++labels;
      EXPECT_TRUE(view.HoldsAcross(at)) << node->league_point() << "'s points are cut by the road's edge";
    }
  }
  EXPECT_GE(labels, 3) << "the road shows the nodes around the player's points";
}

}  // namespace
}  // namespace clienttest
