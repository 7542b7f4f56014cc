// The research tree as game_client reaches it: the side menu's research
// button on the castle page, on the sample player against the sample server
// run in process. (The castle information opens from the profile.)

#include <gtest/gtest.h>

#include "engine/ui/text/Text.h"
#include "tools/LobbyFixture.h"
#include "ui/screens/lobby/UIMenuPage.h"
#include "ui/screens/lobby/UIMenu_Button.h"
#include "ui/screens/collection/research/UIUserSkillTree.h"
#include "ui/screens/collection/research/UIUserSkillTree_Item.h"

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

}  // namespace
}  // namespace clienttest
