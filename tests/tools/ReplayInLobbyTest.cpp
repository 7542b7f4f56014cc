// A replay watched inside the assembled client on the sample server: it
// plays on the tables the client loaded, so the lobby's screens, which
// point into them, stay whole after it (its icons, its server texts, its
// milestone road scrolled), also with the stories that a replay start
// reports to; a refused replay says why on screen; the result's replay
// closes by a click and leaves no replay intro in the lobby.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/headless/HeadlessMatch.h"
#include "app/headless/HeadlessReplay.h"
#include "match/log/MatchLog.h"
#include "refdata/RefDataManager.h"
#include "refdata/actors/RefActor.h"
#include "refdata/constants/Const.h"
#include "refdata/strings/StringManager.h"
#include "replay/MatchLogFile.h"
#include "replay/MatchManager_Replay.h"
#include "tools/LobbyFixture.h"
#include "tools/client/ClientReplay.h"
#include "field/Field.h"
#include "ui/battle/BattleHand.h"
#include "ui/battle/BattleScreen.h"
#include "engine/ui/widgets/Button.h"
#include "ui/battle/replay/UIReplay.h"
#include "ui/battle/views/BattleView.h"
#include "ui/screens/match/intro/UIMatchStart.h"
#include "ui/screens/match/result/UIMatchOver_Replay.h"
#include "userdata/battlelog/UserMatchLog4.h"
#include "ui/framework/notice/UIInform.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/widgets/LoopScrollRect.h"
#include "ui/screens/milestone/MainBattle_Milestone.h"
#include "net/client/HttpClient.h"
#include "match/log/MatchLog_Player.h"
#include "ui/screens/history/UIBattleLog.h"
#include "ui/screens/history/UIBattleLog_Item.h"
#include "ui/screens/replay/ReplayBrowserHooks.h"
#include "tools/ResultAnswers.h"
#include "userdata/battlelog/UserMatchLogReplay.h"
#include "userdata/match/MatchEndSecondAckMember.h"
#include "ui/castle/Castle.h"
#include "ui/screens/lobby/UIMenuPage.h"
#include "ui/framework/popup/UIPopupRoot.h"
#include "ui/screens/match/result/UIMatchOver.h"
#include "ui/screens/social/mail/BattleLogSamples.h"
#include "ui/screens/social/mail/UIMail_BattleLog_Item.h"

namespace clienttest {
namespace {

std::shared_ptr<MatchLog> SampleLog() {
  std::string error;
  std::shared_ptr<MatchLog> log =
      MatchLogFile::Load(std::filesystem::path(PROJECT_DATA_DIR) / "sample_server" / "replays" / "sample_1v1.log", error);
  EXPECT_NE(log, nullptr) << error;
  return log;
}

class ReplayInLobbyTest : public LobbyClientTest {
 protected:
  void WatchToTheEnd(std::shared_ptr<MatchLog> log) {
    ClientReplay watch(PROJECT_DATA_DIR, std::move(log));
    watch.replay().Run([](const HeadlessReplay&) {});
    EXPECT_TRUE(watch.replay().replay().replay_finished());
  }
  // The battle page's milestone road, dragged both ways: its cells are
  // asked again for the rows they show.
  void ScrollTheRoad() {
    MainBattle_Milestone* road = MainBattle_Milestone::instance();
    ASSERT_NE(road, nullptr);
    ASSERT_TRUE(road->gameObject()->activeInHierarchy());
    const engine::GameObject* view = road->scroll_rect != nullptr ? road->scroll_rect->gameObject() : road->gameObject();
    const Vector2f centre = Driver().Centre(*view);
    for (Vector2f by : {Vector2f{-600, 0}, Vector2f{600, 0}, Vector2f{0, -600}, Vector2f{0, 600}}) {
      Driver().Drag(centre, centre + by, 8);
      Frames(20);
    }
  }
};

TEST_F(ReplayInLobbyTest, AReplayKeepsTheClientsTablesAndTheLobbyWhole) {
  EnterLobby(30);
  const int32_t revision = RefDataManager::current_revision();
  const auto* cards = RefDataManager::GetRefDataDic<RefActor>();
  // Sent by the sample server only, not in the package's tables.
  const std::string server_text = StringManager::FindUIString("ERROR_MATCH_TITLE");
  ASSERT_EQ(server_text, "Match error");
  WatchToTheEnd(SampleLog());
  EXPECT_EQ(RefDataManager::current_revision(), revision);
  EXPECT_EQ(RefDataManager::GetRefDataDic<RefActor>(), cards) << "the tables were loaded again under the lobby";
  EXPECT_EQ(StringManager::FindUIString("ERROR_MATCH_TITLE"), server_text);
  Frames(10);
  ScrollTheRoad();
  EXPECT_TRUE(Showing("lobby"));
}

TEST_F(ReplayInLobbyTest, AReplayStartWithStoriesReportsNoPlayerRecordsAndPlays) {
  server->answers().SetStorySamples(true);
  EnterLobby(30);
  WatchToTheEnd(SampleLog());
  Frames(30);
  ScrollTheRoad();
  EXPECT_TRUE(Showing("lobby"));
}

TEST_F(ReplayInLobbyTest, TheResultsReplayClosesByAClickAndLeavesNoIntroBehind) {
  EnterLobby(10);
  // The result's Replay: its short screen has the replay prepared, which
  // the client then watches on an engine of its own while the lobby waits.
  bool prepared = false;
  UIMatchOver_Replay::prepare_replay() = [&](const std::shared_ptr<UserMatchLog4>&) { prepared = true; };
  UIMatchOver_Replay* passage = UIMatchOver_Replay::instance();
  ASSERT_NE(passage, nullptr);
  passage->StartReplay(std::make_shared<UserMatchLog4>());
  FramesUntil([&] { return prepared; }, 300);
  UIMatchOver_Replay::prepare_replay() = nullptr;
  {
    ClientReplay watch(PROJECT_DATA_DIR, SampleLog());
    HeadlessReplay& r = watch.replay();
    ASSERT_TRUE(BattleView::Attach(r.engine(), *Field::instance()));
    const UIReplay& screen = *BattleScreen::Build(r.engine(), *Field::instance()).replay;
    const engine::GameObject& close = *screen.btn_close->gameObject();
    for (int i = 0; i < 300 && !(r.replay().start_game() && close.activeInHierarchy()); ++i) r.Step();
    ASSERT_TRUE(r.replay().start_game() && close.activeInHierarchy());
    screen_test::ScreenDriver ui(r.engine(), HeadlessMatch::kStepSeconds);
    ui.set_pointer(screen_test::ScreenDriver::Pointer::Mouse);
    ui.Tap(close);
    EXPECT_FALSE(screen.gameObject()->activeSelf()) << "the close answers the click";
    EXPECT_FALSE(r.replay().start_game());
    BattleHand::Install(nullptr);
  }
  Frames(120);
  EXPECT_FALSE(UIMatchStart::instance()->gameObject()->activeInHierarchy()) << "no replay intro opens after it";
  EXPECT_FALSE(passage->gameObject()->activeSelf());
}

// The battle log's rows as the sample server keeps them: a ranked win's
// replay plays to its end under its players and statistics; a 3v3 row's
// replay, which holds no decks, is refused as one that did not load.
TEST_F(ReplayInLobbyTest, ABattleLogsRankedWinReplaysAndATeamMatchSaysItDidNotLoad) {
  EnterLobby(10);
  std::shared_ptr<UserMatchLog4> started;
  ReplayBrowserHooks::Get().start_replay = [&started](const std::shared_ptr<UserMatchLog4>& e) { started = e; };
  UIBattleLog* log = UIBattleLog::instance();
  ASSERT_NE(log, nullptr);
  log->Show(HttpClient::instance().ClientID(), 0);
  const auto row = [&](int64_t match) -> UIBattleLog_Item* {
    for (UIBattleLog_Item* item : log->gameObject()->GetComponentsInChildren<UIBattleLog_Item>(false)) {
      if (item->UserMatchLog() != nullptr && item->UserMatchLog()->match_id == match) return item;
    }
    return nullptr;
  };
  FramesUntil([&] { return row(9001) != nullptr && row(9002) != nullptr; }, 600, true);
  ASSERT_NE(row(9001), nullptr);
  row(9001)->OnBtnReplay();
  FramesUntil([&] { return started != nullptr; }, 400, true);
  ASSERT_NE(started, nullptr);
  std::shared_ptr<MatchLog> played = started->getMatchLog();
  ASSERT_NE(played, nullptr);
  EXPECT_EQ(played->match_id, 9001);
  const MatchLog_Player* me = played->GetTeamMemberByUserID(HttpClient::instance().ClientID());
  ASSERT_NE(me, nullptr) << "the viewer's own statistics";
  EXPECT_TRUE(me->deck_list.has_value() && !me->deck_list->empty());
  WatchToTheEnd(played);

  started = nullptr;
  ASSERT_NE(row(9002), nullptr);
  row(9002)->OnBtnReplay();
  FramesUntil([&] { return started != nullptr; }, 400, true);
  ASSERT_NE(started, nullptr);
  std::string reason;
  try {
    ClientReplay watch(PROJECT_DATA_DIR, started->getMatchLog());
  } catch (const HeadlessMatchError& e) {
    reason = e.what();
  }
  ReplayBrowserHooks::Get().start_replay = nullptr;
  ASSERT_FALSE(reason.empty()) << "a team match of no decks is refused";
  ClientReplay::ShowStoredRefusal(reason);
  Frames(2);
  const std::string shown = StringManager::FindUIString("ERROR_LOAD_REPLAY");
  EXPECT_NE(shown, "ERROR_LOAD_REPLAY") << "the sample strings hold the text";
  EXPECT_NE(UIInform::instance()->Find(shown), nullptr);
}

// A stored match's replay from a mail's battle row, pressed over the result:
// the result goes, the castle steps aside while the replay plays, and the
// lobby is back after it with its castle as its page had it: in the open on
// the castle page, under its blurred snapshot on the battle page.
TEST_F(ReplayInLobbyTest, AStoredMatchsReplayTakesTheResultAndTheCastleAwayUntilTheLobbyIsBack) {
  EnterLobby(10);
  player.reset();
  // The sample match as a mail's row keeps it: both members' end entries.
  std::shared_ptr<MatchLog> played = SampleLog();
  ASSERT_NE(played, nullptr);
  TcpMapPacket second(0);
  second.put("array_member", std::vector<MatchEndSecondAckMember>(2));
  played->second_result = second;
  const MatchLog_Player* own = played->getTeamMainMember(0);
  ASSERT_NE(own, nullptr);
  auto record = std::make_shared<UserMatchLog4>();
  record->user_id = own->client_id;
  record->match_id = played->match_id;
  record->replay_data = UserMatchLogReplay::Create(own->client_id, played->match_id, played);
  engine::GameObject* root = UIPopupRoot::instance()->gameObject()->transform().parent()->gameObject();
  UIMail_BattleLog_Item* row = SocialSamples::BuildBattleLogRow(*root, 980);
  ASSERT_TRUE(row->Setup(record, true, true));
  UIMatchOver* result = UIMatchOver::instance();
  Castle* castle = Castle::instance();
  ASSERT_NE(castle, nullptr);
  for (const int page : {UIMenuPage::kCastle, UIMenuPage::kBattle}) {
    SCOPED_TRACE(page);
    UIMenu::instance()->OnBtnMenu(page);
    Frames(30);
    const bool shown = castle->gameObject()->activeSelf(), covered = castle->BlurredBGActive();
    EXPECT_EQ(shown, page == UIMenuPage::kCastle);
    result->ApplyEndResult(result_answers::FirstAck(1, 0), false);
    Frames(5);
    ASSERT_TRUE(result->gameObject()->activeSelf());
    std::shared_ptr<UserMatchLog4> started;
    ReplayBrowserHooks::Get().start_replay = [&started](const std::shared_ptr<UserMatchLog4>& e) { started = e; };
    row->gameObject()->SetActive(true);
    row->transform().SetAsLastSibling();
    for (engine::Button* b : row->gameObject()->GetComponentsInChildren<engine::Button>()) {
      if (b->gameObject()->name() == "Replay") Driver().Tap(*b->gameObject());
    }
    ReplayBrowserHooks::Get().start_replay = nullptr;
    ASSERT_EQ(started, record);
    EXPECT_FALSE(result->gameObject()->activeSelf());
    EXPECT_FALSE(castle->gameObject()->activeSelf()) << "no castle under the replay";
    EXPECT_FALSE(castle->BlurredBGActive());
    row->gameObject()->SetActive(false);
    ClientReplay::BackToLobby();
    Frames(30);
    EXPECT_TRUE(Showing("lobby"));
    EXPECT_EQ(castle->gameObject()->activeSelf(), shown);
    EXPECT_EQ(castle->BlurredBGActive(), covered);
  }
}

TEST_F(ReplayInLobbyTest, ARefusedReplaySaysWhyOnScreen) {
  EnterLobby(10);
  const std::string other_tables = StringManager::FindUIString("MAIL_TAB_RECORD_REPLAY_TOO_OLD");
  struct Case {
    const char* name;
    void (*spoil)(MatchLog&);
    std::string shown;
  };
  const Case cases[] = {
      {"other tables", [](MatchLog& log) { log.ref_data_revision += 1; }, other_tables},
      {"a tutorial match", [](MatchLog& log) { log.match_type = Const::MatchType_Tutorial; },
       StringManager::FormatUIString("REPLAY_REFUSED", {"can't reply turorial match"})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::shared_ptr<MatchLog> log = SampleLog();
    c.spoil(*log);
    std::string reason;
    try {
      ClientReplay watch(PROJECT_DATA_DIR, log);
    } catch (const HeadlessMatchError& e) {
      reason = e.what();
    }
    ASSERT_FALSE(reason.empty()) << "the replay was refused";
    ClientReplay::ShowRefusal(reason);
    Frames(2);
    EXPECT_NE(UIInform::instance()->Find(c.shown), nullptr) << c.shown;
  }
  EXPECT_NE(other_tables, "MAIL_TAB_RECORD_REPLAY_TOO_OLD") << "the sample strings hold the text";
}

}  // namespace
}  // namespace clienttest
