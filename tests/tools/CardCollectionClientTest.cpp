// The card collection as game_client reaches it: the side menu's cards
// button on the castle page, a card's fold-out panel, its level-up in the
// card detail answered by the sample server, and the way back.

#include <gtest/gtest.h>

#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "tools/LobbyFixture.h"
#include "ui/screens/collection/deck/UIDeck.h"
#include "ui/screens/collection/deck/UIDeck_Desc.h"
#include "ui/screens/collection/deck/UIDeck_SlotRow_Item.h"
#include "ui/screens/collection/detail/UICardInfo.h"
#include "ui/screens/collection/stats/UICardStat.h"
#include "ui/screens/collection/stats/UICardStatSlot.h"
#include "ui/screens/collection/result/UIUpgradeComplete.h"
#include "ui/screens/lobby/UIMenu.h"
#include "ui/screens/lobby/UIMenuPage.h"
#include "ui/screens/lobby/UIMenu_Button.h"
#include "userdata/UserDataManager.h"
#include "userdata/cards/CardItem.h"

namespace clienttest {
namespace {

TEST_F(LobbyClientTest, TheCardsButtonOpensTheCollectionWhereACardLevelsUp) {
  EnterLobby(20);
  player.reset();
  Driver().Tap(Driver().Centre(*UIMenu::instance()->btns_menu_bottom[UIMenuPage::kCastle]->gameObject()));
  Frames(20);
  Driver().Tap("UISideMenu/LeftBar/Cards/Body/Button");
  FramesUntil([&] { return Showing("card_collection"); }, 50);
  Frames(40);
  UIDeck& deck = *UIDeck::instance();
  deck.OnTab(UIDeck::kFilterTier1);
  Frames(10);
  UIDeck_SlotRow_Item* slot = deck.FindSlotItem(102);  // 4 of 4 copies, 80 gold
  ASSERT_NE(slot, nullptr);
  Driver().Tap(*slot->gameObject());
  Frames(40);
  ASSERT_NE(deck.Current_desc(), nullptr);
  Driver().Screenshot("client_card_collection");
  Driver().Tap(*deck.Current_desc()->btn_upgrade->gameObject());
  FramesUntil([&] { return Showing("card_detail"); }, 50);
  Frames(20);
  Driver().Screenshot("client_card_detail");
  // The level-up preview's gains keep their green colour tag for the drawer.
  int green_gains = 0;
  for (const UICardStatSlot* row : UICardInfo::instance()->stat_upgrade->stat_list()) {
    if (row->stat_value->text().find("<color=#53E859FF>+") != std::string::npos) ++green_gains;
  }
  EXPECT_GT(green_gains, 0) << "the next level's gains in the gain colour";
  const int64_t gold = UserDataManager::instance().game_data()->gold;
  Driver().Tap(*UICardInfo::instance()->btn_upgrade->gameObject());
  FramesUntil([&] { return Showing("upgrade_result"); }, 200);
  EXPECT_FALSE(Showing("card_detail"));
  EXPECT_EQ(UserDataManager::instance().FindCard(102)->level, 2);
  EXPECT_EQ(UserDataManager::instance().game_data()->gold, gold - 80);
  FramesUntil([&] { return UIUpgradeComplete::instance()->ok_enabled(); }, 400);
  Driver().Screenshot("client_card_levelup");
  Driver().Tap(*UIUpgradeComplete::instance()->btn_ok->gameObject());
  FramesUntil([&] { return Showing("card_collection"); }, 100);
  Driver().Tap("UIDeck/Panel/Close");
  FramesUntil([&] { return !Showing("card_collection"); }, 100);
  EXPECT_TRUE(Showing("lobby"));
}

}  // namespace
}  // namespace clienttest
