// The stored-replays browser against the sample server: the league lists,
// the arrows' one delayed request, kept lists and their expiry, the hero
// search with its pages, the filter popup, watching a row and replies the
// browser cannot use.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "engine/animation/Animator.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/InputField.h"
#include "engine/ui/widgets/LoopScrollRect.h"
#include <set>

#include "match/log/MatchLogRecorder.h"
#include "net/Base64.h"
#include "ui/framework/popup/PartLink.h"
#include "replay/UserMatchLogManager.h"
#include "tools/sample_server/answers/matches/SampleReplays.h"
#include "ui/screens/replay/ReplayBrowserHooks.h"
#include "ui/screens/replay/ReplayBrowserSamples.h"
#include "ui/screens/replay/UIBestReplay.h"
#include "ui/screens/replay/UIBestReplay_Item.h"
#include "ui/screens/replay/UIBestReplay_Option.h"
#include "ui/screens/social/SocialScreenFixture.h"
#include "userdata/battlelog/UserMatchLog4.h"
#include "userdata/battlelog/UserMatchLogReplay.h"
#include "userdata/league/LeagueData.h"
#include "userdata/PlayerProgression.h"
#include "userdata/UserDataManager.h"
#include "userdata/account/AccountRecords.h"
#include "userdata/LoginReplyFixture.h"
#include "ui/screens/social/guild/GuildScreenKit.h"
#include "social/guild/GuildDataManager_Client.h"
#include "net/http/ProtocolDate.h"

namespace socialscreen {
namespace {

constexpr int kFramesPerSecond = 50;
// The hero must have a row in RefActor.json, or the edit below changes nothing and the popup test
// would have no hero to skip.
constexpr int32_t kLateHero = 1001;

// A file that cannot be opened yields an empty vector here without an error, so a missing fixture
// first shows up in the test that plays the log.
std::vector<uint8_t> FixtureLog() {
  std::ifstream file(std::string(TEST_DATA_DIR) + "/match_log/match_log_v4.bin", std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// The hero table with one hero unlocked too late to be offered.
RefDataTableText HeroesWithALateOne() {
  json table = json::parse(ReadData("/refdata/RefActor.json"));
  // The table keeps its column names in "c" and its rows as plain arrays in "r". A column's
  // position in "c" is therefore its index in a row, and looking it up by name keeps this working
  // when columns move. Both names have to exist in the table.
  const auto& c = table["c"];
  const size_t id = static_cast<size_t>(std::find(c.begin(), c.end(), "id") - c.begin());
  const size_t unlock = static_cast<size_t>(std::find(c.begin(), c.end(), "unlock_league_ref_id") - c.begin());
  // The rows are taken by reference because the change has to land in the table that is dumped
  // below.
  for (auto& row : table["r"]) {
    // League 99 lies far above 10, the highest league the browser reports in the first test, so
    // the hero stays locked in any league a test can pick.
    if (row[id] == kLateHero) row[unlock] = 99;
  }
  return {"RefActor", table.dump()};
}

// Fixture for the tests below. It builds the browser and its filter popup on the sample layout and
// lets requests reach the sample answers, where Sent() finds them by message id. A test acts
// through taps, drags or direct handler calls, steps frames so that replies and delays can run,
// then checks the list, the rows and the requests. Replays are recorded in started_ and not
// played.
class BestReplayTest : public SocialScreenTest {
 protected:
  void SetUp() override {
    SocialScreenTest::SetUp();
    // These tables replace what the tests read about heroes, maps, leagues and texts. The hero
    // table is the edited one, the others are loaded unchanged.
    reftest::LoadTables({HeroesWithALateOne(),
                         {"RefCommonConfig", ReadData("/refdata/RefCommonConfig.json")},
                         {"RefString", ReadData("/refdata/RefString.json")},
                         {"RefLeagueMap", ReadData("/refdata/RefLeagueMap.json")},
                         {"RefMatchMap", ReadData("/refdata/RefMatchMap.json")},
                         {"RefMatchConfig", ReadData("/refdata/RefMatchConfig.json")}});
    ProtocolDate::Init();
    UserMatchLogManager::InitSingleton();
    // Stored logs are decoded through this reader. The play test depends on it when it expects
    // getMatchLog() to return something.
    UserMatchLogReplay::SetLogReader(&MatchLogRecorder::ReadLog);
    // Below the lowest league with replays.
    UserDataManager::instance().league()->cur_league_ref_id = 2;
    // Built after the tables are loaded and the player's league is set to 2, because the first
    // test expects the browser to have already settled on league 3 before it is shown.
    screens_ = ReplayBrowserSamples::Build(*ui_root);
    screens_.browser->InitSingleton();
    screens_.option->InitSingleton();
    // The hook captures this fixture, so it may not outlive it; TearDown clears it. Each call adds
    // one entry, which lets tests count the starts.
    ReplayBrowserHooks::Get().start_replay = [this](const std::shared_ptr<UserMatchLog4>& e) { started_.push_back(e); };
  }
  void TearDown() override {
    // The hooks are shared by the whole process, and tests fill them with lambdas that refer to
    // their own locals. Resetting them keeps the next test from calling into a finished one.
    ReplayBrowserHooks::Get() = {};
    // The row event is static as well and would otherwise carry over to the next test.
    UIBestReplay_Item::SetEvent(nullptr);
    SocialScreenTest::TearDown();
  }
  UIBestReplay& Browser() { return *screens_.browser; }
  engine::LoopScrollRect& List() { return *Browser().loop_scroll_rect; }
  // The extra frames give the reply time to arrive and the rows time to be laid out. With a
  // transport that holds replies back, the list is still unanswered when this returns.
  void Open() {
    Browser().Show();
    ui.Step(3);
  }
  // Taps a part of the browser or of its popup by name.
  void Press(const char* name) {
    // The browser is searched first, so a name found in both places means the browser's part. A
    // failed assertion leaves only this helper, and the calling test goes on.
    engine::GameObject* part = PartLink::FindByName(*Browser().gameObject(), name);
    if (part == nullptr) part = PartLink::FindByName(*screens_.option->gameObject(), name);
    ASSERT_NE(part, nullptr) << name;
    ui.Tap(*part);
  }
  // The cast drops any part of a frame: 0.5 s gives 25 steps, and a time below 0.02 s gives none.
  void Seconds(float s) { ui.Step(static_cast<int>(s * kFramesPerSecond)); }
  // Presses a button of the text-input popup the browser opened (another
  // feature's popup, under the browser in this sample layout).
  void Chat(const std::string& button) {
    // The handlers are called directly, because a tap would meet the browser lying on top. Any
    // text other than "OK" counts as a cancel.
    UIInputChat* chat = UIInputChat::instance();
    ASSERT_NE(chat, nullptr);
    if (button == "OK") {
      chat->OnOK();
    } else {
      chat->OnCancel();
    }
  }
  // Without a hero the browser sends the recommend message and with one the search message, so the
  // sum covers both. It counts from the start of the test, which is why later checks expect
  // running totals.
  size_t Lists() const { return Sent(MessageID::Searchable_Replay_Recomm).size() + Sent(MessageID::Searchable_Replay_Search).size(); }
  static std::shared_ptr<ReplaySearchConditions> Filter(const MsgPackMessage& request) {
    // The conditions travel as a record inside the request. The value is used without a null
    // check, so pass only list requests that carry it.
    return request.get("search_conditions")->AsRecord<ReplaySearchConditions>();
  }
  // The shown row of a list index.
  UIBestReplay_Item* Row(int index) {
    // The scroll list holds fewer row objects than entries when it is long, so the row is found by
    // what it shows and not by its place among the children.
    for (int i = 0; i < List().content->gameObject()->childCount(); ++i) {
      auto* row = List().content->gameObject()->GetChild(i)->GetComponent<UIBestReplay_Item>();
      // Children without the row component, hidden rows and rows not yet given an entry are passed
      // over.
      if (row == nullptr || !row->gameObject()->activeSelf() || row->entry() == nullptr) continue;
      // This compares the entry object itself, not its match id, so a row still showing an entry
      // of an earlier list does not match. The index must lie inside the current list.
      if (row->entry() == Browser().list_match_log()[static_cast<size_t>(index)]) return row;
    }
    // Null means that no active row shows this entry at the moment, for example because it is
    // scrolled out of view. Callers assert on it before use.
    return nullptr;
  }
  void DragToEnd() {
    // Position 0 is the end of the list and 1 its top. The position has to be set first, because
    // the scroll handler called next decides from it whether to ask for another page.
    List().set_verticalNormalizedPosition(0.0f);
    Browser().OnMoveScroll();
    ui.Step(3);
  }
  void Search(int32_t hero) {
    // The hero is the third condition, and -1 stands for any. Going straight to the browser skips
    // the popup, so a hero the popup would not offer, such as 1001, can be searched too.
    Browser().CheckCondition({Browser().current_league(), -1, hero, -1});
    ui.Step(3);
  }
  // Every list request answered with "result" (1 unless given) and what
  // `fill` adds.
  void ServeReply(std::function<void(MsgPackMessage&)> fill, int32_t result = 1) {
    // Both list messages get the same answer, so a test need not care whether its filter has a
    // hero.
    for (int32_t id : {MessageID::Searchable_Replay_Recomm, MessageID::Searchable_Replay_Search}) {
      // The lambda stays in the answers after this function returns, so it holds copies of fill
      // and result. A fresh reply is built per request, and fill runs last and can add to or
      // replace what is there.
      answers->SetOverride(id, [fill, result](const MsgPackMessage&) {
        auto reply = std::make_shared<MsgPackMessage>();
        reply->put("result", MsgPackValue(result));
        fill(*reply);
        return reply;
      });
    }
  }

  ReplayBrowserSamples::Screens screens_;
  std::vector<std::shared_ptr<UserMatchLog4>> started_;
};

// Covers the opening state: the league raised to the lowest with replays, a single request with no
// map, hero or result filter, and the sample rows drawn from the reply.
TEST_F(BestReplayTest, OpensOnTheLowestReplayLeagueWithItsRecommendedMatches) {
  EXPECT_EQ(Browser().league_begin(), 3);
  EXPECT_EQ(Browser().current_league(), 3) << "the player's league 2 is below the lowest one";
  EXPECT_EQ(Browser().league_end(), 10);
  Open();
  const auto asked = Sent(MessageID::Searchable_Replay_Recomm);
  ASSERT_EQ(asked.size(), 1u);
  const auto filter = Filter(*asked[0]);
  EXPECT_EQ(filter->league_id, 3);
  EXPECT_EQ(std::vector<int32_t>({filter->map_id, filter->hero_id, filter->match_result}),
            std::vector<int32_t>({-1, -1, -1}));
  ASSERT_EQ(Browser().list_match_log().size(), static_cast<size_t>(SampleReplays::kRecommended));
  UIBestReplay_Item* first = Row(0);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->player_left->txt_name->text(), "Aria");
  EXPECT_EQ(first->player_right->txt_name->text(), "Dax");
  EXPECT_EQ(first->txt_play_time->text(), "02:30");
  EXPECT_TRUE(first->btn_play->interactable());
  // The fifth sample match still gets a row; only its play button is locked.
  UIBestReplay_Item* old = Row(4);
  ASSERT_NE(old, nullptr);
  EXPECT_FALSE(old->btn_play->interactable()) << "recorded on an older client";
  EXPECT_FALSE(first->btn_guild_share->gameObject()->activeSelf()) << "the player is in no guild";
  EXPECT_FALSE(Browser().txt_no_records->gameObject()->activeInHierarchy());
  EXPECT_EQ(Browser().txt_hero->text(), StringManager::FindUIString("TOP_REPLAY_ALL_HERO"));
  EXPECT_FALSE(Browser().btn_play_all->gameObject()->activeSelf());
  EXPECT_TRUE(std::filesystem::exists(ui.Screenshot("best_replay_recommended")));
}

// The first press wraps from 3 to 10 and the four that follow go down to 9, 8, 7 and 6. They come
// 0.2 s apart, so each one restarts the wait before it runs out.
TEST_F(BestReplayTest, QuickArrowPressesSendOneRequestASecondAfterTheLast) {
  Open();
  Press("ArrowLeft");
  EXPECT_EQ(Browser().current_league(), 10) << "left of the lowest league wraps to the highest";
  // The filter button stays locked while a request is waiting to be sent and is free again once
  // the list has come.
  EXPECT_FALSE(Browser().btn_option->interactable());
  for (int i = 0; i < 4; ++i) {
    Seconds(0.2f);
    Press("ArrowLeft");
  }
  EXPECT_EQ(Browser().current_league(), 6);
  // After 0.8 s the opening request is still the only one. The next 0.4 s brings the time since
  // the last press to 1.2 s, past the one-second wait.
  Seconds(0.8f);
  EXPECT_EQ(Lists(), 1u) << "nothing yet: the last press is not a second old";
  Seconds(0.4f);
  const auto asked = Sent(MessageID::Searchable_Replay_Recomm);
  ASSERT_EQ(asked.size(), 2u);
  EXPECT_EQ(Filter(*asked[1])->league_id, 6);
  EXPECT_TRUE(Browser().btn_option->interactable());
}

// Requests add up as follows: opening asks for league 3 and moving right for league 4, which makes
// two. Moving back is served from the kept list. After the stale time both leagues are asked
// again, which makes four.
TEST_F(BestReplayTest, AKeptListIsShownAgainUntilItIsStale) {
  Open();
  Press("ArrowRight");
  // Longer than the arrows' one-second wait, so the change of league has taken effect before the
  // next press.
  Seconds(1.5f);
  Press("ArrowLeft");
  Seconds(1.5f);
  EXPECT_EQ(Lists(), 2u) << "league 3's list is still fresh";
  EXPECT_EQ(Browser().list_match_log().size(), static_cast<size_t>(SampleReplays::kRecommended));
  // The full stale time passes after both lists have come, so both are out of date before either
  // is looked at again.
  Seconds(UIBestReplay::kRecommStaleSeconds);
  Press("ArrowRight");
  Seconds(1.5f);
  Press("ArrowLeft");
  Seconds(1.5f);
  EXPECT_EQ(Lists(), 4u) << "both lists were stale";
}

// The sample search overlaps its pages: the first gives 10 rows, the second adds 9 new ones and a
// repeat, which makes 19, and the third brings the list to its full size.
TEST_F(BestReplayTest, AHeroSearchPagesOnAtTheListsEndWithoutRepeats) {
  Open();
  DragToEnd();
  EXPECT_EQ(Lists(), 1u) << "recommended lists never page";
  Search(1000);
  ASSERT_EQ(Sent(MessageID::Searchable_Replay_Search).size(), 1u);
  EXPECT_EQ(Browser().list_match_log().size(), 10u);
  EXPECT_EQ(Browser().txt_hero->text(), StringManager::GetName(1000));
  // The handler also runs for scrolls elsewhere in the list, and a call at the top must not count
  // as reaching the end.
  List().set_verticalNormalizedPosition(1.0f);
  Browser().OnMoveScroll();
  ui.Step(3);
  EXPECT_EQ(Sent(MessageID::Searchable_Replay_Search).size(), 1u) << "at the list's top nothing more is asked";
  DragToEnd();
  const auto pages = Sent(MessageID::Searchable_Replay_Search);
  ASSERT_EQ(pages.size(), 2u);
  // The next page begins at 10, the number of rows already held.
  EXPECT_EQ(Filter(*pages[1])->search_begin_index, 10);
  EXPECT_EQ(Browser().list_match_log().size(), 19u) << "the repeated match is kept once";
  DragToEnd();
  EXPECT_EQ(Browser().list_match_log().size(), static_cast<size_t>(SampleReplays::kFound));
  // The size alone would not reveal a repeat standing in for a missing match, so the ids are
  // counted as a set too.
  std::set<int64_t> ids;
  for (const auto& e : Browser().list_match_log()) ids.insert(e->match_id);
  EXPECT_EQ(ids.size(), static_cast<size_t>(SampleReplays::kFound));
  EXPECT_TRUE(std::filesystem::exists(ui.Screenshot("best_replay_search")));
}

// A later page that fails shows an empty list and says so; the rows the set
// already held are kept and come back at the next look.
TEST_F(BestReplayTest, AFailedLaterPageShowsNoRecordsAndKeepsTheHeldRows) {
  Open();
  Search(1000);
  ASSERT_EQ(Browser().list_match_log().size(), 10u);
  // Set after the first page has come, so that the failure hits only the page asked for by the
  // drag.
  ServeReply([](MsgPackMessage&) {}, NetConst::ErrorCode::INVALID_PARAM);
  DragToEnd();
  ASSERT_EQ(Sent(MessageID::Searchable_Replay_Search).size(), 2u);
  EXPECT_TRUE(Browser().list_match_log().empty());
  EXPECT_TRUE(Browser().txt_no_records->gameObject()->activeInHierarchy());
  answers->ClearOverrides();
  // Moving to another hero and back makes the browser look up the set of hero 1000 again, which is
  // what brings its ten rows back.
  Search(1001);
  Search(1000);
  EXPECT_EQ(Browser().list_match_log().size(), 10u);
  EXPECT_FALSE(Browser().txt_no_records->gameObject()->activeInHierarchy());
}

// A list that comes after the player moved to another league fills the
// list it was asked for, and the league now shown still gets its own.
TEST_F(BestReplayTest, ALateReplyFillsTheListItWasAskedFor) {
  std::vector<std::function<void()>> held;
  // Each request is answered at once by the sample server, but the reply is kept as bytes and
  // delivered when the test chooses. Reading the bytes again on delivery gives the callback a
  // newly decoded message, as a real connection would.
  HttpClient::SetTransport([this, &held](const std::string&, std::shared_ptr<MsgPackMessage> request, bool,
                                         HttpClient::Callback on_reply) {
    const std::vector<uint8_t> bytes = answers->Call(*request)->Write();
    held.push_back([bytes, on_reply] { on_reply(MsgPackMessage::Read(bytes)); });
  });
  const auto answer_all = [&held] {
    // The waiting replies are moved out before any of them runs. A callback may send another
    // request, which adds to held, and that would upset a loop running over the same vector.
    auto now = std::move(held);
    held.clear();
    for (auto& reply : now) reply();
  };
  Open();
  Press("ArrowRight");
  Seconds(1.5f);
  // Both requests are out and neither is answered, so the reply for league 3 will arrive while
  // league 4 is shown.
  ASSERT_EQ(Lists(), 2u) << "league 4 is asked while league 3's list is on its way";
  answer_all();
  ui.Step(2);
  EXPECT_EQ(Browser().current_league(), 4);
  ASSERT_EQ(Browser().list_match_log().size(), static_cast<size_t>(SampleReplays::kRecommended));
  // The sample match ids carry their league in the millions, so an id such as 4000001 divides down
  // to 4. It tells the two lists apart although they have the same length.
  EXPECT_EQ(Browser().list_match_log()[0]->match_id / 1000000, 4) << "the rows are league 4's";
  EXPECT_FALSE(Browser().refresh_pending());
  Press("ArrowLeft");
  Seconds(1.5f);
  EXPECT_EQ(Lists(), 2u) << "league 3's late list was kept";
  EXPECT_EQ(Browser().list_match_log()[0]->match_id / 1000000, 3);
}

// Drags at the list's end while its next page is on its way ask for it
// once; the page that comes fills the list.
TEST_F(BestReplayTest, DragsWhileAPageIsOnItsWayAskForItOnce) {
  std::vector<std::function<void()>> held;
  // The transport holds replies back here as well, so that the drags below happen while a page is
  // still awaited.
  HttpClient::SetTransport([this, &held](const std::string&, std::shared_ptr<MsgPackMessage> request, bool,
                                         HttpClient::Callback on_reply) {
    const std::vector<uint8_t> bytes = answers->Call(*request)->Write();
    held.push_back([bytes, on_reply] { on_reply(MsgPackMessage::Read(bytes)); });
  });
  const auto answer_all = [&held] {
    auto now = std::move(held);
    held.clear();
    for (auto& reply : now) reply();
  };
  // The opening list and the first search page are let through one after the other. Only the
  // second page is left waiting when the drags begin.
  Open();
  answer_all();
  Search(1000);
  answer_all();
  ui.Step(2);
  ASSERT_EQ(Browser().list_match_log().size(), 10u);
  for (int i = 0; i < 3; ++i) DragToEnd();
  // Two in all: the first page and one request for the three drags.
  EXPECT_EQ(Sent(MessageID::Searchable_Replay_Search).size(), 2u);
  answer_all();
  ui.Step(2);
  // Ten rows plus the nine new ones of a single second page.
  EXPECT_EQ(Browser().list_match_log().size(), 19u);
}

// Pages of 30 bring the list to 30, 60, 90 and 120. At 90 it is still below the limit and asks
// once more; at 120 the remaining drags send nothing, so five drags and the first search make four
// requests.
TEST_F(BestReplayTest, ASearchStopsGrowingAtAHundred) {
  int next = 0;
  // The counter is taken by reference and runs on over the pages, so no match id comes twice and
  // no row is dropped as a repeat.
  answers->SetOverride(MessageID::Searchable_Replay_Search, [&next](const MsgPackMessage&) {
    auto list = std::make_shared<MsgPackArray>();
    // An array states the type of its items by the index of the value's storage alternative, and
    // for records also by their entry. Both are set so that the list can be read as match log
    // rows.
    list->kind = MsgPackValue::Storage(MsgPackRecordRef{}).index();
    list->record_entry = MsgPackRecordSlot<UserMatchLog4>::entry;
    for (int i = 0; i < 30; ++i, ++next) {
      auto e = std::make_shared<UserMatchLog4>();
      e->match_id = 70000 + next;
      list->items.push_back(MsgPackValue::Record(e));
    }
    auto reply = std::make_shared<MsgPackMessage>();
    reply->put("result", MsgPackValue(1));
    reply->put("log_list", MsgPackValue(list));
    return reply;
  });
  Open();
  Search(1000);
  for (int i = 0; i < 5; ++i) DragToEnd();
  EXPECT_EQ(Sent(MessageID::Searchable_Replay_Search).size(), 4u);
  EXPECT_EQ(Browser().list_match_log().size(), 120u) << "the page that crossed 100 is kept whole";
}

TEST_F(BestReplayTest, ThePopupStepsOverAnyAndSkipsLateHeroesAndTheSameChoiceSendsNothing) {
  Open();
  Press("Option");
  ui.Step(2);
  UIBestReplay_Option& popup = *screens_.option;
  ASSERT_TRUE(popup.gameObject()->activeSelf());
  // The popup is compared with the browser's own hero list for league 3, in the same order.
  const auto& heroes = Browser().replay_search_dic().at(3).key_list;
  // One full turn to the right: every hero but the late one, then any.
  std::vector<int32_t> offered;
  // The turn starts at any. With one hero skipped and any added at the end, the number of presses
  // equals the length of the hero list: five heroes would give four offered and then -1.
  for (size_t i = 0; i < heroes.size(); ++i) {
    Press("HeroRight");
    offered.push_back(popup.current_id()[UIBestReplay_Option::kHero]);
  }
  std::vector<int32_t> expected;
  for (int32_t hero : heroes) {
    if (hero != kLateHero) expected.push_back(hero);
  }
  // Any follows the last hero, which closes the circle.
  expected.push_back(-1);
  EXPECT_EQ(offered, expected);
  Press("HeroLeft");
  EXPECT_EQ(popup.current_id()[UIBestReplay_Option::kHero], expected[expected.size() - 2])
      << "left of any wraps to the last offered hero";
  // Back to any, so that the hero is unchanged when the popup is confirmed. The result goes left
  // to 2 and right again for the same reason.
  Press("HeroRight");
  Press("ResultLeft");
  EXPECT_EQ(popup.current_id()[UIBestReplay_Option::kResult], 2);
  Press("ResultRight");
  // The popup closes on an unchanged filter too; only the request is left out.
  Press("Confirm");
  ui.Step(3);
  EXPECT_EQ(Lists(), 1u) << "the same filter again";
  EXPECT_FALSE(popup.gameObject()->activeSelf());
  Press("Option");
  ui.Step(2);
  // This choice is dropped by the cancel below, which must put the hero back to any and send no
  // request.
  Press("HeroRight");
  EXPECT_TRUE(std::filesystem::exists(ui.Screenshot("best_replay_filter")));
  Press("Cancel");
  EXPECT_EQ(popup.current_id()[UIBestReplay_Option::kHero], -1) << "closing restores the browser's filter";
  EXPECT_EQ(Lists(), 1u);
}

// Follows a press from the row to the start of the replay: the log is fetched and decoded, the
// replay is started and the view is reported. The second press starts it again without a fetch.
TEST_F(BestReplayTest, PressingPlayWatchesAStoredLogAndReportsTheView) {
  const std::vector<uint8_t> bytes = FixtureLog();
  answers->SetOverride(MessageID::MatchLog_QueryReplay, [bytes](const MsgPackMessage& request) {
    // The reply carries a table as text, with column names in "c" and rows in "r". The match id is
    // written as a string and the log as Base64, and the id is taken from the request so that the
    // row fits whichever match was pressed.
    json table = {{"c", {"user_id", "match_id", "replay_data"}}, {"r", json::array()}};
    table["r"].push_back({8000, std::to_string(request.getLong("match_id")), EncodeBase64(bytes)});
    auto reply = std::make_shared<MsgPackMessage>();
    reply->put("result", MsgPackValue(1));
    reply->put("replay_data", MsgPackValue(table.dump()));
    return reply;
  });
  int kept_log_open = 0;
  ReplayBrowserHooks::Get().keep_battle_log = [&] { ++kept_log_open; };
  Open();
  UIBestReplay_Item* row = Row(0);
  ASSERT_NE(row, nullptr);
  ui.Tap(*row->btn_play->gameObject());
  ui.Step(3);
  EXPECT_EQ(kept_log_open, 1) << "an open battle log is kept from closing";
  ASSERT_EQ(started_.size(), 1u);
  EXPECT_EQ(started_[0]->match_id, Browser().list_match_log()[0]->match_id);
  EXPECT_NE(started_[0]->getMatchLog(), nullptr);
  const auto asked = Sent(MessageID::MatchLog_QueryReplay);
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0]->getLong("request_method"), 1);
  const auto views = Sent(MessageID::Client_Log_Statistics);
  ASSERT_EQ(views.size(), 1u);
  EXPECT_EQ(views[0]->getLong("event_type"), 2);
  // The report names the match that was started, not merely some match of the list.
  EXPECT_EQ(views[0]->getLong("numeric_param1"), started_[0]->match_id);
  EXPECT_EQ(views[0]->getLong("numeric_param2"), 3);
  ui.Tap(*row->btn_play->gameObject());
  ui.Step(3);
  EXPECT_EQ(Sent(MessageID::MatchLog_QueryReplay).size(), 1u) << "the second press plays the kept log";
  EXPECT_EQ(started_.size(), 2u);
}

// The reply reports success but has no replay data. The missing log alone has to stop the start,
// show the message and keep the view from being reported.
TEST_F(BestReplayTest, AReplayWithoutAPlayableLogShowsTheLoadError) {
  // The server answers without the stored log.
  answers->SetOverride(MessageID::MatchLog_QueryReplay, [](const MsgPackMessage&) {
    auto reply = std::make_shared<MsgPackMessage>();
    reply->put("result", MsgPackValue(1));
    return reply;
  });
  Open();
  UIBestReplay_Item* row = Row(1);
  ASSERT_NE(row, nullptr);
  ui.Tap(*row->btn_play->gameObject());
  ui.Step(3);
  EXPECT_TRUE(started_.empty());
  EXPECT_TRUE(Toast(StringManager::FindUIString("ERROR_LOAD_REPLAY")));
  EXPECT_TRUE(Sent(MessageID::Client_Log_Statistics).empty());
}

// Replies the list cannot use: the list shows nothing, says so, and asks
// again at the next look.
TEST_F(BestReplayTest, UnusableListRepliesShowNoRecordsAndAskAgain) {
  // One way for a list reply to be unusable: what it adds to the reply, and the result code, which
  // is success unless the case sets it.
  struct Case {
    const char* name;
    std::function<void(MsgPackMessage&)> fill;
    int32_t result = 1;
  };
  const std::vector<Case> cases = {
      {"no list", [](MsgPackMessage&) {}},
      {"a text", [](MsgPackMessage& r) { r.put("log_list", MsgPackValue("rows")); }},
      {"numbers", [](MsgPackMessage& r) {
         auto list = std::make_shared<MsgPackArray>();
         // The array is marked as holding integers, so it is a proper list whose items are not
         // match rows.
         list->kind = MsgPackValue::Storage(int32_t{}).index();
         list->items = {MsgPackValue(1), MsgPackValue(2)};
         r.put("log_list", MsgPackValue(list));
       }},
      {"a row without a match id", [](MsgPackMessage& r) {
         auto list = std::make_shared<MsgPackArray>();
         list->kind = MsgPackValue::Storage(MsgPackRecordRef{}).index();
         list->record_entry = MsgPackRecordSlot<UserMatchLog4>::entry;
         // The record has the right type, but its match id was never set.
         list->items = {MsgPackValue::Record(std::make_shared<UserMatchLog4>())};
         r.put("log_list", MsgPackValue(list));
       }},
      {"failure", [](MsgPackMessage&) {}, NetConst::ErrorCode::INVALID_PARAM},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ServeReply(c.fill, c.result);
    // Earlier cases have already sent requests, so each case is measured against the count before
    // its own opening.
    const size_t before = Lists();
    Open();
    EXPECT_EQ(Lists(), before + 1);
    EXPECT_TRUE(Browser().list_match_log().empty());
    EXPECT_TRUE(Browser().txt_no_records->gameObject()->activeInHierarchy());
    // A refused reply must also end the wait, or the browser would stay pending with nothing on
    // its way.
    EXPECT_FALSE(Browser().refresh_pending());
    // Hidden so that the next Open is a new look at the same league. As no list was kept, it has
    // to send a request again.
    Browser().Hide();
  }
  answers->ClearOverrides();
  Open();
  EXPECT_EQ(Browser().list_match_log().size(), static_cast<size_t>(SampleReplays::kRecommended));
  EXPECT_FALSE(Browser().txt_no_records->gameObject()->activeInHierarchy());
}

// A league change fades the rows out ("hide"); the next list fills them
// through "change", whose event writes the row; a row filled at once plays
// its players' edge animation.
TEST_F(BestReplayTest, RowsFadeOutOnALeagueChangeAndTheNextListFillsThemThroughChange) {
  Open();
  UIBestReplay_Item* row = Row(0);
  ASSERT_NE(row, nullptr);
  ASSERT_NE(row->animator, nullptr);
  EXPECT_EQ(row->animator->current_state(), "change") << "a new list fills through the animation";
  EXPECT_FALSE(row->player_left->txt_name->text().empty()) << "its event wrote the row";
  Press("ArrowRight");
  // Two frames are enough to start the fade and far too few for the delayed request, so the rows
  // are seen hiding before the new list comes.
  ui.Step(2);
  EXPECT_EQ(row->animator->current_state(), "hide");
  Seconds(1.5f);
  ASSERT_EQ(Sent(MessageID::Searchable_Replay_Recomm).size(), 2u);
  // Looked up again, because the first entry of the new list may be shown by a different row
  // object.
  UIBestReplay_Item* next = Row(0);
  ASSERT_NE(next, nullptr);
  EXPECT_EQ(next->animator->current_state(), "change");
  EXPECT_EQ(next->player_left->txt_name->text(), "Aria");
  // Outside a refill (a scroll that shows a row again) the row fills at once.
  next->animator->Play("idle");
  Browser().SetupReplay(next, 0);
  EXPECT_EQ(next->animator->current_state(), "idle");
  EXPECT_EQ(next->player_left->txt_name->text(), "Aria");
}

// The hero shown for a hero filter is its current skin's icon.
TEST_F(BestReplayTest, TheChosenHeroShowsItsCurrentSkin) {
  // Stands in for the player's progress and knows a skin for hero 1000 alone, so hero 1002 has to
  // fall back to its table icon.
  struct Skinned : PlayerProgression {
    std::optional<std::string> CurrentSkinIcon(int32_t actor) const override {
      return actor == 1000 ? std::optional<std::string>("icon_skin_1000_gold") : std::nullopt;
    }
  } skins;
  // The installed pointer refers to a local object. It is taken out again at the end of the test,
  // before that object goes out of scope.
  PlayerProgression::Install(&skins);
  Open();
  Search(1000);
  EXPECT_EQ(Browser().icon_hero->sprite(), "icon_skin_1000_gold");
  Search(1002);
  EXPECT_NE(Browser().icon_hero->sprite(), "icon_skin_1000_gold") << "no skin: the table icon";
  Search(-1);
  EXPECT_EQ(Browser().icon_hero->sprite(), "icon_card_hero_random");
  PlayerProgression::Install(nullptr);
}

// A guild member shares a row: the input popup, a cancel that gives the
// button back, then a message sent as 610 with the chat's last slot and
// time, the reply's sync applied and the shared notice.
TEST_F(BestReplayTest, AGuildMemberSharesARowAndACancelGivesTheButtonBack) {
  // The player joins and the guild data is refreshed before the browser opens, so that the rows
  // already show the share button when they are filled.
  GuildScreenKit::Client()->Guild_Join_Req(301, [](auto r) { GuildScreenKit::ApplySync(r); });
  GuildDataManager_Client::instance().UpdateMyGuildInfo();
  // The share request has to carry the chat's last slot, so the 12 given here is the slot_id
  // expected further down.
  ReplayBrowserHooks::Get().chat_last_slot_id = [] { return 12; };
  ReplayBrowserHooks::Get().chat_last_event_ms = [] { return int64_t{1'690'000'030'000}; };
  int updates = 0;
  ReplayBrowserHooks::Get().chat_update_last_value = [&updates] { ++updates; };
  answers->SetOverride(MessageID::Guild_Replay_Share, [](const MsgPackMessage&) {
    auto reply = std::make_shared<MsgPackMessage>();
    reply->put("result", MsgPackValue(1));
    // The sync is a small tree that sets the tutorial's step_seq to 7. Finding that value in the
    // user data later proves that the reply's sync was applied.
    reply->put("sync_data", MsgPackValue::Record(logintest::PackNode(
                                 nlohmann::ordered_json{{"/user", {{"/tutorial", {{"", {{"c", {"step_seq"}}, {"r", {{7}}}}}}}}}})));
    return reply;
  });
  Open();
  UIBestReplay_Item* row = Row(0);
  ASSERT_NE(row, nullptr);
  ASSERT_TRUE(row->btn_guild_share->gameObject()->activeSelf()) << "shown to a guild member";
  ui.Tap(*row->btn_guild_share->gameObject());
  ui.Step(2);
  ASSERT_TRUE(UIInputChat::instance()->gameObject()->activeSelf());
  // The button is locked while the input popup is open, which prevents a second share of the same
  // row.
  EXPECT_FALSE(row->btn_guild_share->interactable());
  Chat("Cancel");
  ui.Step(2);
  EXPECT_TRUE(row->btn_guild_share->interactable()) << "a cancel gives the button back";

  ui.Tap(*row->btn_guild_share->gameObject());
  ui.Step(2);
  UIInputChat::instance()->input_field->set_text("watch this");
  Chat("OK");
  // Leaves time for the reply, the notice and the closing of the popup before the checks.
  Seconds(0.5f);
  const auto shared = Sent(MessageID::Guild_Replay_Share);
  ASSERT_EQ(shared.size(), 1u);
  EXPECT_EQ(shared[0]->getLong("slot_id"), 12);
  EXPECT_EQ(shared[0]->getLong("target_user_id"), row->entry()->user_id);
  EXPECT_EQ(shared[0]->getLong("match_id"), row->entry()->match_id);
  EXPECT_EQ(Text(*shared[0], "data"), "watch this");
  EXPECT_TRUE(shared[0]->get("req_time") != nullptr);
  ASSERT_NE(UserDataManager::instance().tutorial(), nullptr);
  EXPECT_EQ(UserDataManager::instance().tutorial()->step_seq, 7) << "the reply's sync applied";
  // The earlier cancel must not have touched the chat's last value, so the count is one for the
  // single message sent.
  EXPECT_EQ(updates, 1);
  EXPECT_TRUE(Toast(StringManager::FindUIString("GUILD_ALARM_SHARED")));
  EXPECT_FALSE(UIInputChat::instance()->gameObject()->activeSelf());
  EXPECT_TRUE(row->btn_guild_share->interactable());
}

// Share replies the browser cannot fully use: a failure shows no notice, a
// sync of the wrong kind is logged and skipped; either way the popup
// closes and the button comes back.
TEST_F(BestReplayTest, ShareRepliesWithAFailureOrAMistypedSyncLeaveTheRowUsable) {
  GuildScreenKit::Client()->Guild_Join_Req(301, [](auto r) { GuildScreenKit::ApplySync(r); });
  GuildDataManager_Client::instance().UpdateMyGuildInfo();
  // The result code, whether the sync is sent as a text, and whether the shared notice is
  // expected. A mistyped sync does not undo a successful share, so its case still expects the
  // notice.
  struct Case {
    const char* name;
    int32_t result;
    bool sync_text;
    bool notice;
  };
  const Case cases[] = {{"failure", NetConst::ErrorCode::INVALID_PARAM, false, false},
                        {"sync as text", 1, true, true}};
  Open();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    answers->SetOverride(MessageID::Guild_Replay_Share, [c](const MsgPackMessage&) {
      auto reply = std::make_shared<MsgPackMessage>();
      reply->put("result", MsgPackValue(c.result));
      if (c.sync_text) reply->put("sync_data", MsgPackValue("not a tree"));
      return reply;
    });
    UIBestReplay_Item* row = Row(0);
    ASSERT_NE(row, nullptr);
    // A notice from an earlier case could still be on screen and would be mistaken for a new one,
    // so the notice is checked only when none was there before.
    const size_t toasts_before = Toast(StringManager::FindUIString("GUILD_ALARM_SHARED")) ? 1 : 0;
    ui.Tap(*row->btn_guild_share->gameObject());
    ui.Step(2);
    UIInputChat::instance()->input_field->set_text("watch this");
    Chat("OK");
    Seconds(0.5f);
    // The distance of c from the start of the array is its index, so the first case expects one
    // request in all and the second two. This needs c to be a reference into the array, not a
    // copy.
    EXPECT_EQ(Sent(MessageID::Guild_Replay_Share).size(), static_cast<size_t>(&c - cases + 1));
    EXPECT_FALSE(UIInputChat::instance()->gameObject()->activeSelf());
    EXPECT_TRUE(row->btn_guild_share->interactable());
    if (toasts_before == 0) {
      EXPECT_EQ(Toast(StringManager::FindUIString("GUILD_ALARM_SHARED")), c.notice);
    }
  }
}

// The map button toggles the map tooltip over itself for the row's map.
TEST_F(BestReplayTest, TheMapButtonAsksForTheRowsMapTooltip) {
  std::vector<std::pair<int32_t, engine::RectTransform*>> asked;
  // Records the call in place of showing a tooltip. The anchor is kept as a pointer, so the check
  // below can tell that it belongs to this very button.
  ReplayBrowserHooks::Get().map_tooltip_toggle = [&](int32_t map, engine::RectTransform* anchor) {
    asked.emplace_back(map, anchor);
  };
  Open();
  UIBestReplay_Item* row = Row(1);
  ASSERT_NE(row, nullptr);
  ui.Tap(*row->btn_map_info->gameObject());
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].first, row->entry()->map_id);
  EXPECT_EQ(asked[0].second, row->btn_map_info->gameObject()->GetComponent<engine::RectTransform>());
}

// The browser's named looks: rows of a league, the loading mark while a
// search page is on its way, the filter popup with a hero chosen.
TEST_F(BestReplayTest, RowsLoadingAndThePopupWithAHeroScreenshots) {
  Open();
  Seconds(0.5f);  // the rows' change animation played
  ASSERT_NE(Row(0), nullptr);
  EXPECT_TRUE(std::filesystem::exists(ui.Screenshot("best_replay_rows")));
  Search(1000);
  Seconds(0.5f);
  // Held back, the next page leaves the loading mark up.
  std::vector<std::function<void()>> held;
  // Replaced only after the first search page has come, so the page asked for next is the one held
  // back.
  HttpClient::SetTransport([this, &held](const std::string&, std::shared_ptr<MsgPackMessage> request, bool,
                                         HttpClient::Callback on_reply) {
    const std::vector<uint8_t> bytes = answers->Call(*request)->Write();
    held.push_back([bytes, on_reply] { on_reply(MsgPackMessage::Read(bytes)); });
  });
  List().set_verticalNormalizedPosition(0.0f);
  Browser().OnMoveScroll();
  ui.Step(2);
  ASSERT_TRUE(Browser().loading_icon->activeSelf());
  EXPECT_TRUE(std::filesystem::exists(ui.Screenshot("best_replay_loading")));
  // The callbacks run while the test still owns held; once the page has arrived the loading mark
  // has to go.
  for (auto& reply : held) reply();
  ui.Step(2);
  EXPECT_FALSE(Browser().loading_icon->activeSelf());
  Press("Option");
  ui.Step(2);
  Press("HeroRight");
  ui.Step(2);
  EXPECT_TRUE(std::filesystem::exists(ui.Screenshot("best_replay_popup_hero")));
}

TEST_F(BestReplayTest, AnEmptyListScreenshot) {
  // A successful reply without a list, which leaves the browser with no rows to draw for the
  // picture.
  ServeReply([](MsgPackMessage&) {});
  Open();
  EXPECT_TRUE(std::filesystem::exists(ui.Screenshot("best_replay_empty")));
}

}  // namespace
}  // namespace socialscreen
