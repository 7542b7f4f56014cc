// The lobby's once-a-second content checks against the sample server: the
// seasons and the schedule the login named, the records the later screens
// hold (through the lobby's hooks), exact-time due against strict, the
// match search holding the season checks back, requests in flight, a reply
// of an earlier account, the attendance refreshed more than once, and the
// page request after the community widget.

#include <map>
#include <set>

#include "net/http/MessageID.h"
#include "tools/sample_server/net/ReplyJson.h"
#include <nlohmann/json.hpp>
#include "tools/LobbyFixture.h"
#include "refdata/config/RefCommonConfig.h"
#include "refdata/constants/GameConstConfig.h"
#include "ui/screens/lobby/LobbyReply.h"
#include "ui/screens/lobby/LobbyHooks.h"
#include "ui/screens/lobby/UIMain.h"
#include "ui/screens/lobby/UIMenu.h"
#include "ui/screens/lobby/UIMenuPage.h"
#include "userdata/UserDataManager.h"

namespace clienttest {
namespace {

namespace Bit = GameConst::TimeBasedContentType;

Util::DateTime g_now;
Util::DateTime FrozenNow() { return g_now; }

class LobbyChecksTest : public LobbyClientTest {
 protected:
  void Enter() {
    EnterLobby(30);
    // The pass runs when the test says; the clock stands still.
    UIMain* main = UIMain::instance();
    main->_next_update_one_second = 0.0f;
    main->_next_update_private_notify = 0.0f;
    main->_next_update_private_support = 0.0f;
    g_now = Util::UtcNow();
    Util::SetUtcClock(&FrozenNow);
    // The battle page stops the schedule polling without a 3v3 row; these
    // passes poll as under a counting schedule. The login's 3v3 row names
    // its next change an hour away: the first pass asks for nothing.
    main->set_update_match_schedule(true);
    ASSERT_EQ(Pass(), std::multiset<int64_t>{});
  }
  // The bits the pass asked for (its replies answered).
  std::multiset<int64_t> Pass() {
    const size_t before = server->answers().requests().size();
    UIMain::instance()->CheckTimeBasedContent();
    Frames(6);
    std::multiset<int64_t> bits;
    const auto all = server->answers().requests();
    for (size_t i = before; i < all.size(); ++i) {
      if (all[i]->getLong(NetConst::Message_ID) == MessageID::TimeBasedContent_Refresh) bits.insert(all[i]->getLong("value"));
    }
    return bits;
  }
  static void SeasonEndsIn(UserDataManager::SeasonKind kind, int64_t ms) {
    UserDataManager::instance().SetRemainTick(kind, ms);
    UserDataManager::instance().NextSeasonTimeRenew(kind);
  }
  static void ScheduleIn(int64_t ms) {
    UserDataManager::instance().SetMatchScheduleRemainTick(ms);
    UserDataManager::instance().RenewMatchSchedule();
  }
};

TEST_F(LobbyChecksTest, AQuietLobbyAsksForNothing) {
  Enter();
  EXPECT_TRUE(Pass().empty()) << "the login named every season ahead, the schedule's reply its next change";
}

// Each content: made due exactly now, then a millisecond past.
TEST_F(LobbyChecksTest, EachContentAsksOnceDueAndTheStrictOnesOnlyOncePassed) {
  Enter();
  struct Case {
    const char* name;
    std::function<void(int64_t ms)> due_in;
    uint32_t bit;
    bool strict;
  };
  // The remaining time each screen's record answers, by hook name.
  std::map<std::string, int> remain;
  auto held = [&remain](const char* name) {
    return [&remain, name](int64_t ms) {
      remain[name] = static_cast<int>(ms);
      LobbyHooks::SetQuery(name, [&remain, name] { return remain[name]; });
    };
  };
  const std::vector<Case> cases = {
      {"league season", [](int64_t ms) { SeasonEndsIn(UserDataManager::kLeague, ms); }, Bit::season_seq, true},
      {"challenge season", [](int64_t ms) { SeasonEndsIn(UserDataManager::kChallenge, ms); }, Bit::challenge_season_seq, true},
      {"shop season", [](int64_t ms) { SeasonEndsIn(UserDataManager::kShop, ms); }, Bit::shop_season_seq, true},
      {"skin season", [](int64_t ms) { SeasonEndsIn(UserDataManager::kSkin, ms); }, Bit::skin_discount_season_seq, false},
      {"match schedule", [](int64_t ms) { ScheduleIn(ms); }, Bit::match_schedule, false},
      {"attendance", held("UIEventReward2.AttendanceRemainMs"), Bit::attendance, false},
      {"roulette", held("UILuckySpin.AvailableRemainMs"), Bit::roulette, false},
      {"card discount", held("UIShopLevel.DiscountRemainMs"), Bit::refresh_discount_info, false},
      {"treasure board", held("UIEventPlate.ResetRemainMs"), Bit::event_treasure, false},
      {"daily quests", held("UIDailyQuest.CastleQuestRenewRemainMs"), Bit::quest_daily_refresh, false},
      {"guild support", held("UserGuildCardSupport.DailyResetRemainMs"), Bit::guild_cardsupport_daily_reset, true},
  };
  for (const Case& c : cases) {
    c.due_in(0);
    const std::multiset<int64_t> exact = Pass();
    EXPECT_EQ(exact.count(c.bit), c.strict ? 0u : 1u) << c.name << " due exactly now";
    c.due_in(-1);
    const std::multiset<int64_t> past = Pass();
    EXPECT_EQ(past.count(c.bit), 1u) << c.name << " a millisecond past";
    EXPECT_EQ(past.size(), 1u) << c.name << ": nothing else is due";
    // The reply named the next change a day away, or the record moved on.
    c.due_in(86400000);
    EXPECT_TRUE(Pass().empty()) << c.name << " once refreshed";
  }
}

// Both ad rows at their daily limits, their next watch come: one request.
TEST_F(LobbyChecksTest, TwoAdRowsAtTheirLimitsAskOnce) {
  Enter();
  const int key_limit =
      static_cast<int>(RefCommonConfig::GetValue(GameConst::ConfigKey::ad_key_view_count_daily_limit));
  const int renew_limit =
      static_cast<int>(RefCommonConfig::GetValue(GameConst::ConfigKey::ad_quest_renew_view_count_daily_limit));
  nlohmann::ordered_json reply;
  reply["sync_data"]["/user"]["/ad"][""] = {{"c", {"ad_reward_type", "ad_reward_type_tick", "param1"}},
                                            {"r", {{1, 0, key_limit}, {4, 0, renew_limit}}}};
  LobbyReply::ApplySyncData(*ReplyJson::Pack(reply), "test ads");
  ASSERT_NE(UserDataManager::instance().GetAd(1), nullptr);
  ASSERT_NE(UserDataManager::instance().GetAd(4), nullptr);
  EXPECT_EQ(Pass(), std::multiset<int64_t>{Bit::ad_view_limit});
  // Below the limit: nothing.
  reply["sync_data"]["/user"]["/ad"][""]["r"] = {{1, 0, key_limit - 1}, {4, 0, renew_limit - 1}};
  LobbyReply::ApplySyncData(*ReplyJson::Pack(reply), "test ads");
  EXPECT_TRUE(Pass().empty());
}

TEST_F(LobbyChecksTest, TheSeasonsAndTheScheduleWaitWhileAMatchIsSearched) {
  Enter();
  bool searching = true;
  LobbyHooks::SetQuery("UISearchOpponent.Shown", [&searching] { return searching ? 1 : 0; });
  for (auto kind : {UserDataManager::kLeague, UserDataManager::kChallenge, UserDataManager::kShop, UserDataManager::kSkin}) {
    SeasonEndsIn(kind, -1000);
  }
  ScheduleIn(-1000);
  EXPECT_TRUE(Pass().empty());
  searching = false;
  EXPECT_EQ(Pass().size(), 5u);
}

TEST_F(LobbyChecksTest, ARequestInFlightBlocksItsContentAndAnEarlierAccountsReplyDoesNothing) {
  Enter();
  session->set_wait_for_network(false);
  server->Hold(MessageID::TimeBasedContent_Refresh);
  SeasonEndsIn(UserDataManager::kSkin, -1000);
  UIMain* main = UIMain::instance();
  main->CheckTimeBasedContent();
  FramesUntil([&] { return Requests(MessageID::TimeBasedContent_Refresh) == 1; }, 2000, true);
  main->CheckTimeBasedContent();
  Frames(3);
  EXPECT_EQ(Requests(MessageID::TimeBasedContent_Refresh), 1) << "the second pass finds it in flight";
  EXPECT_NE(main->_send_mask & Bit::skin_discount_season_seq, 0u);

  // The account changes (a return to the title refreshes the mask) before
  // the reply arrives: it clears no bit of the new account and applies no
  // end time to it.
  main->ReFreshMask();
  main->_send_mask = Bit::skin_discount_season_seq;
  server->ReleaseHeld();
  session->WaitForNetwork();
  Frames(5);
  EXPECT_EQ(main->_send_mask, Bit::skin_discount_season_seq);
  EXPECT_LT(UserDataManager::instance().RemainNextSeasonTime(UserDataManager::kSkin), Util::Ticks::zero());
}

// The attendance reply clears its bit as the others do: a second day's
// attendance is asked for again.
TEST_F(LobbyChecksTest, TheAttendanceIsRefreshedAgainTheNextTimeItIsDue) {
  Enter();
  int remain = -1;
  LobbyHooks::SetQuery("UIEventReward2.AttendanceRemainMs", [&remain] { return remain; });
  EXPECT_EQ(Pass().count(Bit::attendance), 1u);
  EXPECT_EQ(Pass().count(Bit::attendance), 1u);
}

// Any other page than the shop clears the request and opens nothing.
TEST_F(LobbyChecksTest, AWidgetPageRequestOtherThanTheShopOpensNothing) {
  Enter();
  UIMain* main = UIMain::instance();
  main->RequestWidgetPage(4);
  Pass();
  Frames(10);
  EXPECT_EQ(UIMenuPage::instance()->GetCurPage(), UIMenuPage::kBattle);
  EXPECT_FALSE(main->show_plug_appscheme);
  EXPECT_EQ(main->plug_appscheme, -1);
}

// A failed schedule request is asked again once its back-off has passed,
// 5 s and then 10 s (kept in flight, it was never asked again until a
// return to the title).
TEST_F(LobbyChecksTest, AFailedScheduleRequestIsAskedAgainAfterItsBackOff) {
  Enter();
  server->answers().SetOverride(MessageID::TimeBasedContent_Refresh, [](const MsgPackMessage&) {
    return ReplyJson::Pack(nlohmann::ordered_json::parse(R"({"result": 5})"));
  });
  auto asked = [this] {
    int n = 0;
    for (const auto& r : server->answers().requests()) {
      n += r->getLong(NetConst::Message_ID) == MessageID::TimeBasedContent_Refresh &&
           r->getLong("value") == Bit::match_schedule;
    }
    return n;
  };
  ScheduleIn(-1000);
  const int first = asked();
  EXPECT_EQ(Pass().count(Bit::match_schedule), 1u);
  EXPECT_EQ(UIMain::instance()->_send_mask & Bit::match_schedule, 0u) << "the bit is released";
  // The lobby's own once-a-second pass runs from here on.
  auto seconds = [this](double s) {
    for (int i = 0; i < static_cast<int>(s / ClientSession::kFrameSeconds); ++i) {
      UIMain::instance()->set_update_match_schedule(true);  // the battle page would stop it
      Frame();
    }
  };
  seconds(4.0);
  EXPECT_EQ(asked(), first + 1) << "held back for 5 s";
  seconds(2.0);
  EXPECT_EQ(asked(), first + 2) << "asked again after 5 s";
  seconds(8.0);
  EXPECT_EQ(asked(), first + 2) << "then held back for 10 s";
  seconds(3.0);
  EXPECT_EQ(asked(), first + 3);
}

TEST_F(LobbyChecksTest, ThePageRequestAfterTheCommunityWidgetRunsOnceAndOpensTheShop) {
  Enter();
  bool widget_open = true;
  LobbyHooks::SetQuery("Cafe_Plug.Shown", [&widget_open] { return widget_open ? 1 : 0; });
  UIMain* main = UIMain::instance();
  main->RequestWidgetPage(1);
  for (int i = 0; i < 3; ++i) Pass();
  EXPECT_EQ(UIMenuPage::instance()->GetCurPage(), UIMenuPage::kBattle) << "the widget is still open";
  widget_open = false;
  Frames(10);
  EXPECT_EQ(UIMenuPage::instance()->GetCurPage(), UIMenuPage::kShop);
  EXPECT_FALSE(main->show_plug_appscheme);
  EXPECT_EQ(main->plug_appscheme, -1);
}

}  // namespace
}  // namespace clienttest
