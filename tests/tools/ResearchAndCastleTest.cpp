// The research tree and the castle information as game_client reaches them:
// the side menu's research button on the castle page and the account bar's
// castle level, on
// the sample player against the sample server run in process.

#include <gtest/gtest.h>

#include "engine/ui/text/Text.h"
#include "tools/LobbyFixture.h"
#include "ui/screens/lobby/UIMenuPage.h"
#include "ui/screens/lobby/UIMenu_Button.h"
#include "ui/screens/collection/castle/UICastleInfo.h"
#include "ui/screens/collection/research/UIUserSkillTree.h"
#include "ui/screens/collection/research/UIUserSkillTree_Item.h"
#include "userdata/UserDataManager.h"

namespace clienttest {
namespace {

TEST_F(LobbyClientTest, TheSideMenuOpensTheResearchTreeAndItClosesBackToTheLobby) {
  EnterLobby(20);
  player.reset();  // the test taps from here
  // The side menu's buttons stand on the castle page.
  Driver().Tap(Driver().Centre(*UIMenu::instance()->btns_menu_bottom[UIMenuPage::kCastle]->gameObject()));
  Frames(20);
  Driver().Tap("UISideMenu/LeftBar/Research/Body/Button");
  FramesUntil([&] { return Showing("research"); }, 50);
  Frames(40);
  UIUserSkillTree& tree = *UIUserSkillTree::instance();
  EXPECT_FALSE(tree.items().empty());
  ASSERT_NE(tree.current_item(), nullptr);
  EXPECT_TRUE(tree.tr_info_root->activeSelf() || tree.tr_lock_loot->activeSelf());
  Driver().Screenshot("client_research");
  Driver().Tap("UserSkillTree/Panel/Close");
  FramesUntil([&] { return !Showing("research"); }, 100);
  EXPECT_TRUE(Showing("lobby"));
}

TEST_F(LobbyClientTest, TheAccountBarsCastleLevelOpensTheCastleInformation) {
  EnterLobby(20);
  player.reset();
  Driver().Tap("UIAccount/CastleLevel");
  FramesUntil([&] { return Showing("castle_info"); }, 50);
  Frames(40);
  UICastleInfo& castle = *UICastleInfo::instance();
  EXPECT_EQ(castle.castle_level(), UserDataManager::instance().castle_level());
  EXPECT_FALSE(castle.list_item().empty());
  Driver().Screenshot("client_castle_info");
  Driver().Tap("CastleInfo/Panel/Close");
  FramesUntil([&] { return !Showing("castle_info"); }, 100);
}

}  // namespace
}  // namespace clienttest
