// The seasonal switch as the client assembles it: after the login the
// remote configuration's Christmas flag (the sample server's --xmas) dresses
// the lobby castle in the Christmas set, its snow falling; without the flag
// the normal set stands.

#include <gtest/gtest.h>

#include "tools/LobbyFixture.h"
#include "engine/ui/graphics/Image.h"
#include "ui/screens/collection/seasonal/SeasonalSamples.h"
#include "ui/screens/collection/seasonal/Switch_ImageData.h"

namespace clienttest {
namespace {

class SeasonalSwitchClientTest : public LobbyClientTest, public ::testing::WithParamInterface<bool> {};

TEST_P(SeasonalSwitchClientTest, TheConfigurationsFlagPicksTheLobbysSet) {
  const bool xmas = GetParam();
  SampleShowcase showcase;
  showcase.xmas = xmas;
  server->answers().SetShowcase(showcase);
  EnterLobby(10);
  ASSERT_NE(Switch_ImageData::instance(), nullptr);
  const engine::GameObject& castle = Driver().Get("Castle");
  EXPECT_EQ(castle.GetComponent<engine::Image>()->sprite(),
            xmas ? SeasonalSamples::kCastleXmasSprite : SeasonalSamples::kCastleSprite);
  EXPECT_EQ(Driver().Get("Castle/XmasSnow").activeSelf(), xmas);
  if (xmas) Driver().Screenshot("client_lobby_xmas");
}

INSTANTIATE_TEST_SUITE_P(Flag, SeasonalSwitchClientTest, ::testing::Bool());

}  // namespace
}  // namespace clienttest
