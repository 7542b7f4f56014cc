// The shop tab on the sample server: the free-spin badge before the
// event-shop marker, the marker until the event board has been seen, and the
// new-package badge announced once a day unless forced.

#include <nlohmann/json.hpp>

#include "refdata/constants/ConstKeys.h"
#include "tools/LobbyFixture.h"
#include "tools/sample_server/net/ReplyJson.h"
#include "ui/screens/lobby/LobbyHooks.h"
#include "ui/screens/lobby/LobbyReply.h"
#include "ui/screens/lobby/badges/UIMenu_Button_Shop.h"
#include "userdata/LocalPref.h"
#include "userdata/UserDataManager.h"
#include "userdata/account/AccountRecords.h"
#include "userdata/account/BuffSkinSkillData.h"
#include "userdata/managers/FakeUtcClock.h"
#include "userdata/managers/skills/UserBuffManager_Client.h"
#include "ui/screens/lobby/UIMenu.h"

namespace clienttest {
namespace {

using json = nlohmann::ordered_json;

// Drives the shop tab's button through its badge, event marker, package notice and buff ribbon,
// and checks which of them is active after each update. Enter must run first: it finds the button
// and marks the tutorial quests as done, without which the free-spin badge stays off. Tests then
// change what the button reads, such as a hook's answer, synced event data, a stored preference or
// a fake clock, and call the button's own update methods. What shows changes after such a call, so
// each change is followed by one before the next check.
class LobbyShopTabTest : public LobbyClientTest {
 protected:
  void Enter() {
    EnterLobby(10);
    shop = UIMenu_Button_Shop::instance();
    ASSERT_NE(shop, nullptr);
    const auto& tutorial = UserDataManager::instance().tutorial();
    ASSERT_NE(tutorial, nullptr);
    tutorial->quest_complete = 1000;  // every tutorial quest done
  }
  static void StartTreasureEvent() {
    // The event's begin lies before now and its end after now, so it is running as soon as the
    // data is applied.
    const json table = {{"", {{"c", {"event_id", "remain_begin_tick", "remain_end_tick"}}, {"r", {{9, -1000, 3600000}}}}}};
    LobbyReply::ApplySyncData(*ReplyJson::Pack({{"sync_data", {{"/user", {{"/event", {{"/treasure", table}}}}}}}}),
                              "test");
  }
  static bool Shown(const engine::GameObject* o) { return o->activeSelf(); }
  UIMenu_Button_Shop* shop = nullptr;
};

TEST_F(LobbyShopTabTest, AFreeSpinBeatsTheEventMarkerWhichStaysUntilTheBoardIsSeen) {
  Enter();
  StartTreasureEvent();
  int free_spin = 1;
  // The variable is captured by reference, so setting `free_spin` to 0 later changes the answer
  // without setting the hook again.
  LobbyHooks::SetQuery("UILuckySpin.free_roulette", [&free_spin] { return free_spin; });
  shop->UpdateState();
  EXPECT_TRUE(Shown(shop->noti_icon));
  EXPECT_FALSE(Shown(shop->tr_event_shop)) << "the free spin first, even during a treasure event";
  free_spin = 0;
  shop->UpdateState();
  EXPECT_FALSE(Shown(shop->noti_icon));
  EXPECT_TRUE(Shown(shop->tr_event_shop));
  shop->ConfirmEventShop();
  shop->UpdateState();
  EXPECT_FALSE(Shown(shop->tr_event_shop)) << "the board was seen in this run";
}

TEST_F(LobbyShopTabTest, BeforeTheTutorialQuestsAreDoneNothingChanges) {
  Enter();
  // This undoes what Enter set. The free spin is on offer, so the badge would show if the tutorial
  // condition were not checked first.
  UserDataManager::instance().tutorial()->quest_complete = 0;
  LobbyHooks::SetQuery("UILuckySpin.free_roulette", [] { return 1; });
  shop->UpdateState();
  EXPECT_FALSE(Shown(shop->noti_icon));
}

TEST_F(LobbyShopTabTest, ASecondNewPackageOnTheSameDayShowsOnlyWhenForced) {
  Enter();
  // Removes any stored announcement, so the first notice below counts as the first of the day.
  LocalPref::removePrivate(Const::PrefID_Menu_Button_Shop_NewPackage);
  shop->set_package_noti_active(true);
  shop->OnBtnNewPackageProduct();
  ASSERT_TRUE(Shown(shop->btn_package_noti));
  Driver().Tap(*shop->btn_package_noti);  // dismissed: no more today
  Frames(2);
  EXPECT_FALSE(Shown(shop->btn_package_noti));
  shop->set_package_noti_active(true);
  shop->OnBtnNewPackageProduct();
  EXPECT_FALSE(Shown(shop->btn_package_noti)) << "already announced today";
  shop->set_package_noti_active(true);
  shop->set_noti_active_compulsion(true);
  shop->OnBtnNewPackageProduct();
  EXPECT_TRUE(Shown(shop->btn_package_noti)) << "forced";
  // One announcement uses up the forcing, so the next notice falls under the once-a-day rule
  // again.
  EXPECT_FALSE(shop->_noti_active_compulsion);
}

// A card-pack buff whose window ends, then one whose next window begins,
// while the shop tab is selected.
TEST_F(LobbyShopTabTest, ABuffWindowThatEndsOrBeginsMovesTheRibbonAndRebuildsTheShop) {
  Enter();
  progresstest::FakeUtcClock clock;
  constexpr int64_t kHour = 3'600'000;
  auto pack = std::make_shared<ClientBuffCardPack>();
  pack->id = 1;
  // Begins and ends pair up by index: the first window runs from an hour ago to one second ahead,
  // the second from one hour to two hours ahead.
  pack->schedule_begin_time_ticks = {-kHour, kHour};
  pack->schedule_end_time_ticks = {1'000, 2 * kHour};
  UserData::BuffManager store;
  store.Update({pack});
  UserBuffManager_Client::instance().RefreshBuff_CardPack(store);
  int rebuilds = 0;
  LobbyHooks::SetAction("UICashShop.Setup", [&rebuilds] { ++rebuilds; });
  UIMenu::instance()->_current_menu = 1;
  shop->RefreshUserBuff();
  shop->CheckActiveEventRibbon(true);
  EXPECT_TRUE(Shown(shop->tr_event_ribbon));
  shop->CheckUserBuff();
  EXPECT_EQ(rebuilds, 0) << "nothing moved";
  // At 2 seconds the first window, which ended at 1 second, is over and the second is nearly an
  // hour off.
  clock.Advance(2'000);
  shop->CheckUserBuff();
  EXPECT_FALSE(Shown(shop->tr_event_ribbon)) << "the next window waits";
  EXPECT_EQ(rebuilds, 1);
  // Now at one hour and 2 seconds, just inside the second window.
  clock.Advance(kHour);
  shop->CheckUserBuff();
  EXPECT_TRUE(Shown(shop->tr_event_ribbon));
  EXPECT_EQ(rebuilds, 2);
  UIMenu::instance()->_current_menu = 0;
  // At two hours and 2 seconds the second window is over as well. The ribbon still goes, but with
  // another tab selected the rebuild count stays at 2.
  clock.Advance(kHour);
  shop->CheckUserBuff();
  EXPECT_EQ(rebuilds, 2) << "another tab: the shop is not rebuilt";
  EXPECT_FALSE(Shown(shop->tr_event_ribbon));
  // The buff manager is a shared instance, so an empty store replaces the test's pack before the
  // next test runs.
  UserBuffManager_Client::instance().RefreshBuff_CardPack(UserData::BuffManager());
}

}  // namespace
}  // namespace clienttest
