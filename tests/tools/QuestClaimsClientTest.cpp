// The quest and attendance claims in the assembled client on the sample
// server with its quest samples: the castle quest and the attendance step
// fly through the shared reward fly-in and leave the top bar following the
// data again; a unit quest's pack opens the reveal and its flying pack
// starts it; keys fly to the castle tab; the doubled claim goes through
// the video service; the replay shortcut, the badges, the attendance
// banner's waits, the replay banner and the daily refresh's next renewal.

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/platform/AdManager.h"
#include "app/platform/PlatformUi.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "foundation/util/NumberFormat.h"
#include "match/services/MatchProgression.h"
#include "net/http/MessageID.h"
#include "platform/VideoAds.h"
#include "refdata/constants/ConstKeys.h"
#include "tools/LobbyFixture.h"
#include "tools/sample_server/net/ReplyJson.h"
#include "ui/framework/anim/UIScreenLock.h"
#include "ui/framework/widgets/reward/UIRewardRoot.h"
#include "ui/screens/cardpacks/UIOpenCardPack.h"
#include "ui/screens/history/UIBattleLog.h"
#include "ui/screens/lobby/LobbyHooks.h"
#include "ui/screens/lobby/LobbyReply.h"
#include "ui/screens/lobby/UIAccount.h"
#include "ui/screens/lobby/UIMenu.h"
#include "ui/screens/lobby/badges/ProgressBadges.h"
#include "ui/screens/lobby/badges/UIMenu_Button_Shop.h"
#include "ui/screens/lobby/sidemenu/UISideMenu.h"
#include "ui/screens/lobby/battle/UIMainBattle.h"
#include "ui/screens/lobby/battle/UIMainBattle_QuestInfo.h"
#include "ui/framework/widgets/buttons/QButton.h"
#include "ui/screens/quests/QuestHooks.h"
#include "ui/screens/quests/attendance/UIEventReward2.h"
#include "ui/screens/quests/attendance/UIEventReward_Item.h"
#include "ui/screens/quests/daily/UIDailyQuest.h"
#include "ui/screens/quests/daily/UIDailyQuest_NewItem.h"
#include "ui/screens/quests/detail/UIQuestInfoDetail_2.h"
#include "userdata/LocalPref.h"
#include "userdata/UserDataManager.h"
#include "userdata/account/UserGameData.h"
#include "userdata/quests/UserQuest.h"

namespace clienttest {
namespace {

using Json = nlohmann::ordered_json;

// Builds the castle quest table as a user sync carries it: "c" names the columns once and each row
// in "r" gives its values in that same order, so a row needs all eight. {4, 4, 1, 0, 1, 30, 0, 5}
// reads as slot 4, ref 4, state 1, progress 0 of 1, reward type 30, ref 0, amount 5.
Json CastleSlots(const Json& rows) {
  Json t;
  t["/quest"]["/daily"]["/castle"]["/slot"][""] = {
      {"c", {"slot_id", "ref_id", "state", "p_cur", "p_goal", "reward_type", "reward_ref_id", "reward_amount"}}, {"r", rows}};
  return t;
}

// Shared steps for the claim tests. A test enters the lobby, queues the server's reply, triggers
// the claim, waits for the fly-in to become busy and then for it to end; the reply has to be in
// place before the claim is sent.
class QuestClaimsClientTest : public LobbyClientTest {
 protected:
  // The samples are switched on before a test enters the lobby, so that the quest slots it looks
  // up are there once it has entered.
  void SetUp() override {
    LobbyClientTest::SetUp();
    server->answers().SetQuestSamples(true);
  }
  void Enter() {
    EnterLobby(30);
    player.reset();  // the test taps
  }
  // The handler runs later, when the client's request arrives, so it keeps its own copy of the
  // reply. It ignores the request and packs the same reply each time.
  void Answer(int32_t id, Json reply) {
    server->answers().SetOverride(id, [reply](const MsgPackMessage&) { return ReplyJson::Pack(reply); });
  }
  // Feeds user data straight into the client in the envelope a reply would use, for tests that
  // need a state but no request.
  static void Apply(const Json& user) {
    Json reply;
    reply["sync_data"]["/user"] = user;
    LobbyReply::ApplySyncData(*ReplyJson::Pack(reply), "test");
  }
  static int64_t Gold() { return UserDataManager::instance().game_data()->gold; }
  // The value is the new total, not the gain: holding 500 and winning 100 means sending 600. The
  // gold goes out as a string.
  static Json GameGold(int64_t gold) {
    Json t;
    t["/game"][""] = {{"c", {"gold"}}, {"r", {{std::to_string(gold)}}}};
    return t;
  }
  // Hands out the list's own entry, so a write through the pointer changes the quest the client
  // shows. Null when no quest has that slot.
  static std::shared_ptr<UserQuest> Quest(int32_t slot) {
    for (const auto& q : UserDataManager::instance().quest_list()) {
      if (q->slot_id == slot) return q;
    }
    return nullptr;
  }
  // Frames until the fly-in has run and the bar follows the data again.
  void UntilPresented() {
    // All three must hold in the same frame. Before the fly-in starts they may hold already, so
    // wait for busy() first. Running out of frames is not reported here; the checks that follow
    // have to catch it.
    FramesUntil([] { return !UIRewardRoot::instance()->busy() && !UIAccount::instance()->IsLockUpdate() && !UIScreenLock::IsShown(); },
                1200);
  }
};

TEST_F(QuestClaimsClientTest, ACastleGoldClaimFliesThroughTheFlyInAndTheBarCountsToTheNewGold) {
  Enter();
  const int64_t gold = Gold() + 100;
  Json reply;
  reply["sync_data"]["/user"] = GameGold(gold);
  // update() merges top-level keys only, which is enough here because "/quest" lands beside
  // "/game". The row's type 10 and amount 100 are what the fly-in is expected to show, and the
  // amount matches the 100 added to the gold.
  reply["sync_data"]["/user"].update(CastleSlots({{1, 1, 3, 1, 1, 10, 0, 100}}));
  Answer(MessageID::QuestDailyCastle_Reward, reply);
  UIDailyQuest* daily = UIDailyQuest::instance();
  daily->Show();
  Frames(40);
  ASSERT_FALSE(daily->list_castle_quest_item().empty());
  Driver().Tap(Driver().Centre(*daily->list_castle_quest_item()[0]->btn_quest->gameObject()));
  // Reaching the limit counts as failure, so the same number stands as the wait's limit and as the
  // bound.
  ASSERT_LT(FramesUntil([] { return UIRewardRoot::instance()->busy(); }, 300), 300);
  const auto& info = UIRewardRoot::instance()->current_info();
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(info->reward_type, 10);
  EXPECT_EQ(info->reward_amount, 100);
  EXPECT_TRUE(info->canvas_update);
  EXPECT_TRUE(UIAccount::instance()->IsLockUpdate()) << "frozen while the icons fly";
  Frames(4);
  const std::filesystem::path file = Driver().Screenshot("client_castle_quest_fly_in");
  EXPECT_TRUE(std::filesystem::exists(file)) << file;
  UntilPresented();
  EXPECT_EQ(UIAccount::instance()->gold->text(), NumberFormat::Format(static_cast<double>(gold), "N0"));
  // The row is fetched from the list again instead of being kept from before the tap, because the
  // rebuild replaces the rows.
  EXPECT_TRUE(daily->list_castle_quest_item()[0]->tr_check->activeSelf()) << "the rows rebuilt at the end";
}

TEST_F(QuestClaimsClientTest, AnAttendanceClaimFliesItsRewardAndRedrawsTheButtonsBadge) {
  Enter();
  const int64_t gold = Gold() + 300;
  Json reply;
  reply["sync_data"]["/user"] = GameGold(gold);
  // Step 3 comes back with status 2 and its reward of 300 gold. Once this is applied the claimable
  // count asked for below drops from 1 to 0.
  reply["sync_data"]["/user"]["/attendance"]["/slot"][""] = {
      {"c", {"slot_id", "attend_id", "attend_step", "reward_type", "reward_ref_id", "reward_amount", "reward_status"}},
      {"r", {{103, 1, 3, 10, 0, 300, 2}}}};
  Answer(MessageID::AttendanceReward, reply);
  UIMenu_Button_Attendance* button = UIMenu_Button_Attendance::instance();
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(LobbyHooks::Ask("UIEventReward2.FirstOpenBoardSeed", -1), 0) << "the open board's seed";
  EXPECT_EQ(LobbyHooks::Ask("UIEventReward2.FirstOpenBoardClaimable"), 1) << "step 3 is claimable";
  // The only refresh the test asks for itself. The badge found off at the end must therefore have
  // been redrawn by the claim.
  button->RefreshNotice(true);
  UIEventReward2* board = UIEventReward2::instance();
  board->Show();
  Frames(40);
  UIEventReward_Item* step3 = nullptr;
  // The step is found by its number, not its place on the board. Items without a slot are passed
  // over before the step is read.
  for (UIEventReward_Item* item : board->list_reward_item()) {
    if (item->attendance_slot() != nullptr && item->attendance_slot()->attend_step == 3) step3 = item;
  }
  ASSERT_NE(step3, nullptr);
  step3->OnBtnClickItem();
  ASSERT_LT(FramesUntil([] { return UIRewardRoot::instance()->busy(); }, 300), 300);
  EXPECT_EQ(UIRewardRoot::instance()->current_info()->reward_amount, 300);
  UntilPresented();
  EXPECT_EQ(UIAccount::instance()->gold->text(), NumberFormat::Format(static_cast<double>(gold), "N0"));
  EXPECT_FALSE(button->tr_noti->activeSelf()) << "nothing left to claim";
  EXPECT_EQ(LobbyHooks::Ask("UIEventReward2.FirstOpenBoardClaimable"), 0);
}

// The sample's third slot pays a card pack: the reveal opens, the flying
// pack lands on it and starts it, and the lock goes although the reveal hid
// the detail.
TEST_F(QuestClaimsClientTest, AUnitQuestsPackOpensTheRevealWhichTheFlyingPackStarts) {
  Enter();
  // A table inside a table: the outer one has a single row whose only cell is another table,
  // holding 40 gold. Parsing text keeps this nesting exact, where braces could be read as either
  // arrays or objects.
  const Json pack = Json::parse(R"({"c":["reward_data_set"],"r":[[{"c":["reward_gold"],"r":[[40]]}]]})");
  Answer(MessageID::Quest_Complete, {{"slot_id", 3}, {"progress", 0}, {"sync_data", Json::object()}, {"common_output", pack}});
  ASSERT_NE(Quest(3), nullptr);
  // Checks the sample before relying on it: with another reward type the reveal would not be the
  // thing to wait for.
  ASSERT_EQ(Quest(3)->view_reward_type(), 91);
  UIQuestInfoDetail_2* detail = UIQuestInfoDetail_2::instance();
  detail->Show(Quest(3));
  Frames(40);
  detail->OnBtnComplete();
  UIOpenCardPack* reveal = UIOpenCardPack::instance();
  ASSERT_LT(FramesUntil([&] { return reveal->shown(); }, 600), 600);
  EXPECT_FALSE(reveal->tr_page[0]->activeSelf()) << "its first page waits for the pack";
  // Two empty labels would also compare equal, so the quest's league must have text first.
  ASSERT_FALSE(detail->txt_league_name->text().empty());
  EXPECT_EQ(reveal->txt_league->text(), detail->txt_league_name->text()) << "the pack is labelled with the quest's league";
  ASSERT_LT(FramesUntil([&] { return reveal->img_package->gameObject()->activeSelf(); }, 600), 600) << "the pack arrived";
  // The wait's result is dropped because the next line checks the lock itself.
  FramesUntil([] { return !UIScreenLock::IsShown(); }, 900);
  EXPECT_FALSE(UIScreenLock::IsShown());
}

TEST_F(QuestClaimsClientTest, KeysFlyToTheCastleTabWhichCountsThemIn) {
  Enter();
  // The slot's own reward: two keys.
  ASSERT_NE(Quest(2), nullptr);
  // Changes the client's own quest entry, since the reply below carries only the new key total and
  // not the reward. The amount of 2 is what later gives two flying icons.
  Quest(2)->reward_type = 70;
  Quest(2)->reward_amount = 2;
  const int64_t keys = UserDataManager::instance().game_data()->unpack_key;
  Json reply = {{"slot_id", 2}, {"progress", 0}};
  reply["sync_data"]["/user"]["/game"][""] = {{"c", {"unpack_key"}}, {"r", {{keys + 2}}}};
  Answer(MessageID::Quest_Complete, reply);
  UIQuestInfoDetail_2* detail = UIQuestInfoDetail_2::instance();
  detail->Show(Quest(2));
  Frames(40);
  detail->OnBtnComplete();
  UIMenu* menu = UIMenu::instance();
  // The count has to be seen at 2 before waiting for 0; a wait for 0 alone could end before any
  // key has set off.
  ASSERT_LT(FramesUntil([&] { return menu->move_icon_count() == 2; }, 600), 600);
  ASSERT_LT(FramesUntil([&] { return menu->move_icon_count() == 0; }, 900), 900) << "both keys landed on the tab";
  FramesUntil([] { return !UIScreenLock::IsShown(); }, 600);
}

TEST_F(QuestClaimsClientTest, TheDoubledClaimGoesThroughTheVideoService) {
  Enter();
  LocalPref::setInt(Const::PrefID_GDPR_TargetingAD, 1);  // targeted videos agreed to
  AdManager* ads = AdManager::instance();
  Answer(MessageID::Quest_Complete, {{"slot_id", 2}, {"progress", 0}, {"sync_data", Json::object()}});
  UIQuestInfoDetail_2* detail = UIQuestInfoDetail_2::instance();
  detail->Show(Quest(2));
  Frames(40);
  EXPECT_FALSE(detail->btn_double_reward->gameObject()->activeSelf()) << "no video to watch";
  detail->OnClose();
  Frames(60);
  // The detail was closed first and is shown again after this call, so the two openings differ
  // only in whether a video is ready.
  ads->OnAdsReady(AdManager::PlacementOf(AdManager::VideoRewardType::QuestDoubleClaim));
  detail->Show(Quest(2));
  Frames(40);
  ASSERT_TRUE(detail->btn_double_reward->gameObject()->activeSelf());
  const std::filesystem::path file = Driver().Screenshot("client_quest_detail_double_offer");
  EXPECT_TRUE(std::filesystem::exists(file)) << file;
  Driver().Tap(Driver().Centre(*detail->btn_double_reward->gameObject()));
  ASSERT_EQ(ads->reward_type(), AdManager::VideoRewardType::QuestDoubleClaim);
  // While the video flow runs the plain claim is blocked, so the same quest cannot be claimed both
  // ways.
  EXPECT_FALSE(detail->btn_reward->interactable());
  // The service's own popup ends the flow: both buttons come back.
  PlatformUi::current().quest_enable_reward_buttons();
  EXPECT_TRUE(detail->btn_reward->interactable());
  EXPECT_TRUE(detail->btn_double_reward->interactable());
  // A finished video is what sends the claim. The request must name slot 2 and carry ad_bonus 1,
  // which tells it from a plain claim.
  ads->OnAdsDidFinish(AdManager::PlacementOf(AdManager::VideoRewardType::QuestDoubleClaim), platform::ShowResult::Finished);
  ASSERT_LT(FramesUntil([&] { return LastRequest(MessageID::Quest_Complete) != nullptr; }, 600), 600);
  EXPECT_EQ(LastRequest(MessageID::Quest_Complete)->getLong("slot_id"), 2);
  EXPECT_EQ(LastRequest(MessageID::Quest_Complete)->getLong("ad_bonus"), 1);
  FramesUntil([] { return !UIScreenLock::IsShown(); }, 900);
}

TEST_F(QuestClaimsClientTest, TheReplayShortcutOpensThePlayersOwnBattleLog) {
  Enter();
  // Only slot 4 is sent, yet more than three rows are expected below: the sync must add to the
  // sample's castle slots, not replace them.
  Apply(CastleSlots({{4, 4, 1, 0, 1, 30, 0, 5}}));
  UIDailyQuest* daily = UIDailyQuest::instance();
  daily->Show();
  Frames(40);
  ASSERT_GT(daily->list_castle_quest_item().size(), 3u);
  // Index 3 is the fourth row, hence the size check before it.
  daily->list_castle_quest_item()[3]->OnBtnQuest();
  Frames(30);
  EXPECT_TRUE(LobbyHooks::Shown("UIBattleLog"));
}

// The side menu hides the shop's package badge while the popup is up.
TEST_F(QuestClaimsClientTest, ClosingTheDailyPopupLetsTheShopsPackageBadgeBack) {
  Enter();
  UIMenu_Button_Shop* shop = UIMenu_Button_Shop::instance();
  ASSERT_NE(shop, nullptr);
  shop->set_package_noti_active(true);
  shop->ActivePackageNoti(true);
  // Makes sure the badge is up beforehand; otherwise finding it hidden under the popup would prove
  // nothing.
  ASSERT_TRUE(shop->btn_package_noti->activeSelf());
  UISideMenu::instance()->OnBtnDailyQuest();
  Frames(40);
  UIDailyQuest* daily = UIDailyQuest::instance();
  ASSERT_TRUE(daily->gameObject()->activeSelf());
  EXPECT_FALSE(shop->btn_package_noti->activeSelf());
  daily->OnBtnClose();
  // No frames run after the close, so the badge has to return within the close call itself.
  EXPECT_TRUE(shop->btn_package_noti->activeSelf());
}

// The battle page's quest bubble leads to the daily quests, over the page;
// closing them gives the page back.
TEST_F(QuestClaimsClientTest, TheDailyQuestsOpenedFromTheBattlePageGiveItBackWhenClosed) {
  Enter();
  UIMainBattle* page = UIMainBattle::instance();
  ASSERT_TRUE(page->gameObject()->activeSelf());
  UIMainBattle_QuestInfo* quests = page->mainbattle_questInfo;
  ASSERT_NE(quests, nullptr);
  Driver().Tap(*quests->btn_quest->gameObject());
  Frames(5);
  ASSERT_TRUE(quests->tr_detail_root->activeSelf());
  // The button is picked by its object name. If none matches, nothing is tapped and the check for
  // the open popup fails.
  for (engine::Button* b : quests->tr_detail_root->GetComponentsInChildren<engine::Button>()) {
    if (b->gameObject()->name() == "ToDaily") Driver().Tap(*b->gameObject());
  }
  Frames(40);
  UIDailyQuest* daily = UIDailyQuest::instance();
  ASSERT_TRUE(daily->gameObject()->activeSelf());
  EXPECT_FALSE(page->gameObject()->activeSelf()) << "the page steps aside";
  daily->OnBtnClose();
  Frames(40);
  EXPECT_FALSE(daily->gameObject()->activeSelf());
  EXPECT_TRUE(page->gameObject()->activeSelf());
}

TEST_F(QuestClaimsClientTest, TheAttendanceBannerWaitsForTheRevealAndASeasonChange) {
  Enter();
  const auto& waits = QuestHooks::Get().result_screen_shown;
  ASSERT_TRUE(waits);
  EXPECT_FALSE(waits());
  UIOpenCardPack* reveal = UIOpenCardPack::instance();
  // The object is switched on directly, without a pack, so the hook has to answer from the reveal
  // being active alone.
  reveal->gameObject()->SetActive(true);
  EXPECT_TRUE(waits()) << "the reveal";
  reveal->gameObject()->SetActive(false);
  // Each flag is cleared before the next is set, so each kind is shown to hold the banner back by
  // itself.
  for (UserDataManager::SeasonKind kind : {UserDataManager::kLeague, UserDataManager::kChallenge}) {
    UserDataManager::instance().SetChangeSeason(kind, true);
    EXPECT_TRUE(waits()) << kind;
    UserDataManager::instance().SetChangeSeason(kind, false);
  }
  EXPECT_FALSE(waits());
}

TEST_F(QuestClaimsClientTest, AReplayStartShowsTheReplayQuestsBanner) {
  Enter();
  // Slot 4 with state 2 and progress 1 of 1. Applying it must not list the banner yet; only the
  // replay start does.
  Apply(CastleSlots({{4, 4, 2, 1, 1, 30, 0, 5}}));
  UIDailyQuest* daily = UIDailyQuest::instance();
  ASSERT_EQ(std::count(daily->list_show_banner_id().begin(), daily->list_show_banner_id().end(), 4), 0);
  MatchProgression::current().OnReplayStart();
  // Exactly one entry, so a duplicate fails too.
  EXPECT_EQ(std::count(daily->list_show_banner_id().begin(), daily->list_show_banner_id().end(), 4), 1);
}

// Past the daily renewal with the popup closed, the lobby asks once: the
// reply moves the renewal to the next day.
Util::DateTime& Clock() {
  static Util::DateTime now{};
  return now;
}
// Time stands still between assignments: frames passing do not move it.
Util::DateTime ReadClock() { return Clock(); }

TEST_F(QuestClaimsClientTest, TheDailyRefreshIsAskedOnceWhileThePopupIsClosed) {
  Enter();
  UIDailyQuest* daily = UIDailyQuest::instance();
  ASSERT_FALSE(daily->gameObject()->activeSelf());
  // Set before the clock is installed, so the client never reads the default time. A renewal at
  // 00:00:00 gives 00:00:01.
  Clock() = daily->castle_quest_reset_time() + std::chrono::seconds(1);
  Util::SetUtcClock(&ReadClock);
  const auto daily_refreshes = [this] {
    int n = 0;
    for (const auto& r : server->answers().requests()) {
      if (r->getLong(NetConst::Message_ID) != MessageID::TimeBasedContent_Refresh) continue;
      const MsgPackValue* value = r->get("value");
      const uint32_t* bits = value != nullptr ? value->Get<uint32_t>() : nullptr;
      // The value may be stored as a 32-bit unsigned number, which is read directly; otherwise it
      // is read as a long.
      const int64_t bit = bits != nullptr ? *bits : r->getLong("value");
      // The value is tested as a mask, so a request asking for other things too still counts:
      // 0x900000 adds 1, 0x100000 adds 0.
      n += (bit & 0x800000) != 0 ? 1 : 0;
    }
    return n;
  };
  // Runs on well past the first request, so that a client asking again and again would push the
  // count above 1.
  Frames(60 * 6);
  EXPECT_EQ(daily_refreshes(), 1);
  // With the clock held one second past the old renewal, the time left would be -1 second had the
  // renewal not moved.
  EXPECT_GT(daily->remain_castle_quest_renew().count(), 0);
}

}  // namespace
}  // namespace clienttest
