// The wardrobe as game_client reaches it: the side menu's wardrobe button on
// the castle page, its hero, castle and emoticon tabs, and its close back to the lobby, on the
// sample player against the sample server run in process.

#include <gtest/gtest.h>

#include "tools/LobbyFixture.h"
#include "ui/framework/popup/PartLink.h"
#include "ui/screens/collection/heroes/UIChangeHero.h"
#include "ui/screens/collection/heroes/UIChangeHero_Item.h"
#include "ui/screens/lobby/battle/MainBattle_SelectedHero.h"
#include "ui/screens/lobby/battle/UIMainBattle.h"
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

namespace clienttest {
namespace {

// The battle page's hero portrait opens the hero change screen; its confirm
// comes back to the lobby.
TEST_F(LobbyClientTest, TheBattlePagesHeroPortraitOpensTheHeroChangeScreen) {
  EnterLobby(20);
  player.reset();
  UIMainBattle* page = UIMainBattle::instance();
  ASSERT_NE(page, nullptr);
  ASSERT_NE(page->mainbattle_selected_hero, nullptr);
  engine::GameObject* portrait = PartLink::FindByName(*page->mainbattle_selected_hero->gameObject(), "Portrait");
  ASSERT_NE(portrait, nullptr);
  Driver().Tap(*portrait);
  FramesUntil([&] { return UIChangeHero::instance() != nullptr && UIChangeHero::instance()->gameObject()->activeSelf(); }, 50);
  Frames(100);  // the icons have popped in
  ASSERT_TRUE(UIChangeHero::instance()->gameObject()->activeSelf());
  EXPECT_EQ(UIChangeHero::instance()->list_hero_item().front()->ref_id(), UIChangeHero::kRandom);
  Driver().Screenshot("client_change_hero");
  Driver().Tap("ChangeHero/Panel/Confirm");
  FramesUntil([&] { return !UIChangeHero::instance()->gameObject()->activeSelf(); }, 50);
  Frames(20);
  EXPECT_TRUE(Showing("lobby"));
}

}  // namespace
}  // namespace clienttest
