// The tutorial in the assembled client on the sample server: a new player's
// lobby starts the director, the castle's backdrop sends the player into
// the tutorial's battle, and a returning player sees no tutorial at all.
#include <string>

#include "engine/scene/GameObject.h"
#include "match/online/MatchStarter.h"
#include "net/http/MessageID.h"
#include "tools/LobbyFixture.h"
#include "tools/client/ClientRunner.h"
#include "ui/screens/lobby/LobbyHooks.h"
#include "ui/screens/tutorial/UITargetLock.h"
#include "ui/screens/tutorial/UITutorial_TEST.h"

namespace clienttest {
namespace {

bool TutorialRemains() { return LobbyHooks::Ask("UITutorial_TEST.IsRemainTutorialStep") != 0; }

TEST_F(LobbyClientTest, ANewPlayerIsLedIntoTheTutorialsBattle) {
  server->answers().SetNewPlayer(true);
  Start();
  FramesUntil([] { return UITutorial_TEST::instance() != nullptr && TutorialRemains(); }, 1500);
  ASSERT_TRUE(TutorialRemains());
  // The castle's backdrop sends a player at the start into the stage-3 battle.
  FramesUntil([] { return UITutorial_TEST::instance()->GetStageIndex() == 3; }, 1500);
  EXPECT_EQ(UITutorial_TEST::instance()->GetTutorialBattleIndex(), 2);
  const MatchStarter* starter = MatchStarter::instance();
  ASSERT_NE(starter, nullptr);
  EXPECT_EQ(starter->match_type(), 3);
  screen_test::ScreenDriver(session->engine()).Screenshot("tutorial_client_new_player");
}

// The client as game_client runs it: the castle's start goes through the
// client's own offline start (the sample server names no match server), so
// the tutorial battle is requested, played and its result shown.
TEST_F(LobbyClientTest, ANewPlayersTutorialBattleStartsAndPlaysInTheClient) {
  server->answers().SetNewPlayer(true);
  ClientOptions options;
  options.data_folder = PROJECT_DATA_DIR;
  options.server = server->BaseUrl();
  options.ca_file = ca_.string();
  options.profile = dir_ / "device";
  options.play = true;
  options.max_frames = 1300;
  testing::internal::CaptureStdout();
  RunClient(options);
  const std::string out = testing::internal::GetCapturedStdout();
  EXPECT_NE(out.find("battle: tutorial battle 2\n"), std::string::npos) << out;
  EXPECT_NE(out.find("battle: Victory\n"), std::string::npos) << out;
  EXPECT_NE(out.find("screen: result"), std::string::npos) << out;
  const std::shared_ptr<MsgPackMessage> request = LastRequest(MessageID::Match_Request);
  ASSERT_NE(request, nullptr);
  EXPECT_EQ(request->getLong("match_type"), 3);
}

TEST_F(LobbyClientTest, AReturningPlayerSeesNoTutorial) {
  EnterLobby(30);
  EXPECT_FALSE(TutorialRemains());
  EXPECT_FALSE(UITutorial_TEST::instance()->gameObject()->activeSelf());
  EXPECT_TRUE(UITargetLock::RectangleContainsScreenPoint({10, 10}));
}

}  // namespace
}  // namespace clienttest
