// The winner card-pack screen in the assembled client on the sample server:
// opened from the battle page with its slots, key row and refill timer; the
// refill price; a key bought with rubies; the refill shortened after a
// video, one request at a time; a slot opened with its keys flying into the
// reveal; and the pack tooltip on a slot's icon.

#include "tools/LobbyFixture.h"

#include "refdata/RefTablesFixture.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "net/http/MessageID.h"
#include "tools/sample_server/net/ReplyJson.h"
#include "ui/framework/popup/UIPopup.h"
#include "ui/framework/popup/UIPopupRoot.h"
#include "ui/framework/popup/UIPopup_Button.h"
#include "ui/screens/cardpacks/UIOpenCardPack.h"
#include "ui/screens/cardpacks/reward/UIWinnerCardpack.h"
#include "ui/screens/cardpacks/tooltip/UICardPackInfo.h"
#include "ui/screens/lobby/LobbyHooks.h"
#include "ui/screens/lobby/LobbyReply.h"
#include "ui/screens/lobby/UIAccount.h"
#include "ui/screens/lobby/battle/MainBattle_UserInfo.h"
#include "ui/framework/widgets/reward/UIWinnerCardPack_KeyItem.h"
#include "ui/framework/widgets/reward/UIMatchReward_Item.h"
#include "userdata/UserDataManager.h"
#include "userdata/account/UserGameData.h"
#include "userdata/league/LeagueData.h"

namespace clienttest {
namespace {

using json = nlohmann::ordered_json;

constexpr int64_t kMinute = 60 * 1000;  // refill ticks are milliseconds

json Node(const json& columns, const json& rows) { return {{"", {{"c", columns}, {"r", rows}}}}; }

class WinnerCardPackTest : public LobbyClientTest {
 protected:
  void Enter() {
    EnterLobby(10);
    UIMatchReward_Item::send_req = false;
    screen = UIWinnerCardpack::instance();
    ASSERT_NE(screen, nullptr);
  }
  void TearDown() override {
    UIMatchReward_Item::send_req = false;
    LobbyClientTest::TearDown();
  }
  // Keys, their maximum, the refill time left and the three slots (id,
  // pack, key price) as the server would sync them.
  static void Sync(int64_t keys, int64_t max, int64_t refill_ms, const json& slots) {
    json user = {{"/game", Node({"unpack_key", "unpack_key_max", "cash_system"}, {{keys, max, 1000}})},
                 {"/match",
                  {{"/reward", {{"", {{"c", {"refill_reward_remain_tick"}}, {"r", {{refill_ms}}}}},
                                {"/slot", Node({"slot_id", "league_ref_id", "reward_type", "reward_ref_id", "payment_type",
                                                "payment_value"},
                                               slots)}}}}}};
    LobbyReply::ApplySyncData(*ReplyJson::Pack({{"sync_data", {{"/user", user}}}}), "test");
  }
  static json Slots() { return json::array({{1, 1, 91, 1, 70, 3}, {2, 1, 91, 1, 70, 0}, {3, 0, 0, 0, 0, 0}}); }
  // From the battle page's player panel, as the player opens it.
  void Open() {
    if (screen->gameObject()->activeSelf()) {
      screen->RefreshInfo();
      return;
    }
    engine::GameObject* root = UIPopupRoot::instance()->gameObject()->transform().parent()->gameObject();
    MainBattle_UserInfo* panel = root->GetComponentInChildren<MainBattle_UserInfo>();
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(panel->btn_winner_pack, nullptr);
    ASSERT_TRUE(panel->btn_winner_pack->gameObject()->activeInHierarchy());
    Driver().Tap(Driver().Centre(*panel->btn_winner_pack->gameObject()));
    Frames(3);
    ASSERT_TRUE(screen->gameObject()->activeSelf());
  }
  std::vector<bool> KeysShown() const {
    std::vector<bool> out;
    for (UIWinnerCardPack_KeyItem* key : screen->list_key_item()) {
      if (key->gameObject()->activeSelf()) out.push_back(key->icon_key->gameObject()->activeSelf());
    }
    return out;
  }
  UIPopup_Button* PopupButton(size_t i) {
    for (int f = 0; f < 40; ++f) Frame();
    UIPopup* popup = TopPopup();
    return popup != nullptr && i < popup->button_list.size() ? popup->button_list[i] : nullptr;
  }

  UIWinnerCardpack* screen = nullptr;
};

TEST_F(WinnerCardPackTest, TheBattlePageOpensItWithItsSlotsKeysAndTimer) {
  Enter();
  Sync(3, 5, 90 * kMinute, Slots());
  Open();
  EXPECT_TRUE(screen->reward_slot[0]->icon_reward->gameObject()->activeSelf());
  EXPECT_TRUE(screen->reward_slot[1]->txt_free->gameObject()->activeSelf());
  EXPECT_FALSE(screen->reward_slot[2]->icon_reward->gameObject()->activeSelf());
  // Five icons: three full, the fourth refilling, the fifth empty.
  EXPECT_EQ(KeysShown(), (std::vector<bool>{true, true, true, true, false}));
  EXPECT_FLOAT_EQ(screen->hlg_key_root->spacing, -25.0f);
  // Laid left to right, each 25 units over the one before.
  const float step = screen->KeyItem(1)->transform().localPosition().x - screen->KeyItem(0)->transform().localPosition().x;
  EXPECT_NEAR(step, 72.0f - 25.0f, 0.5f);
  EXPECT_FALSE(screen->txt_next_charge_time->text().empty());
  EXPECT_TRUE(screen->txt_next_charge_time->gameObject()->activeSelf());
  EXPECT_NEAR(screen->KeyItem(3)->icon_key->fillAmount(), 0.25f, 0.02f);  // 90 of 120 minutes still to wait
  EXPECT_FALSE(screen->txt_key_over_count->gameObject()->parent()->activeSelf());
  Frames(20);
  Driver().Screenshot("winner_pack_three_of_five_keys");

  // More keys than the row holds: the surplus shows beside it.
  Sync(7, 5, 0, Slots());
  screen->RefreshInfo();
  EXPECT_TRUE(screen->txt_key_over_count->gameObject()->parent()->activeSelf());
  EXPECT_EQ(screen->txt_key_over_count->text(), "+2");
  screen->OnBtnClose();
  EXPECT_FALSE(screen->gameObject()->activeSelf());
}

TEST_F(WinnerCardPackTest, TheRefillPriceFollowsTheTimeLeftOnTheCashTable) {
  Enter();
  reftest::LoadTables({{"RefTime2Cash", R"({"c":["key","minute","cost","base_cost"],"r":[[1,0,0,0],[2,0.5,10,5],[3,1.0,10,15]]})"}});
  screen->key_refill_max = 120;
  struct Case {
    int64_t minutes_left;
    int32_t price;
  };
  for (const Case& c : {Case{30, 10}, Case{90, 20}}) {
    Sync(2, 5, c.minutes_left * kMinute, Slots());
    EXPECT_EQ(screen->GetKeyRefillCost(), c.price) << c.minutes_left << " minutes left";
  }
}

TEST_F(WinnerCardPackTest, AKeyBoughtWithRubiesSendsOneRequestAndShowsTheNewKey) {
  Enter();
  Sync(2, 5, 60 * kMinute, Slots());
  Open();
  // Too few rubies: the shop's offer, nothing sent.
  UserDataManager::instance().game_data()->cash_system = 0;
  screen->OnBtnBuyKey();
  Frames(40);
  EXPECT_EQ(Requests(MessageID::UnpackKey_GetNow), 0);
  UserDataManager::instance().game_data()->cash_system = 1000;
  screen->OnBtnBuyKey();
  UIPopup_Button* confirm = PopupButton(0);
  ASSERT_NE(confirm, nullptr);
  Driver().Tap(Driver().Centre(*confirm->gameObject()));
  FramesUntil([&] { return Requests(MessageID::UnpackKey_GetNow) == 1 && UserDataManager::instance().game_data()->unpack_key == 3; },
              600, true);
  EXPECT_EQ(Requests(MessageID::UnpackKey_GetNow), 1);
  EXPECT_EQ(UserDataManager::instance().game_data()->unpack_key, 3) << "the sample's reply holds three keys";
  EXPECT_EQ(KeysShown(), (std::vector<bool>{true, true, true, true, false}));
}

TEST_F(WinnerCardPackTest, AReplyWithoutSyncDataChangesNothing) {
  Enter();
  Sync(2, 5, 60 * kMinute, Slots());
  Open();
  for (int64_t id : {MessageID::UnpackKey_GetNow, MessageID::Ad_Reduce_KeyRefillTime}) {
    server->answers().SetOverride(static_cast<int32_t>(id), [](const MsgPackMessage&) {
      return ReplyJson::Pack({{"sync_data", "not a table"}});
    });
  }
  UserDataManager::instance().game_data()->cash_system = 1000;
  screen->OnBtnBuyKey();
  UIPopup_Button* confirm = PopupButton(0);
  ASSERT_NE(confirm, nullptr);
  Driver().Tap(Driver().Centre(*confirm->gameObject()));
  FramesUntil([&] { return Requests(MessageID::UnpackKey_GetNow) == 1; }, 600, true);
  Frames(20);
  screen->SendReduceKey();
  FramesUntil([&] { return !screen->send_reduce_req; }, 600, true);
  EXPECT_FALSE(screen->send_reduce_req) << "the guard lifts with any reply";
  EXPECT_EQ(UserDataManager::instance().game_data()->unpack_key, 2);
  server->answers().ClearOverrides();
}

TEST_F(WinnerCardPackTest, AVideoShortensTheRefillOneRequestAtATime) {
  Enter();
  Sync(2, 5, 100 * kMinute, Slots());
  Open();
  screen->SendReduceKey();
  screen->SendReduceKey();  // a second video reward while the first is in flight
  FramesUntil([&] { return !screen->send_reduce_req; }, 600, true);
  EXPECT_EQ(Requests(MessageID::Ad_Reduce_KeyRefillTime), 1);
  const auto& reward = UserDataManager::instance().match_reward();
  ASSERT_NE(reward, nullptr);
  EXPECT_LE(reward->RemainChargeTime(), std::chrono::minutes(90)) << "the sample's reply leaves 90 minutes";
  EXPECT_EQ(screen->KeyItem(2)->txt_reduce_time->text(), "+60m");
}

// Keys held, the slot's price, and the icons the keys leave from in order.
struct FlyCase {
  int64_t keys;
  int price;
  std::vector<int> sources;
};

class WinnerKeyFlightTest : public WinnerCardPackTest, public testing::WithParamInterface<FlyCase> {};

TEST_P(WinnerKeyFlightTest, AnOpenedSlotFliesItsKeysIntoTheRevealFromTheRightmostKey) {
  const FlyCase& c = GetParam();
  Enter();
  Sync(c.keys, 5, 60 * kMinute, json::array({{1, 1, 91, 1, 70, c.price}, {2, 0, 0, 0, 0, 0}, {3, 0, 0, 0, 0, 0}}));
  Open();
  Driver().Tap(Driver().Centre(*screen->reward_slot[0]->img_btn_frame->gameObject()));
  FramesUntil([&] { return screen->flown_key_sources().size() == c.sources.size(); }, 600, true);
  EXPECT_EQ(Requests(MessageID::Match_Reward_Get), 1);
  EXPECT_EQ(screen->flown_key_sources(), c.sources) << c.keys << " keys, price " << c.price;
  EXPECT_TRUE(screen->update_lock) << "the timer waits for the last key";
  UIOpenCardPack* reveal = UIOpenCardPack::instance();
  ASSERT_TRUE(reveal->gameObject()->activeSelf());
  if (c.keys == 4) Driver().Screenshot("winner_pack_keys_flying");
  FramesUntil([&] { return !screen->update_lock; }, 600, true);
  EXPECT_FALSE(screen->update_lock) << "the reveal hands the timer back after the last key";
}

INSTANTIATE_TEST_SUITE_P(KeysAndPrices, WinnerKeyFlightTest,
                         testing::Values(FlyCase{4, 3, {3, 2, 1}}, FlyCase{7, 3, {4, 4, 4}}, FlyCase{2, 0, {1}}));

TEST_F(WinnerCardPackTest, ASlotIconOpensThePackTooltipAndTheNextTouchClosesIt) {
  Enter();
  Sync(3, 5, 60 * kMinute, Slots());
  Open();
  UICardPackInfo* info = UICardPackInfo::instance();
  ASSERT_NE(info, nullptr);
  engine::GameObject* icon = screen->reward_slot[0]->icon_reward->gameObject();
  Driver().Tap(Driver().Centre(*icon));
  Frames(3);
  ASSERT_TRUE(info->gameObject()->activeSelf());
  EXPECT_EQ(info->packID, 1);
  EXPECT_EQ(info->target(), &icon->transform());
  Driver().Screenshot("winner_pack_tooltip");
  // An empty spot of the screen, above the menu's bar (whose tabs it leaves in reach).
  Driver().Tap(Vector2f{540, 300});
  Frames(3);
  EXPECT_FALSE(info->gameObject()->activeSelf());
  // Pressed twice: the second press on the same icon closes it at once.
  Driver().Tap(Driver().Centre(*icon));
  Frames(3);
  ASSERT_TRUE(info->gameObject()->activeSelf());
  Driver().Tap(Driver().Centre(*icon));
  Frames(3);
  EXPECT_FALSE(info->gameObject()->activeSelf());
}

// A free slot opened from the screen: while its pack is bought and revealed
// the account bar holds the counts it showed, and the opening completes a
// player-icon mission that stands at its target.
TEST_F(WinnerCardPackTest, AnOpenedSlotHoldsTheAccountBarAndCompletesAReachedIconMission) {
  Enter();
  Sync(3, 5, 60 * kMinute, Slots());
  const json icons = Node({"mission_id", "count", "complete"}, {{2, 25, false}});
  LobbyReply::ApplySyncData(
      *ReplyJson::Pack({{"sync_data", {{"/user", {{"/honor", {{"/player", {{"/icon", {{"/mission", icons}}}}}}}}}}}}), "test");
  Open();
  const int icon_claims = Requests(MessageID::Honor_Icon_MissionComplete);
  UIAccount* bar = UIAccount::instance();
  ASSERT_FALSE(bar->IsLockUpdate());
  Driver().Tap(Driver().Centre(*screen->reward_slot[1]->btn_open->gameObject()));
  EXPECT_TRUE(bar->IsLockUpdate()) << "held from the request on";
  FramesUntil([] { return !UIMatchReward_Item::send_req; }, 600, true);
  EXPECT_TRUE(bar->IsLockUpdate()) << "still held under the reveal";
  EXPECT_TRUE(UIOpenCardPack::instance()->gameObject()->activeSelf());
  FramesUntil([&] { return Requests(MessageID::Honor_Icon_MissionComplete) == icon_claims + 1; }, 300, true);
  EXPECT_EQ(Requests(MessageID::Honor_Icon_MissionComplete), icon_claims + 1);
}

// The back key hides the screen, but not while a tutorial step remains.
TEST_F(WinnerCardPackTest, TheBackKeyClosesItUnlessATutorialStepRemains) {
  Enter();
  Sync(3, 5, 60 * kMinute, Slots());
  Open();
  int tutorial_steps = 1;
  LobbyHooks::SetQuery("UITutorial_TEST.IsRemainTutorialStep", [&tutorial_steps] { return tutorial_steps; });
  Driver().Key(engine::KeyCode::Escape);
  Frames(3);
  EXPECT_TRUE(screen->gameObject()->activeSelf());
  tutorial_steps = 0;
  Driver().Key(engine::KeyCode::Escape);
  Frames(3);
  EXPECT_FALSE(screen->gameObject()->activeSelf());
}

}  // namespace
}  // namespace clienttest
