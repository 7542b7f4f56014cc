// A lost session or a maintenance break met in the middle of a battle or a
// replay, in the client as game_client assembles it: the popup's confirm
// clears the match, puts its screens away and leaves the start-up screen
// alone on the client, which then signs in again.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/MainControl.h"
#include "app/headless/HeadlessMatch.h"
#include "app/headless/HeadlessReplay.h"
#include "field/Field.h"
#include "field/ShownField.h"
#include "match/log/MatchLog.h"
#include "match/session/MatchManager.h"
#include "replay/MatchLogFile.h"
#include "replay/MatchManager_Replay.h"
#include "tools/LobbyFixture.h"
#include "tools/client/ClientMatch.h"
#include "tools/client/ClientReplay.h"
#include "tools/client/ClientScreens.h"
#include "ui/battle/BattleHand.h"
#include "ui/battle/BattleScreen.h"
#include "ui/battle/UIBattle.h"
#include "ui/battle/replay/UIReplay.h"
#include "ui/battle/status/UIMatchStatus.h"
#include "ui/battle/views/BattleView.h"
#include "ui/framework/popup/UIPopup.h"
#include "ui/framework/popup/UIPopup_Button.h"
#include "ui/screens/lobby/UIMenu.h"

namespace clienttest {
namespace {

class ReturnToStartupClientTest : public LobbyClientTest {
 protected:
  // In the lobby: started, or back in it after a return.
  void EnterLobbyOnce() {
    if (session == nullptr) return EnterLobby(10);
    FramesUntil([&] { return Showing("lobby") && UIMenu::instance()->CurrentSelectedMenu() == 3; }, 900);
    Frames(10);
  }
  // The root's popup of the break, confirmed by a tap on `engine`'s screen.
  void BreakAndConfirm(engine::Engine& engine, bool maintenance) {
    MainControl* root = MainControl::client_root();
    ASSERT_NE(root, nullptr);
    if (maintenance) {
      root->ProcessMaintenanceBreak();
    } else {
      root->ProcessClientSessionInvalid();
    }
    screen_test::ScreenDriver ui(engine, HeadlessMatch::kStepSeconds);
    ui.Step(40);
    UIPopup* popup = TopPopup();
    ASSERT_NE(popup, nullptr) << "the break's popup over the battle";
    EXPECT_EQ(&popup->engine(), &engine);
    ASSERT_FALSE(popup->button_list.empty());
    ui.Tap(*popup->button_list[0]->gameObject());
    ui.Step(2);
    EXPECT_FALSE(root->popup_session_invalid());
    EXPECT_FALSE(root->popup_maintenance_break());
  }
  // Back on the client: the start-up screen, and nothing of the lobby.
  void ExpectStartupAlone() {
    Frames(2);
    const std::vector<std::string> shown = ClientScreens::Shown();
    EXPECT_EQ(shown, std::vector<std::string>{"startup"});
    EXPECT_TRUE(ShownField::is_castle()) << "the field's touches go to the castle";
    // The start-up runs again to the lobby.
    FramesUntil([&] { return Showing("lobby"); }, 900);
  }
};

TEST_F(ReturnToStartupClientTest, ABreakInABattleClearsTheMatchAndLeavesTheStartupAlone) {
  for (const bool maintenance : {false, true}) {
    SCOPED_TRACE(maintenance ? "maintenance" : "session");
    EnterLobbyOnce();
    ShownField::set_is_castle(false);
    {
      ClientMatch::Request request;
      request.started_match_type = 1;
      request.person_plays = true;
      ClientMatch match(PROJECT_DATA_DIR, request);
      ASSERT_TRUE(match.BuildScreen());
      engine::Engine& e = match.match().engine();
      screen_test::ScreenDriver ui(e, HeadlessMatch::kStepSeconds);
      ui.StepUntil([] { return MatchManager::instance()->start_game(); }, 300);
      ui.Step(20);
      BreakAndConfirm(e, maintenance);
      EXPECT_EQ(MatchManager::instance()->player(), nullptr) << "the match is cleared";
      EXPECT_FALSE(MatchManager::instance()->start_game());
      EXPECT_FALSE(Field::instance()->gameObject()->activeSelf());
      EXPECT_FALSE(UIBattle::instance()->gameObject()->activeSelf());
      EXPECT_FALSE(UIMatchStatus::instance()->gameObject()->activeSelf());
    }
    ExpectStartupAlone();
  }
}

TEST_F(ReturnToStartupClientTest, ABreakInAReplayPutsTheReplayAwayAndLeavesTheStartupAlone) {
  EnterLobbyOnce();
  std::string error;
  std::shared_ptr<MatchLog> log =
      MatchLogFile::Load(std::filesystem::path(PROJECT_DATA_DIR) / "sample_server" / "replays" / "sample_1v1.log", error);
  ASSERT_NE(log, nullptr) << error;
  {
    ClientReplay watch(PROJECT_DATA_DIR, log);
    HeadlessReplay& r = watch.replay();
    ASSERT_TRUE(BattleView::Attach(r.engine(), *Field::instance()));
    const UIReplay& screen = *BattleScreen::Build(r.engine(), *Field::instance()).replay;
    for (int i = 0; i < 300 && !r.replay().start_game(); ++i) r.Step();
    ASSERT_TRUE(r.replay().start_game());
    BreakAndConfirm(r.engine(), false);
    EXPECT_FALSE(screen.gameObject()->activeSelf()) << "the replay screen is put away";
    EXPECT_FALSE(Field::instance()->gameObject()->activeSelf());
    BattleHand::Install(nullptr);
  }
  ExpectStartupAlone();
}

}  // namespace
}  // namespace clienttest
