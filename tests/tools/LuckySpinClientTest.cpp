// The lucky spin and the event shop in the assembled client on the sample
// server: the cash shop's entry opens the spin, a free spin is won and
// presented, the page's event-coin entry opens the event shop and its
// treasure-board entry opens the board, where a cell is opened.

#include "tools/LobbyFixture.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/widgets/Button.h"
#include "engine/audio/AudioSource.h"
#include "net/http/MessageID.h"
#include "ui/framework/sound/SoundControl.h"
#include "ui/screens/events/EventHooks.h"
#include "ui/screens/events/plate/UIEventPlate.h"
#include "ui/screens/events/plate/UIEventPlate_Item.h"
#include "ui/screens/events/shop/EventShopSlotView.h"
#include "ui/screens/events/shop/UIEventShop.h"
#include "ui/screens/events/spin/UILuckySpin.h"
#include "ui/screens/events/spin/UILuckySpin_item.h"
#include "ui/screens/lobby/UIMenu.h"
#include "ui/screens/shop/page/UICashShop.h"
#include "ui/screens/shop/page/areas/ShopAreaWidgets.h"
#include "ui/screens/shop/popups/UIMonthlyAmount.h"
#include "userdata/UserDataManager.h"
#include "userdata/account/UserGameData.h"

namespace clienttest {
namespace {

class LuckySpinClientTest : public LobbyClientTest {};

TEST_F(LuckySpinClientTest, TheShopsEntryOpensTheSpinAndAFreeSpinPays) {
  EnterLobby(10);
  UIMenu::instance()->OnBtnMenu(1);
  Frames(40);
  UICashShop::instance()->OnBtnLuckySpin();
  Frames(10);
  UILuckySpin* spin = UILuckySpin::instance();
  ASSERT_NE(spin, nullptr);
  ASSERT_TRUE(spin->gameObject()->activeSelf());
  ASSERT_NE(spin->user_roulette(), nullptr) << "the sample player has a wheel";
  EXPECT_TRUE(spin->free_roulette());
  const int64_t gold = UserDataManager::instance().game_data()->gold;
  Driver().Tap(*spin->btn_turn[1]->gameObject());
  ASSERT_GT(FramesUntil([&] { return spin->wheel().turn_arrow; }, 600, true), 0);
  Driver().Tap(*spin->btn_stop->gameObject());
  ASSERT_GT(FramesUntil([&] { return !spin->view_product(); }, 1500), 0);
  EXPECT_EQ(Requests(MessageID::RouletteConsume), 1);
  EXPECT_EQ(UserDataManager::instance().game_data()->gold, gold + 150);
  // The free spin is used: the video button is left.
  Frames(30);
  EXPECT_FALSE(spin->tr_turn_group[1]->activeSelf());
  EXPECT_TRUE(spin->tr_turn_group[0]->activeSelf());
  Driver().Screenshot("lucky_spin_client");
  spin->OnbtnClose();
  ASSERT_GT(FramesUntil([&] { return !spin->gameObject()->activeSelf(); }, 200), 0);
}

// The client's own services behind the spin: its sounds play, the VIP
// popup opened from a slot gives the board's effects back on closing, the
// shop tab pressed again leaves a spin running, a page switch closes it.
TEST_F(LuckySpinClientTest, TheSpinsSoundsEffectsAndClosingInTheClient) {
  EnterLobby(10);
  UIMenu::instance()->OnBtnMenu(1);
  Frames(40);
  SoundControl::instance()->effect_source->ClearPlays();
  UICashShop::instance()->OnBtnLuckySpin();
  Frames(10);
  UILuckySpin* spin = UILuckySpin::instance();
  const auto played = [](std::string_view name) {
    for (const auto& play : SoundControl::instance()->effect_source->plays()) {
      if (play.clip == name) return true;
    }
    return false;
  };
  EXPECT_TRUE(played("luckyspin_appear"));
  // The sample board is of rarity 3: its effect 1 shows, hides for the VIP
  // popup and comes back when the popup closes.
  ASSERT_GE(spin->board_effects.size(), 2u);
  ASSERT_TRUE(spin->board_effects[1]->activeSelf());
  spin->spin_item[5]->OnPointDown();
  Frames(10);
  ASSERT_TRUE(UIMonthlyAmount::instance()->gameObject()->activeSelf());
  EXPECT_FALSE(spin->board_effects[1]->activeSelf());
  UIMonthlyAmount::instance()->OnBtnClose();
  Frames(3);
  EXPECT_TRUE(spin->board_effects[1]->activeSelf());
  // Mid-spin: the shop tab again does nothing, the castle tab closes it.
  Driver().Tap(*spin->btn_turn[1]->gameObject());
  ASSERT_GT(FramesUntil([&] { return spin->wheel().turn_arrow; }, 600, true), 0);
  UIMenu::instance()->OnBtnMenu(1);
  Frames(20);
  EXPECT_TRUE(spin->gameObject()->activeSelf());
  UIMenu::instance()->OnBtnMenu(0);
  EXPECT_GT(FramesUntil([&] { return !spin->gameObject()->activeSelf(); }, 200), 0);
  // The board's random packs count their cards by league.
  const auto& count = EventHooks::Get().pack_total_cards;
  ASSERT_TRUE(count);
  EXPECT_EQ(count(1, 1), std::optional<int32_t>(4));
  EXPECT_EQ(count(2, 3), std::optional<int32_t>(6));
  EXPECT_EQ(count(1, 9), std::nullopt);
}

TEST_F(LuckySpinClientTest, ThePagesEventEntryOpensTheEventShop) {
  EnterLobby(10);
  UIMenu::instance()->OnBtnMenu(1);
  Frames(40);
  UICashShop* shop = UICashShop::instance();
  ASSERT_NE(shop->event_shop_slot, nullptr);
  auto* entry = shop->event_shop_slot->gameObject()->GetComponent<EventShopSlotView>();
  ASSERT_NE(entry, nullptr);
  ASSERT_TRUE(entry->gameObject()->activeInHierarchy()) << "the sample event coin runs";
  entry->OnBtnEventShop();
  Frames(10);
  ASSERT_NE(UIEventShop::instance(), nullptr);
  EXPECT_TRUE(UIEventShop::instance()->gameObject()->activeSelf());
  Driver().Screenshot("event_shop_client");
}

TEST_F(LuckySpinClientTest, ThePagesTreasureEntryOpensTheBoard) {
  EnterLobby(10);
  UIMenu::instance()->OnBtnMenu(1);
  Frames(40);
  UICashShop* shop = UICashShop::instance();
  ASSERT_NE(shop->event_shop_slot2, nullptr);
  auto* entry = shop->event_shop_slot2->gameObject()->GetComponent<EventShopSlotView>();
  ASSERT_NE(entry, nullptr);
  ASSERT_NE(UIEventPlate::instance(), nullptr);
  ASSERT_NE(UserDataManager::instance().event_manager().GetValidUserEventTreasure(), nullptr) << "the sample treasure event runs";
  ASSERT_NE(UIEventPlate::instance()->user_event_treasure(), nullptr);
  ASSERT_TRUE(entry->gameObject()->activeInHierarchy());
  EXPECT_EQ(entry->show_type(), 1);
  entry->OnBtnEventShop();
  Frames(10);
  UIEventPlate* plate = UIEventPlate::instance();
  ASSERT_NE(plate, nullptr);
  ASSERT_TRUE(plate->gameObject()->activeSelf());
  ASSERT_EQ(plate->list_event_item().size(), 20u);
  UIEventPlate_Item* cell = plate->list_event_item()[19];
  Driver().Tap(*cell->gameObject());
  ASSERT_GT(FramesUntil([&] { return cell->event_matrix() != nullptr && !cell->event_matrix()->closed; }, 600), 0);
  EXPECT_EQ(Requests(MessageID::EventTreasureTrial), 1);
  Frames(120);
  Driver().Screenshot("event_plate_client");
}

}  // namespace
}  // namespace clienttest
