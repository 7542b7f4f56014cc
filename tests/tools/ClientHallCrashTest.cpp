// The end of a lost battle in the client, as the result's first phase
// begins it: the result's own zoom (its hook as the client assembles it)
// frames the player's fallen hall, whose crash runs with the drawing slowed
// to a fifth for a second of real time; the match plays no frame meanwhile,
// the hall leaves and the speed comes back.

#include <gtest/gtest.h>

#include <algorithm>

#include "app/headless/HeadlessMatch.h"
#include "engine/Engine.h"
#include "engine/time/Time.h"
#include "field/Field.h"
#include "match/brain/MatchBrain.h"
#include "match/session/MatchManager.h"
#include "support/ScreenDriver.h"
#include "tools/LobbyFixture.h"
#include "tools/client/ClientMatch.h"

namespace clienttest {
namespace {

TEST_F(LobbyClientTest, ALostBattlesHallCrashesSlowedBeforeTheResult) {
  EnterLobby(10);
  ClientMatch::Request request;
  request.started_match_type = 1;
  request.person_plays = true;
  ClientMatch match(PROJECT_DATA_DIR, request);
  HeadlessMatch& m = match.match();
  ASSERT_TRUE(match.BuildScreen());
  screen_test::ScreenDriver ui(m.engine(), HeadlessMatch::kStepSeconds);
  ui.StepUntil([] { return MatchManager::instance()->start_game(); }, 300);
  EXPECT_FALSE(match.StartHallCrash()) << "nothing before the end";
  m.player().TrySurrenderMatch();
  ui.StepUntil([&] { return m.finished(); }, 300);
  ASSERT_TRUE(m.finished());
  BaseActor* hall = MatchManager::instance()->getTeamMainTownHall(m.player().team_type());
  ASSERT_NE(hall, nullptr);
  const int32_t frame = m.frame();
  ASSERT_TRUE(match.StartHallCrash());
  float slowest = 1.0f;
  int steps = 0;
  while (match.HallCrashPlaying() && steps < 100) {
    slowest = std::min(slowest, m.engine().time().timeScale());
    ui.Step();
    if (++steps == 8) ui.Screenshot("client_battle_hall_crash_slowed");
  }
  EXPECT_FLOAT_EQ(slowest, 0.2f);
  EXPECT_FALSE(match.HallCrashPlaying());
  EXPECT_FLOAT_EQ(m.engine().time().timeScale(), 1.0f);
  const auto& halls = Field::instance()->GetActorList(m.player().team_type());
  EXPECT_EQ(std::find(halls.begin(), halls.end(), hall), halls.end()) << "the hall left the field";
  EXPECT_EQ(m.frame(), frame);
}

}  // namespace
}  // namespace clienttest
