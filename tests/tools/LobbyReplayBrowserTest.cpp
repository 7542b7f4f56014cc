// The assembled client on the sample server: the game-modes tab opens the
// stored-replays browser with the recommended matches of the sample server,
// and closing it leaves the lobby.

#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "tools/LobbyFixture.h"
#include "tools/sample_server/SampleReplays.h"
#include "ui/screens/lobby/UIMenu.h"
#include "ui/screens/lobby/UIMenu_Button.h"
#include "ui/screens/replay/UIBestReplay.h"

namespace clienttest {
namespace {

class LobbyReplayBrowserTest : public LobbyClientTest {};

TEST_F(LobbyReplayBrowserTest, TheGameModesTabOpensTheReplaysBrowserWithTheServersMatches) {
  EnterLobby(10);
  engine::GameObject* tab = UIMenu::instance()->btns_menu_bottom[4]->gameObject();
  Driver().Tap(Driver().Centre(*tab));
  UIBestReplay* browser = UIBestReplay::instance();
  ASSERT_NE(browser, nullptr);
  FramesUntil([&] { return browser->gameObject()->activeSelf() && !browser->list_match_log().empty(); }, 300);
  EXPECT_EQ(browser->list_match_log().size(), static_cast<size_t>(SampleReplays::kRecommended));
  EXPECT_TRUE(Showing("best_replay"));
  browser->OnBtnClose();
  Frames(3);
  EXPECT_FALSE(browser->gameObject()->activeSelf());
}

}  // namespace
}  // namespace clienttest
