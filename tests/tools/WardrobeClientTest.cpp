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
#include "net/http/MessageID.h"
#include "engine/rendering/MaskPicture.h"
#include "engine/rendering/RenderTexture.h"
#include "ui/framework/preview/HeroSkin_Pivot.h"
#include "ui/battle/emotion/UIEmotion_Item.h"
#include "ui/battle/emotion/UIEmotion_Select_Item.h"
#include "ui/framework/popup/UIPopup.h"
#include "engine/ui/widgets/Button.h"
#include "userdata/managers/cosmetics/EmoticonInfo.h"
#include "userdata/managers/cosmetics/EmoticonManager_Client.h"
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
  // An owned hero picked: its model stands in the portrait's round window,
  // cut by the window's shape.
  ASSERT_GT(UIChangeHero::instance()->list_hero_item().size(), 1u);
  Driver().Tap(*UIChangeHero::instance()->list_hero_item()[1]->gameObject());
  Frames(30);
  const HeroSkin_Pivot* model = UIChangeHero::instance()->hero_skin;
  ASSERT_NE(model, nullptr);
  ASSERT_NE(model->current_skin_item(), nullptr);
  EXPECT_EQ(model->mask_type(), HeroSkin_Pivot::MASKTYPE::Texture);
  const engine::MaskPicture* window = engine::MaskPictures::Of(model->mask_texture().get());
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->sprite, "mask_portrait_ring");
  Driver().Screenshot("client_change_hero_masked");
  Driver().Tap("ChangeHero/Panel/Confirm");
  FramesUntil([&] { return !UIChangeHero::instance()->gameObject()->activeSelf(); }, 50);
  Frames(20);
  EXPECT_TRUE(Showing("lobby"));
}

}  // namespace
}  // namespace clienttest

namespace clienttest {
namespace {

// The emoticon tab lists the catalogue the server's reference data brings
// (the scene is built before it): every row is there. The free one is
// claimed by its button, held, placed in the first slot, and leaving the
// tab sends the board, which the server keeps.
TEST_F(LobbyClientTest, TheEmoticonTabListsTheCatalogueAndAFreeEmoticonIsClaimedAndEquipped) {
  EnterLobby(20);
  player.reset();
  Driver().Tap(Driver().Centre(*UIMenu::instance()->btns_menu_bottom[UIMenuPage::kCastle]->gameObject()));
  Frames(20);
  Driver().Tap("UISideMenu/RightBar/Wardrobe/Body/Button");
  FramesUntil([&] { return Showing("wardrobe"); }, 50);
  Driver().Tap("Wardrobe/Panel/TabEmoticons");
  Frames(20);
  UIEmotion_Select& tab = *UIEmotion_Select::instance();
  ASSERT_EQ(tab.list_emoticon_info().size(), 4u) << "the four rows of the catalogue";
  // The free one sorts first of those not owned.
  const EmoticonInfo* free = tab.list_emoticon_info().front();
  ASSERT_TRUE(free->is_free());
  UIEmotion_Select_Item* cell = nullptr;
  for (UIEmotion_Select_Item* item : tab.gameObject()->GetComponentsInChildren<UIEmotion_Select_Item>(false)) {
    if (item->emoticon_info() == free) cell = item;
  }
  ASSERT_NE(cell, nullptr);
  Driver().Screenshot("client_emoticon_catalogue");
  Driver().Tap(*cell->btn_use->gameObject());
  // The claim, for nothing; the bought notice's OK applies it, then the cell
  // plays its effect and the emoticon takes the first empty slot.
  FramesUntil([&] { return Requests(MessageID::Shop_Buy) > 0 && TopPopup() != nullptr; }, 200);
  EXPECT_EQ(Requests(MessageID::Shop_Buy), 1);
  Frames(40);
  UIPopup* bought = TopPopup();
  ASSERT_NE(bought, nullptr) << "the bought notice";
  ASSERT_FALSE(bought->button_list.empty());
  Driver().Tap(Driver().Centre(*bought->button_list.front()->gameObject()));
  Frames(120);
  EXPECT_TRUE(EmoticonManager_Client::CheckPossession(free->emoticon_id()));
  ASSERT_FALSE(tab.list_my_select_item().empty());
  const UIEmotion_Item* first = tab.list_my_select_item().front();
  EXPECT_EQ(first->emoticon_info(), free) << "placed in the first empty slot";
  Driver().Screenshot("client_emoticon_equipped");
  Driver().Tap("Wardrobe/Panel/Close");
  FramesUntil([&] { return Requests(MessageID::Emoticon_Equip) > 0; }, 100);
  EXPECT_EQ(Requests(MessageID::Emoticon_Equip), 1);
}

}  // namespace
}  // namespace clienttest
