// The wardrobe as game_client reaches it: the side menu's wardrobe button on
// the castle page, its hero, castle and emoticon tabs, and its close back to the lobby, on the
// sample player against the sample server run in process.

#include <gtest/gtest.h>

#include "tools/LobbyFixture.h"
#include "ui/screens/collection/wardrobe/UICastleSkin_Select.h"
#include "ui/screens/collection/wardrobe/UIEmotion_Select.h"
#include "ui/screens/collection/wardrobe/UIHeroSkin_Select.h"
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
  // The hero skin tab: the heroes, the first one's skins, its preview.
  UIHeroSkin_Select* heroes = UIHeroSkin_Select::instance();
  ASSERT_NE(heroes, nullptr);
  EXPECT_FALSE(heroes->list_hero_item().empty());
  EXPECT_NE(heroes->current_hero(), 0);
  EXPECT_NE(heroes->current_skin_item(), nullptr);
  Frames(200);
  Driver().Screenshot("client_wardrobe_heroes");
  Driver().Tap("Wardrobe/Panel/TabCastle");
  Frames(20);
  ASSERT_NE(UICastleSkin_Select::instance(), nullptr);
  EXPECT_FALSE(UICastleSkin_Select::instance()->list_castle_skin().empty());
  Driver().Screenshot("client_wardrobe_castle");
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
