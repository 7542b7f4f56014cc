// The lobby's handling of time-based refresh replies against the sample
// server: what each content applies and redraws (only screens shown, apart
// from the always-redrawn ones), failures that apply and show nothing and
// hold the content back, a success without its next time counted as a
// failure, the season-end screen never in the tutorial, the key and
// penalty-guard replies that change nothing, and shared tables that cannot
// be read.

#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "net/http/MessageID.h"
#include "refdata/RefTablesFixture.h"
#include "ui/screens/lobby/LobbyReply.h"
#include "userdata/shop/PremiumShopData.h"
#include "refdata/constants/GameConstConfig.h"
#include "tools/LobbyFixture.h"
#include "tools/sample_server/net/ReplyJson.h"
#include "ui/screens/lobby/LobbyHooks.h"
#include "ui/screens/lobby/UIMain.h"
#include "ui/screens/lobby/replies/RefreshBackoff.h"
#include "ui/screens/lobby/replies/TimeBasedReplies.h"
#include "userdata/UserDataManager.h"
#include "userdata/account/UserGameData.h"
#include "userdata/events/EventData.h"

namespace clienttest {
namespace {

namespace Bit = GameConst::TimeBasedContentType;
using Json = nlohmann::ordered_json;

// Checks what the lobby does with timed refresh replies by running the real client against a
// server whose answer each test picks. Enter comes first, because it brings up the main screen and
// sets a harmless default answer. A test then sets its own answer with Answer, names the hooks to
// watch with Record, and requests a content with Send or one of the main screen's season calls.
// The hooks that ran collect in `runs` in call order, so a comparison covers order as well as
// presence. Hooks, held-back contents and `runs` outlast a single request, so the looping tests
// reset what they reuse between rounds.
class LobbyRepliesTest : public LobbyClientTest {
 protected:
  void Enter() {
    EnterLobby(30);
    UIMain* main = UIMain::instance();
    // Only the test sends.
    main->_next_update_one_second = 0.0f;
    main->_next_update_private_notify = 0.0f;
    main->_next_update_private_support = 0.0f;
    // The default answer succeeds, changes no data and puts the next refresh 86400000 ms, or 24
    // hours, away. Tests that check the remaining time ask for more than 23 hours, which leaves
    // room for the time the frames take.
    Answer(Json::parse(R"({"sync_data": {}, "remain_time": 86400000})"));
  }
  // Every later refresh is answered with `reply`.
  void Answer(Json reply) {
    // The reply is captured by value, so the caller's Json may go out of scope before the request
    // arrives. The request itself is ignored: whichever content asks gets this answer until the
    // next Answer replaces it.
    server->answers().SetOverride(MessageID::TimeBasedContent_Refresh,
                                  [reply](const MsgPackMessage&) { return ReplyJson::Pack(reply); });
  }
  // The hooks the replies run, recorded in order; `shown` screens answer
  // that they show.
  void Record(const std::vector<std::string>& actions, const std::set<std::string>& shown = {}) {
    // Only hooks named here are recorded, so an exact comparison of `runs` says nothing about
    // others. To prove that a hook stays quiet, list it here and leave it out of the expected
    // runs.
    for (const std::string& name : actions) {
      LobbyHooks::SetAction(name, [this, name] { runs.push_back(name); });
    }
    for (const std::string& screen : shown) LobbyHooks::SetQuery(screen + ".Shown", [] { return 1; });
  }
  // The frames after the request let the answer arrive and be handled, so callers can check the
  // result straight away. A request that is held back also returns normally here, without an
  // error.
  void Send(uint32_t bit, RefreshReply reply) {
    UIMain::instance()->RequestBit(bit, std::move(reply));
    Frames(6);
  }
  std::vector<std::string> runs;
};

TEST_F(LobbyRepliesTest, EachContentRedrawsWhatAlwaysRedrawsAndOnlyTheShownScreens) {
  Enter();
  struct Case {
    const char* name;
    uint32_t bit;
    // A function rather than a finished reply, because Send moves the reply away and each case
    // needs a fresh one for its hidden and its shown pass.
    RefreshReply (*reply)();
    std::vector<std::string> hooks;
    std::set<std::string> shown;
    std::vector<std::string> hidden_runs;  // nothing shown
    std::vector<std::string> shown_runs;   // the `shown` screens up
  };
  // Some rows prove more than a redraw. "card discount" also records UICashShop.Setup, which
  // neither list expects, so it must not run. "guild support" names no screen, so both passes
  // expect the same three hooks. "daily quests" swaps one hook for another: SetRenewTime while the
  // detail screen is hidden, RefreshDailyQuest while it shows, with DailyReset last both times.
  const std::vector<Case> cases = {
      {"quest renew", Bit::quest_free_renew, TimeBasedReplies::QuestFreeRenew, {"UIPopupReplaceQuest.RefreshState"},
       {"UIPopupReplaceQuest"}, {}, {"UIPopupReplaceQuest.RefreshState"}},
      {"card discount", Bit::refresh_discount_info, TimeBasedReplies::NewCardDiscount,
       {"UIShopLevel.CheckUpdateUserShop", "UICashShop.Setup", "UISelectCardBuy.Close"}, {"UISelectCardBuy"},
       {"UIShopLevel.CheckUpdateUserShop"}, {"UIShopLevel.CheckUpdateUserShop", "UISelectCardBuy.Close"}},
      {"daily card shop", Bit::daily_card_shop, TimeBasedReplies::DailyCardShop,
       {"UISelectCardBuy.Close", "UICashShop.SetupGoblinShopPortrait"}, {"UISelectCardBuy"},
       {"UICashShop.SetupGoblinShopPortrait"}, {"UISelectCardBuy.Close", "UICashShop.SetupGoblinShopPortrait"}},
      {"treasure board", Bit::event_treasure, TimeBasedReplies::EventTreasure, {"UIEventPlate.RefreshText"},
       {"UIEventPlate"}, {}, {"UIEventPlate.RefreshText"}},
      {"guild support", Bit::guild_cardsupport_daily_reset, TimeBasedReplies::GuildSupportReset,
       {"GuildDataManager_Client.RefreshSupportLeague", "UIGuild_SupportResponse.RefreshRequest",
        "UIGuild_SupportResponse.RefreshDesc"},
       {},
       {"GuildDataManager_Client.RefreshSupportLeague", "UIGuild_SupportResponse.RefreshRequest",
        "UIGuild_SupportResponse.RefreshDesc"},
       {"GuildDataManager_Client.RefreshSupportLeague", "UIGuild_SupportResponse.RefreshRequest",
        "UIGuild_SupportResponse.RefreshDesc"}},
      {"roulette", Bit::roulette, TimeBasedReplies::Roulette, {"UILuckySpin.Setup"}, {"UILuckySpin"}, {},
       {"UILuckySpin.Setup"}},
      {"attendance", Bit::attendance, TimeBasedReplies::Attendance,
       {"UIEventReward2.Close", "UIEventReward2.RefreshProductState", "UIMenu_Button_Attendance.RefreshIcon"},
       {"UIEventReward2"}, {"UIEventReward2.RefreshProductState", "UIMenu_Button_Attendance.RefreshIcon"},
       {"UIEventReward2.Close", "UIEventReward2.RefreshProductState", "UIMenu_Button_Attendance.RefreshIcon"}},
      {"daily quests", Bit::quest_daily_refresh, TimeBasedReplies::DailyQuest,
       {"UIDailyQuest.RefreshDailyQuest", "UIDailyQuest.SetRenewTime", "UIDailyQuest.DailyReset"}, {"UIQuestInfoDetail_2"},
       {"UIDailyQuest.SetRenewTime", "UIDailyQuest.DailyReset"},
       {"UIDailyQuest.RefreshDailyQuest", "UIDailyQuest.DailyReset"}},
      {"buffs", Bit::buff_expire_confirm, TimeBasedReplies::BuffExpire,
       {"UICashShop.MonthlyRefreshState", "UIMonthlyAmount.Close"}, {"UIMonthlyAmount"},
       {"UICashShop.MonthlyRefreshState"}, {"UICashShop.MonthlyRefreshState", "UIMonthlyAmount.Close"}},
  };
  for (const Case& c : cases) {
    for (bool up : {false, true}) {
      // The hooks must be cleared before Record, or a ".Shown" answer set by an earlier pass would
      // still report its screen as up during a hidden pass.
      LobbyHooks::Clear();
      runs.clear();
      Record(c.hooks, up ? c.shown : std::set<std::string>{});
      Send(c.bit, c.reply());
      EXPECT_EQ(runs, up ? c.shown_runs : c.hidden_runs) << c.name << (up ? ", shown" : ", hidden");
      // The content's bit has to be out of the send mask once its reply is handled, whether or not
      // a screen was redrawn.
      EXPECT_EQ(UIMain::instance()->_send_mask & c.bit, 0u) << c.name;
    }
  }
}

TEST_F(LobbyRepliesTest, AFailureAppliesAndShowsNothingAndHoldsTheContentBackDoublingToFiveMinutes) {
  Enter();
  UIMain* main = UIMain::instance();
  const int gold = UserDataManager::instance().game_data()->gold;
  Json failed = Json::parse(R"({"result": 7, "error_message": "busy"})");
  // The failed reply also carries a gold value 500 above the current one, so applying its data by
  // mistake would show up in the gold check below.
  failed["sync_data"]["/user"]["/game"][""] = {{"c", {"gold"}}, {"r", {{gold + 500}}}};
  Answer(failed);
  // The screen is reported as shown, so an empty `runs` can be put down to the failure and not to
  // a hidden screen.
  Record({"UIEventPlate.RefreshText"}, {"UIEventPlate"});
  Send(Bit::event_treasure, TimeBasedReplies::EventTreasure());
  EXPECT_TRUE(runs.empty());
  EXPECT_EQ(UserDataManager::instance().game_data()->gold, gold) << "a failed reply's sync data is not applied";
  EXPECT_EQ(main->_send_mask & Bit::event_treasure, 0u) << "the bit is released";
  EXPECT_FALSE(main->MaySend(Bit::event_treasure)) << "held back after the failure";
  // One failure has used up the first wait of 5 seconds, so the next one is already doubled to 10.
  EXPECT_FLOAT_EQ(main->backoff().NextWait(Bit::event_treasure), 10.0f);

  // Held back, a request is not sent at all.
  const int before = Requests(MessageID::TimeBasedContent_Refresh);
  Send(Bit::event_treasure, TimeBasedReplies::EventTreasure());
  EXPECT_EQ(Requests(MessageID::TimeBasedContent_Refresh), before);

  // A separate object lets the test pass in the time itself, so the doubling can be checked
  // without waiting.
  RefreshBackoff backoff;
  std::vector<float> waits;
  for (int i = 0; i < 9; ++i) {
    // The wait is read before each failure is reported, so the first entry is the starting value.
    // Doubling gives 5, 10, 20, 40, 80 and 160; the next step would be 320 and is cut to 300,
    // where it stays.
    waits.push_back(backoff.NextWait(Bit::roulette));
    backoff.Failed(Bit::roulette, 0.0f);
  }
  EXPECT_EQ(waits, (std::vector<float>{5, 10, 20, 40, 80, 160, 300, 300, 300}));
  // The last failure was reported at time 0 with a wait of 300 seconds. The content is still held
  // at 299 and free at exactly 300, so the end of the wait is not part of it.
  EXPECT_TRUE(backoff.Waiting(Bit::roulette, 299.0f));
  EXPECT_FALSE(backoff.Waiting(Bit::roulette, 300.0f));
  EXPECT_FALSE(backoff.Waiting(Bit::event_treasure, 1.0f)) << "each content keeps its own";
  backoff.Succeeded(Bit::roulette);
  EXPECT_FLOAT_EQ(backoff.NextWait(Bit::roulette), 5.0f) << "a success starts again at 5 s";

  // ReFreshMask drops the hold left by the failed request above; without it the content would
  // still be waiting.
  main->ReFreshMask();
  EXPECT_TRUE(main->MaySend(Bit::event_treasure)) << "another account is not held back";
}

// A season reply without a readable next time would read as 0 and ask
// again every second: it counts as failed.
TEST_F(LobbyRepliesTest, ASeasonReplyWithoutItsRemainingTimeCountsAsFailed) {
  Enter();
  UIMain* main = UIMain::instance();
  // Each text is spliced into the object before parsing. The second gives remain_time as a string,
  // which is present but is not a number.
  for (const char* remain : {"", R"(, "remain_time": "soon")"}) {
    // The round before ended in a failure that holds the season content back, so without this
    // reset the second request would not go out.
    main->ReFreshMask();
    runs.clear();
    UserDataManager::instance().SetChangeSeason(UserDataManager::kLeague, true);
    Answer(Json::parse(std::string(R"({"sync_data": {})") + remain + "}"));
    Record({"UISeasonEnd.Show", "UISeasonEnd.SetProduct.On", "UISeasonEnd.SetProduct.Off"});
    main->SendChangeSeasonInfo();
    Frames(6);
    // The product hooks run as a pair around the failed request, On and then Off, while
    // UISeasonEnd.Show is recorded but must be absent.
    EXPECT_EQ(runs, (std::vector<std::string>{"UISeasonEnd.SetProduct.On", "UISeasonEnd.SetProduct.Off"})) << remain;
    EXPECT_TRUE(UserDataManager::instance().IsChangeSeason(UserDataManager::kLeague)) << "kept on a failure";
    EXPECT_FALSE(main->MaySend(Bit::season_seq));
  }
}

TEST_F(LobbyRepliesTest, ALeagueSeasonReplyShowsTheSeasonEndOnlyAfterTheTutorial) {
  Enter();
  UIMain* main = UIMain::instance();
  for (bool tutorial : {true, false}) {
    LobbyHooks::Clear();
    runs.clear();
    main->ReFreshMask();
    // A successful reply clears this flag, as checked below, so each round has to raise it again
    // to have a season change to ask about.
    UserDataManager::instance().SetChangeSeason(UserDataManager::kLeague, true);
    LobbyHooks::SetQuery("UITutorial_TEST.IsRemainTutorialStep", [tutorial] { return tutorial ? 1 : 0; });
    Record({"MilestoneManager_Client.OnSaveComplteMilestoneInfoWhenChangeSeason", "UISeasonEnd.SetProduct.On",
            "UISeasonEnd.SetProduct.Off", "UISeasonEnd.Show", "UserLeague.UpdateLeagueID"});
    main->SendChangeSeasonInfo();
    Frames(6);
    EXPECT_FALSE(UserDataManager::instance().IsChangeSeason(UserDataManager::kLeague));
    EXPECT_GT(UserDataManager::instance().RemainNextSeasonTime(UserDataManager::kLeague), std::chrono::hours(23));
    // Both outcomes start with On and the milestone hook. In the tutorial the product is switched
    // off again and the league id hook stays quiet. After it, the league id is updated before the
    // screen shows, and Off does not run.
    const std::vector<std::string> expected =
        tutorial ? std::vector<std::string>{"UISeasonEnd.SetProduct.On",
                                            "MilestoneManager_Client.OnSaveComplteMilestoneInfoWhenChangeSeason",
                                            "UISeasonEnd.SetProduct.Off"}
                 : std::vector<std::string>{"UISeasonEnd.SetProduct.On",
                                            "MilestoneManager_Client.OnSaveComplteMilestoneInfoWhenChangeSeason",
                                            "UserLeague.UpdateLeagueID", "UISeasonEnd.Show"};
    EXPECT_EQ(runs, expected) << (tutorial ? "in the tutorial" : "after it");
  }
}

TEST_F(LobbyRepliesTest, KeyAndPenaltyGuardRepliesThatChangeNothingPlayNothing) {
  Enter();
  Record({"UIWinnerCardpack.RefreshInfo", "MainBattle_UserInfo.UpdateUserUnpackKey", "UIWinnerCardpack.RefreshTimeUnpackKey",
          "MainBattle.RefreshPenaltyGuard"});
  const int keys = UserDataManager::instance().game_data()->unpack_key;
  // The default answer leaves the key count alone, so the card pack info and the key counter are
  // refreshed but RefreshTimeUnpackKey, though recorded, must not run.
  Send(Bit::unpack_key, TimeBasedReplies::UnpackKey());
  EXPECT_EQ(runs, (std::vector<std::string>{"UIWinnerCardpack.RefreshInfo", "MainBattle_UserInfo.UpdateUserUnpackKey"}));
  Send(Bit::penalty_guard, TimeBasedReplies::PenaltyGuard());
  // `runs` is not cleared between the two requests, so it still holds the two key hooks; a third
  // entry would come from the guard.
  EXPECT_EQ(runs.size(), 2u) << "an unchanged guard count redraws nothing";

  runs.clear();
  Json more;
  // Sync data is a table: "c" names the columns and "r" holds the rows in that order. This one
  // sets unpack_key to two more than the count read at the start.
  more["sync_data"]["/user"]["/game"][""] = {{"c", {"unpack_key"}}, {"r", {{keys + 2}}}};
  Answer(more);
  Send(Bit::unpack_key, TimeBasedReplies::UnpackKey());
  EXPECT_EQ(runs.back(), "UIWinnerCardpack.RefreshTimeUnpackKey");
  EXPECT_EQ(TimeBasedReplies::Values().previous_unpack_keys, keys);
  EXPECT_EQ(TimeBasedReplies::Values().unpack_keys, keys + 2);

  runs.clear();
  // The coin record may be absent, in which case the count starts from 0 and the reply below
  // raises it to 1.
  const int guards = UserDataManager::instance().coin() ? UserDataManager::instance().coin()->penalty_guard : 0;
  Json guard;
  guard["sync_data"]["/user"]["/coin"][""] = {{"c", {"penalty_guard"}}, {"r", {{guards + 1}}}};
  Answer(guard);
  Send(Bit::penalty_guard, TimeBasedReplies::PenaltyGuard());
  EXPECT_EQ(runs, (std::vector<std::string>{"MainBattle.RefreshPenaltyGuard"}));
}

// A table that cannot be read keeps the catalogue's rows; the other table
// of the same reply still applies.
TEST_F(LobbyRepliesTest, ADiscountTableThatCannotBeReadKeepsThePreviousRows) {
  Enter();
  // A reference, so the sizes read after each reply are those of the live catalogue; the two
  // counts below are copies from before.
  const auto& shared = UserDataManager::instance().shared_data_manager();
  const size_t skins = shared.dic_client_skin_dc.size();
  const size_t emoticons = shared.dic_client_emoticon_dc.size();
  // Two kinds of unreadable table: a string whose text does not parse, and a value that is not a
  // string at all.
  for (const Json& bad : {Json("{not a table"), Json(12)}) {
    Json reply = Json::parse(R"({"sync_data": {}, "remain_time": 86400000})");
    reply["client_skin_discount"] = bad;
    reply["client_emoticon_discount"] = bad;
    Answer(reply);
    UIMain::instance()->SendChangeSkinDiscountSeason();
    Frames(6);
    EXPECT_EQ(shared.dic_client_skin_dc.size(), skins) << bad.dump();
    EXPECT_EQ(shared.dic_client_emoticon_dc.size(), emoticons) << bad.dump();
    // The next season time is still taken over, so an unreadable table does not make the whole
    // reply count as failed.
    EXPECT_GT(UserDataManager::instance().RemainNextSeasonTime(UserDataManager::kSkin), std::chrono::hours(23));
  }
  Json reply = Json::parse(R"({"sync_data": {}, "remain_time": 86400000})");
  // The table travels as a string that holds JSON. Its single row adds one entry to the catalogue,
  // hence the expected size of `skins + 1`, while the broken emoticon table beside it leaves its
  // own rows alone.
  reply["client_skin_discount"] = R"({"c": ["season_year", "season_seq"], "r": [[2027, 1]]})";
  reply["client_emoticon_discount"] = "{not a table";
  Answer(reply);
  UIMain::instance()->SendChangeSkinDiscountSeason();
  Frames(6);
  EXPECT_EQ(shared.dic_client_skin_dc.size(), skins + 1) << "the readable table applies";
  EXPECT_EQ(shared.dic_client_emoticon_dc.size(), emoticons);
}

// The crown package warns when it holds a type-4 row of its current step
// (a shop id's tens digit is its step); rows of other steps or types, and
// ids without a row, do not.
TEST_F(LobbyRepliesTest, TheCrownWarningLooksForATypeFourRowOfTheCurrentStep) {
  Enter();
  reftest::LoadTables({{"RefShop", R"({"c": ["id", "type"], "r": [[9030, 4], [9031, 4], [9020, 4], [9035, 1]]})"}});
  struct Case {
    int step;
    std::vector<int> ids;
    bool warns;
  };
  // In the first case 9035 has type 1 and 777 has no row, but 9030 has type 4 and tens digit 3, so
  // step 3 warns. In the second, 9030 belongs to step 3 and the current step is 2; row 9020 would
  // fit but is not among the package's ids.
  for (const Case& c : std::vector<Case>{{3, {9035, 777, 9030, 9031}, true}, {2, {9035, 9030}, false}, {3, {}, false},
                                         {3, {9035}, false}}) {
    Json reply;
    reply["sync_data"]["/user"]["/shop"]["/crownpackage"][""] = {{"c", {"status", "step_seq", "package_product_ref_id"}},
                                                                   {"r", {{1, c.step, c.ids}}}};
    // The package data is applied directly, with no request, because the warning is worked out
    // from the stored package and the shop table.
    LobbyReply::ApplySyncData(*ReplyJson::Pack(reply), "test crown");
    ASSERT_NE(UserDataManager::instance().premium_shop_manager().CrownPackage(), nullptr);
    EXPECT_EQ(TimeBasedReplies::CrownStepWarning(), c.warns) << "step " << c.step << ", " << c.ids.size() << " ids";
  }
}

}  // namespace
}  // namespace clienttest
