// The daily quest popup against the loopback server: rows by castle-quest
// state, the shortcut of each kind, the claim with its sync before the
// fly-in, failed and unreadable replies, the once-a-period banners kept
// across a restart, the renewal time and the lobby's badge checks.

#include <filesystem>

#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "refdata/constants/ConstKeys.h"
#include "userdata/RewardRecords.h"
#include "ui/screens/quests/QuestScreensFixture.h"
#include "ui/screens/quests/daily/UIDailyQuest_NewItem.h"
#include "ui/screens/quests/daily/UIDailyQuest_OldItem.h"

namespace questtest {
namespace {

// Tests drive the popup through real taps and read what the fixture records: tabs, opened,
// banners, flights and the sent messages. These records grow during a test, so later checks count
// on from earlier ones or clear them first.
class DailyQuestTest : public QuestScreenTest {
 protected:
  UIDailyQuest& Daily() { return *screens.daily; }
  void Open() {
    Daily().Show();
    Frames(3);
  }
  // Gives null past the end of the list, so TapRow can report a missing row as a failed check
  // instead of reading outside it.
  UIDailyQuest_NewItem* Row(size_t i) { return i < Daily().list_castle_quest_item().size() ? Daily().list_castle_quest_item()[i] : nullptr; }
  void TapRow(size_t i) {
    // A failed ASSERT leaves this helper only; the test that called it goes on with its next line.
    ASSERT_NE(Row(i), nullptr);
    ui.Tap(*Row(i)->btn_quest->gameObject());
  }
  static bool Active(engine::GameObject* o) { return o != nullptr && o->activeSelf(); }
  // The column names come from the fixture, so each row must list its values in that order: slot
  // id first, then the quest's ref id and its state, with the reward type sixth and the amount
  // last.
  static json CastleSync(const json& rows) {
    return {{"/user", {{"/quest", {{"/daily", {{"/castle", {{"/slot", {{"", {{"c", CastleSlots()["c"]}, {"r", rows}}}}}}}}}}}}}};
  }
};

TEST_F(DailyQuestTest, RowsFollowTheStateOfEachCastleQuest) {
  Open();
  // Six slots, one empty: five rows drawn, the empty slot's row never made shown.
  ASSERT_EQ(Daily().list_castle_quest_item().size(), 6u);
  EXPECT_FALSE(Row(4)->gameObject()->activeSelf()) << "state 0 gets no row";
  UIDailyQuest_NewItem& accomplished = *Row(0);
  EXPECT_TRUE(Active(accomplished.tr_complete));
  EXPECT_TRUE(Active(accomplished.tr_effect));
  EXPECT_FALSE(Active(accomplished.tr_gauge));
  EXPECT_FALSE(Active(accomplished.tr_check));
  EXPECT_EQ(accomplished.img_button_base->color().a, 1.0f);
  UIDailyQuest_NewItem& running = *Row(2);
  EXPECT_TRUE(Active(running.tr_gauge));
  EXPECT_FALSE(Active(running.tr_complete));
  EXPECT_EQ(running.txt_progress->text(), "1/3");
  EXPECT_EQ(running.txt_reward_amount->text(), "200");
  // Progress 1 of 3 fills a third of the gauge. Float results are compared with a small tolerance
  // because neither this nor 150/255 is exact.
  EXPECT_NEAR(running.img_gauge->fillAmount(), 1.0f / 3.0f, 1e-5);
  EXPECT_NEAR(running.img_button_base->color().a, 150.0f / 255.0f, 1e-5);
  // A running row is dimmed but still takes touches, since its tap leads to the place where the
  // task is done. Only the finished row below stops reacting.
  EXPECT_TRUE(running.btn_quest->interactable());
  UIDailyQuest_NewItem& finished = *Row(3);
  EXPECT_TRUE(Active(finished.tr_check));
  EXPECT_TRUE(Active(finished.tr_complete));
  EXPECT_FALSE(finished.btn_quest->interactable());
  // The quest-slot rows: a running quest, then two complete ones.
  EXPECT_TRUE(Active(Daily().arr_old_quest_item[0]->tr_progress));
  EXPECT_EQ(Daily().arr_old_quest_item[0]->txt_progress->text(), "1/3");
  // The expected text is looked up by its key, so the check holds whatever wording the string
  // table has.
  EXPECT_EQ(Daily().arr_old_quest_item[1]->txt_desc->text(), StringManager::FindUIString("DAILYQUEST_COND_SUCCESS"));
  EXPECT_TRUE(std::filesystem::exists(ui.Screenshot("daily_quest_rows")));
}

TEST_F(DailyQuestTest, NoCastleQuestInAShownStateShowsNoRow) {
  // Puts all six slots in state 0. The row objects may stay in the list; what counts is that none
  // of them is active.
  Sync(CastleSync({{1, 1, 0, 0, 1, 10, 0, 100}, {2, 2, 0, 0, 1, 30, 0, 5}, {3, 3, 0, 0, 1, 10, 0, 100},
                   {4, 4, 0, 0, 1, 30, 0, 5}, {5, 5, 0, 0, 1, 10, 0, 100}, {6, 6, 0, 0, 1, 70, 0, 1}}));
  Open();
  for (UIDailyQuest_NewItem* row : Daily().list_castle_quest_item()) EXPECT_FALSE(row->gameObject()->activeSelf());
}

TEST_F(DailyQuestTest, EachKindsShortcutGoesWhereItsTaskIsDone) {
  struct Case {
    int32_t ref_id;
    int tab_before;
    std::vector<int> tabs;
    std::vector<std::string> opened;
    bool hides;
  };
  // Quest 3 from tab 0 switches to tab 3 and leaves the popup open; from tab 3 it asks for the
  // same tab and hides the popup. Quest 4 from tab 3 opens the replay and hides the popup with no
  // tab change. Quests 1 and 6 have no shortcut, so nothing at all is recorded.
  const std::vector<Case> cases = {
      {2, 0, {1}, {"lucky_spin"}, false},
      {3, 0, {3}, {}, false},
      {3, 3, {3}, {}, true},
      {4, 0, {0}, {"best_replay"}, false},
      {4, 3, {}, {"best_replay"}, true},
      {5, 3, {0}, {"castle_management"}, false},
      {1, 0, {}, {}, false},
      {6, 0, {}, {}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ref_id);
    // Each case rewrites slot 2 only, in state 1, which is why the tap goes to row 1 every time.
    Sync(CastleSync({{2, c.ref_id, 1, 0, 1, 30, 0, 5}}));
    Open();
    // Cleared after Open so that the comparison covers the tap's effects and not those of showing
    // the popup.
    tabs.clear();
    opened.clear();
    current_tab = c.tab_before;
    TapRow(1);
    Frames(2);
    EXPECT_EQ(tabs, c.tabs);
    EXPECT_EQ(opened, c.opened);
    EXPECT_EQ(!Daily().gameObject()->activeSelf(), c.hides);
    EXPECT_TRUE(Sent(MessageID::QuestDailyCastle_Reward).empty()) << "a running task is not claimed";
    // Some cases leave the popup open, so it is hidden here to start the next one from the same
    // state.
    Daily().Hide();
    Frames(2);
  }
}

TEST_F(DailyQuestTest, AClaimSendsTheSlotAppliesTheSyncBeforeTheFlyInAndUnlocksAtItsEnd) {
  // The reply raises gold to 2600, moves slot 1 to state 3 and slot 6 to state 2. Each change has
  // its own check below: the gold at the fly-in, the check mark on row 0 and the banner of kind 6.
  Answer(MessageID::QuestDailyCastle_Reward,
         {{"sync_data", {{"/user", {{"/game", {{"", {{"c", {"gold"}}, {"r", {{"2600"}}}}}}},
                                    {"/quest", {{"/daily", {{"/castle", {{"/slot", {{"", {{"c", CastleSlots()["c"]},
                                                                                         {"r", {{1, 1, 3, 1, 1, 10, 0, 100}, {6, 6, 2, 4, 4, 70, 0, 1}}}}}}}}}}}}}}}}}});
  Open();
  TapRow(0);
  // Read before the reply is awaited, so it is the tap itself that must set the lock. This keeps a
  // second tap from sending the claim twice.
  EXPECT_TRUE(UIScreenLock::IsShown());
  Await(MessageID::QuestDailyCastle_Reward, 1);
  const auto sent = Sent(MessageID::QuestDailyCastle_Reward);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0]->getLong("slot_id"), 1);
  ASSERT_EQ(flights.size(), 1u);
  EXPECT_EQ(flights[0].reward_type, 10);
  EXPECT_EQ(flights[0].reward_amount, 100);
  EXPECT_EQ(gold_at_fly[0], 2600) << "the sync is applied before the fly-in";
  ASSERT_FALSE(opened.empty());
  // The list keeps the order of events, so its first entry shows what happened before everything
  // else recorded.
  EXPECT_EQ(opened.front(), "account_lock") << "the top bar is frozen for gold before the sync";
  EXPECT_TRUE(UIScreenLock::IsShown()) << "the lock covers the fly-in";
  EXPECT_EQ(banners, (std::vector<std::pair<int32_t, float>>{{6, 0.0f}})) << "the castle-quest kind became accomplished";
  EndFlyIn();
  EXPECT_FALSE(UIScreenLock::IsShown());
  EXPECT_TRUE(Active(Row(0)->tr_check)) << "rows rebuilt at the end";
}

// The granted set the fly-in presents is the reply's own; a reply without
// one, or with one that cannot be read, still flies the slot's reward.
TEST_F(DailyQuestTest, TheFlyInCarriesTheRepliesGrantedSet) {
  // The granted set is a table nested in a table. It travels as text, which is why the first case
  // passes set.dump() and the mistyped case a bare number.
  const json set = {{"c", {"reward_data_set"}}, {"r", {{{{"c", {"reward_cash"}}, {"r", {{7}}}}}}}};
  struct Case {
    const char* name;
    json reply;
    int64_t cash;  // of the set handed over; -1 none
  };
  // The empty sync_data changes no slot, so row 0 stays claimable and each case can tap it again.
  const std::vector<Case> cases = {
      {"with a set", {{"sync_data", json::object()}, {"common_output", set.dump()}}, 7},
      {"without", {{"sync_data", json::object()}}, -1},
      {"mistyped", {{"sync_data", json::object()}, {"common_output", 5}}, -1},
      {"not a table", {{"sync_data", json::object()}, {"common_output", R"({"c":["reward_data_set"],"r":[["x"]]})"}}, -1},
  };
  Open();
  for (size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(cases[i].name);
    Answer(MessageID::QuestDailyCastle_Reward, cases[i].reply);
    TapRow(0);
    // Requests and flights add up over the loop, so case i waits for request i + 1 and expects as
    // many flights.
    Await(MessageID::QuestDailyCastle_Reward, i + 1);
    ASSERT_EQ(flights.size(), i + 1);
    EXPECT_EQ(flights.back().reward_type, 10);
    if (cases[i].cash < 0) {
      // A set that is missing or unreadable is handed over as null, not as an empty set, and the
      // flight still has the slot's own reward type.
      EXPECT_EQ(flights.back().reward_set, nullptr);
    } else {
      ASSERT_NE(flights.back().reward_set, nullptr);
      EXPECT_EQ(flights.back().reward_set->reward_cash, cases[i].cash);
    }
    // Each flight must end before the next case, because its end releases the lock that would stop
    // the next tap.
    EndFlyIn();
    EXPECT_FALSE(UIScreenLock::IsShown());
  }
}

TEST_F(DailyQuestTest, AFailedOrUnreadableClaimReplyLosesNothing) {
  Refuse(MessageID::QuestDailyCastle_Reward);
  Open();
  TapRow(0);
  Await(MessageID::QuestDailyCastle_Reward, 1);
  EXPECT_FALSE(UIScreenLock::IsShown());
  EXPECT_TRUE(Logged("Castle_Reward failed! code : 5, msg : refused"));
  EXPECT_TRUE(flights.empty());
  EXPECT_TRUE(Active(Row(0)->tr_effect)) << "the row stays claimable";
  // A sync of the wrong kind: nothing merged, the fly-in still plays.
  Answer(MessageID::QuestDailyCastle_Reward, {{"sync_data", "not a tree"}});
  TapRow(0);
  // The refused claim counts as the first request, so the second tap waits for two. Only this one
  // flies.
  Await(MessageID::QuestDailyCastle_Reward, 2);
  EXPECT_EQ(flights.size(), 1u);
  // 2500 is the gold held before the claim; a sync that is not a tree leaves it untouched.
  EXPECT_EQ(Gold(), 2500);
  EndFlyIn();
  EXPECT_FALSE(UIScreenLock::IsShown());
}

TEST_F(DailyQuestTest, BannersOfAKindComeTwoSecondsApartOncePerPeriodAlsoAfterARestart) {
  // Three slots hold the same quest, 3, and all are accomplished, so one kind yields three banners
  // with delays of 0, 2 and 4 seconds.
  Sync(CastleSync({{1, 3, 2, 1, 1, 10, 0, 100}, {2, 3, 2, 1, 1, 10, 0, 100}, {3, 3, 2, 1, 1, 10, 0, 100}}));
  Daily().CheckNShowCompleteBanner(UIDailyQuest::match, 0.0f);
  EXPECT_EQ(banners, (std::vector<std::pair<int32_t, float>>{{3, 0.0f}, {3, 2.0f}, {3, 4.0f}}));
  Daily().CheckNShowCompleteBanner(UIDailyQuest::match, 0.0f);
  EXPECT_EQ(banners.size(), 3u);
  // The stored mask has one bit per kind: 4 is 1 << 2, the bit of kind 3. It is one bit for all
  // three banners, so the second call above adds none.
  EXPECT_EQ(LocalPref::getIntPrivate(Const::PrefID_DailyQuest_ShowBanner, 0), 4);
  // A restart within the period: the mask comes back from the preferences.
  Daily().InitUserData();
  // InitUserData reads the mask back, so the kind still counts as shown. Without the stored value
  // the three banners would come again.
  Daily().CheckNShowCompleteBanner(UIDailyQuest::match, 6.0f);
  EXPECT_EQ(banners.size(), 3u);
  // The period passes: the next renewal clears the mask.
  Now() = Now() + std::chrono::hours(30);
  // Moving the clock is not enough; the refresh is what notices the passed renewal time and clears
  // the mask. It has to run before the next banner check.
  Daily().RefreshDailyQuest();
  Daily().CheckNShowCompleteBanner(UIDailyQuest::match, 6.0f);
  ASSERT_EQ(banners.size(), 6u);
  // The delay given by the caller is where the first banner starts.
  EXPECT_EQ(banners[3].second, 6.0f);
}

TEST_F(DailyQuestTest, FirstRunStoresTheRenewTimeAndAnEmptyMask) {
  // The fixture's set-up has already run the first start, so the test only reads. The default of
  // -1 differs from the expected 0, which shows that a value was really stored.
  EXPECT_EQ(LocalPref::getIntPrivate(Const::PrefID_DailyQuest_ShowBanner, -1), 0);
  EXPECT_EQ(LocalPref::getDateTimePrivate(Const::PrefID_DailyQuest_ShowBanner_ResetTime, {}), Daily().castle_quest_reset_time());
}

TEST_F(DailyQuestTest, RenewalIsTheNextUtcDayAtTheResetHour) {
  struct Case {
    Util::DateTime now;
    float hour;
    std::chrono::minutes remain;
  };
  // At 23:30 with hour 0 the renewal is 30 minutes away. At 01:00 with hour 5 it is 05:00 of the
  // next day, 28 hours away and not 4. Hour 5.9 counts as 5, so from noon on 31 December to 05:00
  // on 1 January is 17 hours.
  const std::vector<Case> cases = {{At(2026, 12, 30, 23, 30), 0.0f, std::chrono::minutes(30)},
                                   {At(2026, 12, 30, 1, 0), 5.0f, std::chrono::hours(28)},
                                   {At(2026, 12, 31, 12, 0), 5.9f, std::chrono::hours(17)}};
  Open();
  for (const Case& c : cases) {
    Now() = c.now;
    // The clock and the table are both set before InitUserData, which works out the renewal time
    // from them.
    reftest::LoadTables({QuestConfig(c.hour)});
    Daily().InitUserData();
    EXPECT_EQ(std::chrono::duration_cast<std::chrono::minutes>(Daily().remain_castle_quest_renew()), c.remain);
    Daily().OnBtnDownCastleQuestToolTip();
    EXPECT_EQ(Daily().txt_tooltip->text(), "Castle quests renew every day at " + std::to_string(static_cast<int>(c.hour)) + ":00 UTC");
    // The same call closes the open tooltip, so the next case opens it afresh with its own hour.
    Daily().OnBtnDownCastleQuestToolTip();
  }
}

TEST_F(DailyQuestTest, TheTooltipsOpeningTouchArmsAndTheNextTouchClosesIt) {
  Open();
  // The touch that opens the tooltip also arrives as a touch event. The first touch-down is
  // therefore only noted; without that, the tooltip would close as soon as it opened.
  Daily().OnBtnDownCastleQuestToolTip();
  Daily().OnTouchEvent(UIDailyQuest::kTouchDown);  // the same touch
  EXPECT_TRUE(Daily().tr_tooltip->activeSelf());
  Daily().OnTouchEvent(UIDailyQuest::kTouchDown);
  EXPECT_FALSE(Daily().tr_tooltip->activeSelf());
}

TEST_F(DailyQuestTest, BadgeChecksCountAccomplishedTasksAndCompleteQuests) {
  EXPECT_TRUE(Daily().CheckActiveNoti());
  EXPECT_FALSE(Daily().CheckNewNoti()) << "no daily reset since login";
  // CheckNewNoti needs this flag as well as the right quest states; the same call gave false just
  // above while the flag was off.
  Daily().set_dailt_reset(true);
  Sync(CastleSync({{1, 1, 2, 1, 1, 10, 0, 100}, {2, 2, 1, 0, 1, 30, 0, 5}, {3, 3, 1, 0, 1, 10, 0, 100},
                   {4, 4, 1, 0, 1, 30, 0, 5}, {5, 5, 1, 0, 1, 10, 0, 100}, {6, 6, 1, 0, 1, 70, 0, 1}}));
  EXPECT_TRUE(Daily().CheckNewNoti()) << "only the login task accomplished";
  // Only slot 2 is sent, so slot 1 keeps its accomplished login task. The roulette task alone
  // turns the answer to false.
  Sync(CastleSync({{2, 2, 2, 1, 1, 30, 0, 5}}));
  EXPECT_FALSE(Daily().CheckNewNoti()) << "the roulette task accomplished";
  // Loading the user data again clears the reset flag, so a new login starts without it.
  Daily().InitUserData();
  EXPECT_FALSE(Daily().dailt_reset());
}

}  // namespace
}  // namespace questtest
