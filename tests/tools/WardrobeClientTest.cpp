// The wardrobe as game_client reaches it: the side menu's wardrobe button on
// the castle page, its emoticon tab, and its close back to the lobby, on the
// sample player against the sample server run in process.

#include <gtest/gtest.h>

#include "tools/LobbyFixture.h"
#include "ui/screens/collection/wardrobe/UIEmotion_Select.h"
#include "ui/screens/collection/wardrobe/UIWardrobe.h"
#include "ui/screens/lobby/UIMenuPage.h"
#include "ui/screens/lobby/UIMenu_Button.h"

namespace clienttest {
namespace {

TEST_F(LobbyClientTest, TheSideMenuOpensTheWardrobeAndItsCloseComesBackToTheLobby) {
  EnterLobby(20);
  player.reset();
  Driver().Tap(Driver().Centre(*UIMenu::instance()->btns_menu_bottom[UIMenuPage::kCastle]->gameObject()));
  Frames(20);
  Driver().Tap("UISideMenu/RightBar/Wardrobe/Body/Button");
  FramesUntil([&] { return Showing("wardrobe"); }, 50);
  Frames(20);
  EXPECT_EQ(UIWardrobe::instance()->current_index(), UIWardrobe::kHeroTab);
  Driver().Tap("Wardrobe/Panel/TabEmoticons");
  Frames(20);
  EXPECT_EQ(UIWardrobe::instance()->current_index(), UIWardrobe::kEmoticonTab);
  EXPECT_TRUE(UIEmotion_Select::instance()->gameObject()->activeSelf());
  EXPECT_EQ(static_cast<int>(UIEmotion_Select::instance()->list_my_select_item().size()),
            UIEmotion_Select::instance()->my_emoticon_max_count());
  Driver().Screenshot("client_wardrobe_emoticons");
  Driver().Tap("Wardrobe/Panel/Close");
  FramesUntil([&] { return !Showing("wardrobe"); }, 100);
  EXPECT_TRUE(Showing("lobby"));
}

}  // namespace
}  // namespace clienttest
