// The headless player with seasons that end seconds after the login: it
// waits in the lobby for both season-end presentations, taps them through
// and only then presses the battle button.

#include "tools/ClientFixture.h"
#include "ui/screens/stats/season/UISeasonEnd.h"
#include "ui/screens/stats/season/UISeasonEndChallenge.h"

namespace clienttest {
namespace {

TEST_F(ClientTest, TheHeadlessPlayerWatchesBothSeasonEndsBeforeItsBattle) {
  server->answers().SetSeasonEnd(true);
  Start();
  FramesUntil([&] { return Showing("lobby"); }, 900);
  player = std::make_unique<ClientPlayer>(session->engine(), true);
  bool league = false, challenge = false;
  int battles_before_both = 0;
  const auto both_closed = [&] {
    league = league || Showing("season_end");
    challenge = challenge || Showing("season_end_challenge");
    if (!(league && challenge)) battles_before_both = player->battles();
    const UISeasonEnd* end = UISeasonEnd::instance();
    const UISeasonEndChallenge* end_challenge = UISeasonEndChallenge::instance();
    return league && challenge && !end->gameObject()->activeSelf() && !end_challenge->gameObject()->activeSelf();
  };
  // The seasons are timed by the clock: frames are paced to it.
  FramesUntil(both_closed, 4000, true);
  EXPECT_TRUE(league);
  EXPECT_TRUE(challenge);
  EXPECT_EQ(battles_before_both, 0) << "the battle waits for the presentations";
  EXPECT_FALSE(UISeasonEnd::instance()->is_product);
  FramesUntil([&] { return player->battles() > 0; }, 600);
}

}  // namespace
}  // namespace clienttest
