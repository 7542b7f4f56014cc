// The assembled client hands the hero edges a ranked match earned from the
// match result to their ceremony, and the lobby's screens reach the
// ceremony by name; a result carrying new edges plays the ceremony in the
// lobby once its OK is pressed, one confirmation per edge.

#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/ui/widgets/Button.h"
#include "tools/LobbyFixture.h"
#include "tools/ResultAnswers.h"
#include "userdata/match/BattleCardItem.h"
#include "ui/screens/collection/heroes/UIHeroWinComplete.h"
#include "ui/screens/lobby/LobbyHooks.h"
#include "ui/screens/match/result/UIMatchOver.h"
#include "userdata/UserDataManager.h"
#include "userdata/honor/HonorSystem.h"
#include "userdata/league/LeagueData.h"

namespace clienttest {
namespace {

using namespace result_answers;

class HeroEdgeCeremonyLinkTest : public LobbyClientTest {};

TEST_F(HeroEdgeCeremonyLinkTest, TheResultQueuesEdgesAndTheLobbyAsksAndStartsTheCeremony) {
  EnterLobby(30);
  ASSERT_NE(UIHeroWinComplete::instance(), nullptr);
  ASSERT_TRUE(UIMatchOver::hooks().queue_hero_edges);
  EXPECT_EQ(LobbyHooks::Ask("UIHeroWinComplete.is_product"), 0);
  UserHonorHeroEdge edge;
  edge.hero_ref_id = -1;
  edge.level = 3;
  edge.prev_level = 2;
  UIMatchOver::hooks().queue_hero_edges({edge, edge});
  EXPECT_EQ(UIHeroWinComplete::instance()->queued(), 2);
  EXPECT_EQ(LobbyHooks::Ask("UIHeroWinComplete.is_product"), 1) << "other lobby popups hold back";
}

// A ranked win whose second end answer brings two new edges (a hero's and a
// random hero's): OK back to the lobby, where each edge waits for its own
// confirmation and the popup closes after the last.
TEST_F(HeroEdgeCeremonyLinkTest, AResultCarryingNewEdgesPlaysTheirCeremonyInTheLobby) {
  EnterLobby(30);
  player.reset();
  UIMatchOver* result = UIMatchOver::instance();
  ASSERT_NE(result, nullptr);
  const UIMatchOver::Hooks saved = UIMatchOver::hooks();
  UIMatchOver::hooks().match_view = [] {
    UIMatchOver::MatchView view;
    view.client_id = kMe;
    view.match_type = 1;
    view.league_id = 8;
    view.hero = BattleCardItem(1001, 1, 0);
    return view;
  };
  const MatchEndSecondAckMember member = WithHeroEdges(
      Entry({{"point", MsgPackValue(1500)}}), R"({"c":["hero_ref_id","level","prev_level"],"r":[[1001,3,2],[-1,2,1]]})");
  // The win's points, which the match session syncs from the same answer:
  // the battle page presents them, and the ceremony follows.
  UserDataManager::instance().league()->cur_point += 100;
  result->ApplyEndResult(FirstAck(1, 0), false);
  result->StartShow(SecondAck({member}));
  UIHeroWinComplete& ceremony = *UIHeroWinComplete::instance();
  FramesUntil([&] { return result->wait_ok() && result->btn_ok->interactable(); }, 1200);
  EXPECT_EQ(ceremony.queued(), 2);
  Driver().Tap(*result->btn_ok->gameObject());
  FramesUntil([&] { return ceremony.gameObject()->activeSelf() && ceremony.tr_btn_confirm->activeSelf(); }, 1500);
  ASSERT_TRUE(ceremony.gameObject()->activeSelf()) << "the lobby starts the ceremony";
  Driver().Screenshot("client_hero_edge_ceremony");
  for (int edge = 0; edge < 2; ++edge) {
    SCOPED_TRACE(edge);
    ASSERT_TRUE(ceremony.tr_btn_confirm->activeSelf());
    Driver().Tap(*ceremony.tr_btn_confirm);
    if (edge == 0) {
      Frames(5);
      EXPECT_TRUE(ceremony.gameObject()->activeSelf()) << "the next edge follows";
      FramesUntil([&] { return ceremony.tr_btn_confirm->activeSelf(); }, 300);
    }
  }
  FramesUntil([&] { return !ceremony.gameObject()->activeSelf(); }, 120);
  EXPECT_FALSE(ceremony.is_product()) << "the queue is empty once the popup closes";
  UIMatchOver::hooks() = saved;
}

}  // namespace
}  // namespace clienttest
