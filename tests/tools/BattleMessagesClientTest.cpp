// What the client's battle tells and shows the player of the match, as
// game_client assembles it: the notice of the opponent gone and back, and
// the recording indicator of the battle and of a replay while the game
// services' capture runs (offline, where the client's engine waits).

#include <gtest/gtest.h>

#include <filesystem>

#include "app/MainControl.h"
#include "app/headless/HeadlessMatch.h"
#include "app/headless/HeadlessReplay.h"
#include "field/Field.h"
#include "match/log/MatchLog.h"
#include "platform/VideoCapture.h"
#include "replay/MatchLogFile.h"
#include "replay/MatchManager_Replay.h"
#include "tools/client/ClientReplay.h"
#include "ui/battle/BattleHand.h"
#include "ui/battle/BattleScreen.h"
#include "ui/battle/replay/UIReplay.h"
#include "ui/battle/status/UIMatchStatus.h"
#include "ui/battle/views/BattleView.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/widgets/Button.h"
#include "match/brain/MatchBrain.h"
#include "match/services/MatchPresentation.h"
#include "match/session/MatchManager.h"
#include "net/wire/LockstepMessages.h"
#include "refdata/strings/StringManager.h"
#include "tools/LobbyFixture.h"
#include "tools/client/ClientMatch.h"
#include "ui/framework/notice/UIInform.h"
#include "ui/framework/notice/UIInform_Item.h"

namespace clienttest {
namespace {

// The notice with this text on the battle's own notice layer, or none.
const UIInform_Item* Shown(const engine::Engine& battle, const std::string& text) {
  const UIInform* inform = UIInform::instance();
  if (inform == nullptr || &inform->engine() != &battle) return nullptr;
  const UIInform_Item* item = inform->Find(text);
  return item != nullptr && item->gameObject()->activeInHierarchy() ? item : nullptr;
}

class BattleMessagesClientTest : public LobbyClientTest {
 protected:
  void TearDown() override {
    platform::VideoCapture::Reset();
    LobbyClientTest::TearDown();
  }
  // What the game services answer every question of the capture watch
  // from now on.
  static void Capture(bool capturing, bool overlay_visible) {
    platform::CaptureAnswer answer;
    answer.state = platform::CaptureState{capturing, overlay_visible, false};
    platform::VideoCapture::script().assign(200, answer);
  }
  // The battle log opens the capture overlay in the lobby, and the watch
  // begins there.
  void OpenCaptureInLobby() {
    Capture(false, true);
    MainControl::client_root()->CheckGoogleVideoCaptureState();
    Frames(2);
  }
  // Under a battle or a replay on an engine of its own only that engine
  // steps, as game_client steps an offline one: the indicator shows while a
  // recording runs, goes with the overlay, and the watch ends there.
  void ExpectIndicatorWhileRecording(const engine::GameObject& indicator, engine::Engine& shown_on, const char* shot) {
    screen_test::ScreenDriver ui(shown_on, HeadlessMatch::kStepSeconds);
    ui.Step(10);
    EXPECT_FALSE(indicator.activeSelf()) << "the overlay is up, nothing records";
    Capture(true, true);
    EXPECT_TRUE(ui.StepUntil([&] { return indicator.activeSelf(); }, 20)) << "recording";
    ui.Screenshot(shot, 1.0f);
    Capture(false, false);
    EXPECT_TRUE(ui.StepUntil([&] { return !indicator.activeSelf(); }, 20)) << "the overlay is gone";
    EXPECT_TRUE(ui.StepUntil([] { return !MainControl::client_root()->capture_watch_running(); }, 100))
        << "the watch ends five seconds later";
  }
  // The client's own battle against the computer, started.
  std::unique_ptr<ClientMatch> StartBattle() {
    ClientMatch::Request request;
    request.started_match_type = 1;
    request.person_plays = true;
    auto match = std::make_unique<ClientMatch>(PROJECT_DATA_DIR, request);
    EXPECT_TRUE(match->BuildScreen());
    screen_test::ScreenDriver ui(match->match().engine(), HeadlessMatch::kStepSeconds);
    ui.StepUntil([] { return MatchManager::instance()->start_game(); }, 300);
    return match;
  }
};

// The match server's member status reaches the battle: the opponent's link
// dropping shows a warning, its return an information line. A team
// member's notice names the member.
TEST_F(BattleMessagesClientTest, TheBattleTellsOfTheOpponentGoneAndBack) {
  EnterLobby(10);
  auto match = StartBattle();
  engine::Engine& e = match->match().engine();
  screen_test::ScreenDriver ui(e, HeadlessMatch::kStepSeconds);
  MatchManager& m = *MatchManager::instance();
  const int32_t opponent = m.opponent()->member_id();
  const std::string gone = StringManager::FindUIString("BATTLE_NET_ERROR_OPPONENT_DISCONNECTED");
  const std::string back = StringManager::FindUIString("BATTLE_NET_OPPONENT_RECONNECTED");
  ASSERT_NE(back, "BATTLE_NET_OPPONENT_RECONNECTED") << "the sample's strings hold the line";
  const auto status = [&](bool online) {
    MatchStatus packet;
    packet.member_status_list = {{opponent, 40, online}};
    m.ProcessPacket_MatchStatus(packet);
    ui.Step(3);
  };

  // The computer's side starts offline: the server's word of it online is
  // a return, then its drop a departure.
  status(true);
  ASSERT_NE(Shown(e, back), nullptr);
  ui.Step(10);
  ui.Screenshot("battle_opponent_reconnected", 1.0f);
  status(false);
  const UIInform_Item* warning = Shown(e, gone);
  ASSERT_NE(warning, nullptr);
  EXPECT_EQ(warning->text->text(), gone);
  ui.Step(10);
  ui.Screenshot("battle_opponent_disconnected", 1.0f);

  MatchPresentation::current().Noti(1, -1, "BATTLE_NET_ERROR_SOMEONE_DISCONNECTED", "Mate 2");
  EXPECT_NE(Shown(e, StringManager::FormatUIString("BATTLE_NET_ERROR_SOMEONE_DISCONNECTED", {"Mate 2"})), nullptr);
}

// The match's own notices on the battle: the remaining-time ones wear the
// clock, the mana boosts their type's icon, and neither shows an empty line.
TEST_F(BattleMessagesClientTest, TheTimeAndManaNoticesWearTheirIconsWithoutAnEmptyLine) {
  EnterLobby(10);
  auto match = StartBattle();
  engine::Engine& e = match->match().engine();
  screen_test::ScreenDriver ui(e, HeadlessMatch::kStepSeconds);
  struct Case {
    int32_t type;
    int32_t icon;
    const char* title;
    const char* key;  // the notice's key: a two-line notice is keyed by its empty line
    const char* icon_sprite;
  };
  for (const Case& c : {Case{1, 2, "NOTI_LAST1_TITLE", "", "icon_inform_clock"},
                        Case{0, -1, "NOTI_MANA1_TITLE", "NOTI_MANA1_TITLE", "icon_inform_info"}}) {
    SCOPED_TRACE(c.title);
    MatchPresentation::current().Noti(c.type, c.icon, c.title, "");
    ui.Step(3);
    const std::string key = *c.key != 0 ? StringManager::FindUIString(c.key) : std::string();
    const UIInform_Item* item = Shown(e, key);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->internal_text->text(), StringManager::FindUIString(c.title));
    EXPECT_EQ(item->text->text(), "") << "the title drawn once";
    EXPECT_TRUE(item->type_icon->gameObject()->activeSelf());
    EXPECT_EQ(item->type_icon->sprite(), c.icon_sprite);
    EXPECT_FALSE(item->tr_desc1->gameObject()->activeSelf()) << "no empty line under the title";
    ui.Step(10);
    ui.Screenshot(std::string("battle_notice_") + c.title, 1.0f);
    ui.Step(40);
  }
}

// The match's other notices on the battle: the barracks limit shows the
// match's own sentence, the tier reached the several-line notice under its
// town hall, and a teammate's running away and return the information
// colours, which read on the notice's ground.
TEST_F(BattleMessagesClientTest, TheBarracksTierAndTeammateNoticesShowTheirTexts) {
  EnterLobby(10);
  auto match = StartBattle();
  engine::Engine& e = match->match().engine();
  screen_test::ScreenDriver ui(e, HeadlessMatch::kStepSeconds);
  MatchPresentation& show = MatchPresentation::current();
  const UIInform& inform = *UIInform::instance();

  const std::string barracks = "더이상 병영을 지을 수 없습니다.";
  show.ShowNotice(barracks);
  ui.Step(3);
  const UIInform_Item* limit = Shown(e, barracks);
  ASSERT_NE(limit, nullptr);
  EXPECT_EQ(limit->text->text(), barracks);
  ui.Step(40);

  show.Multi(0, UIInform::Inform_TownHall3, "NOTI_UPGRADE_TITLE", "3");
  ui.Step(3);
  const UIInform_Item* tier = Shown(e, "");
  ASSERT_NE(tier, nullptr);
  EXPECT_EQ(tier->text->text(), StringManager::FormatUIString("NOTI_UPGRADE_TITLE", {"3"}));
  EXPECT_EQ(tier->type_icon->sprite(), "icon_inform_townhall3");
  ui.Step(10);
  ui.Screenshot("battle_notice_tier", 1.0f);
  ui.Step(40);

  show.Noti(0, -1, "TEAM_MODE_TEAM_MEMBER_RUNAWAY", "Mate 2");
  show.Noti(0, -1, {}, "TEAM_MODE_TEAM_MEMBER_COMEBACK");
  ui.Step(3);
  const UIInform_Item* gone = Shown(e, StringManager::FormatUIString("TEAM_MODE_TEAM_MEMBER_RUNAWAY", {"Mate 2"}));
  const UIInform_Item* back = Shown(e, StringManager::FindUIString("TEAM_MODE_TEAM_MEMBER_COMEBACK"));
  ASSERT_NE(gone, nullptr);
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(gone->text->color(), inform.info_color_title);
  EXPECT_EQ(back->text->color(), inform.info_color_title);
  ui.Step(10);
  ui.Screenshot("battle_notice_teammate", 1.0f);
}

// While the capture runs the battle's status bar shows its recording
// indicator; once it stops and the overlay is gone the indicator goes. The
// capture began in the lobby, and the battle's engine alone steps.
TEST_F(BattleMessagesClientTest, TheBattleShowsTheRecordingIndicatorWhileTheCaptureRuns) {
  EnterLobby(10);
  OpenCaptureInLobby();
  auto match = StartBattle();
  const engine::GameObject* indicator = UIMatchStatus::instance()->image_recoding_state;
  ASSERT_NE(indicator, nullptr);
  ExpectIndicatorWhileRecording(*indicator, match->match().engine(), "battle_recording");
}

// The same on the replay screen.
TEST_F(BattleMessagesClientTest, AReplayShowsTheRecordingIndicatorWhileTheCaptureRuns) {
  EnterLobby(10);
  OpenCaptureInLobby();
  std::string error;
  std::shared_ptr<MatchLog> log =
      MatchLogFile::Load(std::filesystem::path(PROJECT_DATA_DIR) / "sample_server" / "replays" / "sample_1v1.log", error);
  ASSERT_NE(log, nullptr) << error;
  {
    ClientReplay watch(PROJECT_DATA_DIR, log);
    HeadlessReplay& r = watch.replay();
    ASSERT_TRUE(BattleView::Attach(r.engine(), *Field::instance()));
    const UIReplay& screen = *BattleScreen::Build(r.engine(), *Field::instance()).replay;
    const engine::GameObject& close = *screen.btn_close->gameObject();
    for (int i = 0; i < 300 && !(r.replay().start_game() && close.activeInHierarchy()); ++i) r.Step();
    ASSERT_TRUE(close.activeInHierarchy()) << "the replay screen is up";
    ASSERT_NE(screen.image_recoding_state, nullptr);
    ExpectIndicatorWhileRecording(*screen.image_recoding_state->gameObject(), r.engine(), "replay_recording");
    BattleHand::Install(nullptr);
  }
}

}  // namespace
}  // namespace clienttest
