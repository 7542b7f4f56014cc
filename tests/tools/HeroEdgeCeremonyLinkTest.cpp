// The assembled client hands the hero edges a ranked match earned from the
// match result to their ceremony, and the lobby's screens reach the
// ceremony by name.

#include <gtest/gtest.h>

#include "tools/LobbyFixture.h"
#include "ui/screens/collection/heroes/UIHeroWinComplete.h"
#include "ui/screens/lobby/LobbyHooks.h"
#include "ui/screens/match/result/UIMatchOver.h"
#include "userdata/honor/HonorSystem.h"

namespace clienttest {
namespace {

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

}  // namespace
}  // namespace clienttest
