// The rank-up as game_client reaches it: a rookie at the first regular
// league's cut-line taps the battle page's league badge, the move-up popup
// explains and offers, yes moves the player up on the sample server, and
// the new league's presentation plays over the lobby and closes on a tap.

#include <gtest/gtest.h>

#include "engine/animation/PlayableDirector.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/widgets/Button.h"
#include "net/http/MessageID.h"
#include "tools/LobbyFixture.h"
#include "tools/sample_server/answers/social/SampleRankings.h"
#include "ui/framework/popup/PartLink.h"
#include "ui/screens/lobby/battle/MainBattle_UserInfo.h"
#include "ui/screens/lobby/battle/UIMainBattle.h"
#include "ui/screens/stats/rankup/UIPopupRankUp.h"
#include "ui/screens/stats/rankup/UIRankUp.h"
#include "userdata/UserDataManager.h"
#include "userdata/league/LeagueData.h"

namespace clienttest {
namespace {

TEST_F(LobbyClientTest, ARookieMovesUpFromTheBattlePageAndSeesTheNewLeaguePresented) {
  server->answers().SetRookiePlayer(true);
  EnterLobby(20);
  player.reset();
  engine::GameObject* info = UIMainBattle::instance()->mainbattle_userinfo->gameObject();
  engine::GameObject* badge = PartLink::FindByName(*info, "League");
  ASSERT_NE(badge, nullptr);
  Driver().Tap(Driver().Centre(*badge));
  Frames(10);
  UIPopupRankUp* popup = UIPopupRankUp::instance();
  ASSERT_NE(popup, nullptr);
  ASSERT_TRUE(popup->gameObject()->activeSelf()) << "the badge offers the move up";
  EXPECT_FALSE(popup->tr_pivot_btns->activeSelf()) << "explained first";
  Driver().Tap(Driver().Centre(*popup->btn_screen->gameObject()) + Vector2f{0, 400});
  Frames(10);
  ASSERT_TRUE(popup->tr_pivot_btns->activeSelf());
  Driver().Tap("PopupRankUp/Body/Buttons/Yes");
  FramesUntil([&] { return Requests(MessageID::LeagueGroup_Up) == 1; }, 200, true);
  UIRankUp* rankup = UIRankUp::instance();
  FramesUntil([&] { return rankup->gameObject()->activeSelf(); }, 300, true);
  EXPECT_EQ(UserDataManager::instance().league()->cur_league_ref_id, SampleRankings::kMoveUpLeague);
  FramesUntil([&] { return rankup->btn_screen->interactable(); }, 600);
  Driver().Screenshot("client_rankup");
  Driver().Tap(Driver().Centre(*rankup->btn_screen->gameObject()));
  FramesUntil([&] { return !rankup->gameObject()->activeSelf(); }, 100);
  EXPECT_FALSE(rankup->rankup_product());
  EXPECT_TRUE(Showing("lobby"));
}

}  // namespace
}  // namespace clienttest
