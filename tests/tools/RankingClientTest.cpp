// The ranking screen as game_client reaches it: the side menu's ranking
// button on the castle page opens the ranks (the own league's list), answered by the
// sample server, and its close button goes back to the lobby.

#include <gtest/gtest.h>

#include "tools/LobbyFixture.h"
#include "tools/sample_server/answers/social/SampleRankings.h"
#include "ui/screens/lobby/UIMenu.h"
#include "ui/screens/lobby/UIMenuPage.h"
#include "ui/screens/lobby/UIMenu_Button.h"
#include "ui/screens/stats/ranking/UIRanking.h"

namespace clienttest {
namespace {

TEST_F(LobbyClientTest, TheSideMenusRankingButtonOpensThePlayerRanking) {
  EnterLobby(20);
  player.reset();
  Driver().Tap(Driver().Centre(*UIMenu::instance()->btns_menu_bottom[UIMenuPage::kCastle]->gameObject()));
  Frames(20);
  Driver().Tap("UISideMenu/RightBottom/Ranking/Body/Button");
  FramesUntil([&] { return Showing("ranking"); }, 100);
  ASSERT_TRUE(Showing("ranking"));
  Frames(40);
  EXPECT_EQ(UIRanking::instance()->current_page(), UIRanking::page_index_rank);
  EXPECT_GT(UIRanking::instance()->SeasonRemainTime(), SampleRankings::kSeasonRemainMs - 60'000);
  Driver().Screenshot("client_ranking");
  Driver().Tap("Ranking/Panel/Close");
  FramesUntil([&] { return !Showing("ranking"); }, 100);
  EXPECT_TRUE(Showing("lobby"));
}

}  // namespace
}  // namespace clienttest
