// The assembled client on the sample server: the game-modes page's replays
// entry opens the stored-replays browser with the recommended matches of the sample server,
// and closing it leaves the lobby; Play on a row fetches the server's
// stored log, which replays to its end.

#include <gtest/gtest.h>

#include <array>
#include <memory>

#include "app/headless/HeadlessReplay.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/LoopScrollRect.h"
#include "net/http/MessageID.h"
#include "replay/MatchManager_Replay.h"
#include "tools/client/ClientReplay.h"
#include "ui/screens/replay/ReplayBrowserHooks.h"
#include "ui/screens/replay/UIBestReplay_Item.h"
#include "userdata/battlelog/UserMatchLog4.h"
#include "tools/LobbyFixture.h"
#include "tools/sample_server/answers/matches/SampleReplays.h"
#include "ui/screens/lobby/UIMenu.h"
#include "ui/screens/lobby/UIMenu_Button.h"
#include "ui/screens/replay/UIBestReplay.h"
#include "ui/screens/history/UIBattleLog.h"
#include "ui/screens/quests/QuestHooks.h"

namespace clienttest {
namespace {

class LobbyReplayBrowserTest : public LobbyClientTest {
 protected:
  // The game-modes tab, then its replays entry.
  void OpenBrowser() {
    Driver().Tap(Driver().Centre(*UIMenu::instance()->btns_menu_bottom[4]->gameObject()));
    FramesUntil([&] { return Driver().IsActive("UIGameMode/Replays"); }, 200);
    Driver().Tap(Driver().Get("UIGameMode/Replays"));
  }
  // Every row's Play, each scrolled into the view, replays the stored log
  // the server sends to its end, and the lobby's browser is back after each.
  void PlayEveryRow() {
    OpenBrowser();
    UIBestReplay* browser = UIBestReplay::instance();
    FramesUntil([&] { return browser->gameObject()->activeSelf() && !browser->list_match_log().empty(); }, 300);
    const engine::GameObject& view = *browser->loop_scroll_rect->gameObject();
    // The row of entry i, scrolled into the view as a person would.
    const auto row_of = [&](size_t i) -> UIBestReplay_Item* {
      for (int drag = 0; drag < 10; ++drag) {
        for (UIBestReplay_Item* item : browser->gameObject()->GetComponentsInChildren<UIBestReplay_Item>(false)) {
          if (item->entry() != browser->list_match_log()[i]) continue;
          const std::array<Vector3f, 4> c = view.GetComponent<engine::RectTransform>()->GetWorldCorners();
          const Vector2f at = Driver().Centre(*item->btn_play->gameObject());
          if (at.y > c[0].y && at.y < c[2].y) return item;
        }
        const Vector2f centre = Driver().Centre(view);
        Driver().Drag(centre, centre + Vector2f{0, 150}, 10, 20);
        Frames(10);
      }
      return nullptr;
    };
    const size_t rows = browser->list_match_log().size();
    size_t played = 0;
    for (size_t i = 0; i < rows; ++i) {
      UIBestReplay_Item* row = row_of(i);
      ASSERT_NE(row, nullptr) << "row " << i << " scrolls into the view";
      SCOPED_TRACE("row " + std::to_string(i));
      // A match the server keeps no replay of shows its Play greyed.
      if (!row->btn_play->interactable()) {
        EXPECT_FALSE(row->entry()->canReplay());
        continue;
      }
      ++played;
      std::shared_ptr<UserMatchLog4> chosen;
      ReplayBrowserHooks::Get().start_replay = [&](const std::shared_ptr<UserMatchLog4>& e) { chosen = e; };
      Driver().Tap(*row->btn_play->gameObject());
      FramesUntil([&] { return chosen != nullptr; }, 300);
      ReplayBrowserHooks::Get().start_replay = nullptr;
      ASSERT_NE(chosen, nullptr);
      ASSERT_NE(chosen->getMatchLog(), nullptr) << "the server sent a stored log";
      {
        ClientReplay watch(PROJECT_DATA_DIR, chosen->getMatchLog());
        watch.replay().Run([](const HeadlessReplay&) {});
        EXPECT_TRUE(watch.replay().replay().replay_finished());
      }
      Frames(3);
      EXPECT_TRUE(Showing("best_replay")) << "the lobby's browser is back";
    }
    EXPECT_GT(played, rows / 2);
  }
};

TEST_F(LobbyReplayBrowserTest, TheGameModesTabOpensTheReplaysBrowserWithTheServersMatches) {
  EnterLobby(10);
  OpenBrowser();
  UIBestReplay* browser = UIBestReplay::instance();
  ASSERT_NE(browser, nullptr);
  FramesUntil([&] { return browser->gameObject()->activeSelf() && !browser->list_match_log().empty(); }, 300);
  EXPECT_EQ(browser->list_match_log().size(), static_cast<size_t>(SampleReplays::kRecommended));
  EXPECT_TRUE(Showing("best_replay"));
  browser->OnBtnClose();
  Frames(3);
  EXPECT_FALSE(browser->gameObject()->activeSelf());
}

TEST_F(LobbyReplayBrowserTest, PlayOnEveryRowReplaysTheStoredLogTheServerSends) {
  EnterLobby(10);
  PlayEveryRow();
}

TEST_F(LobbyReplayBrowserTest, PlayOnEveryRowReplaysWithTheHeroesStoriesToo) {
  server->answers().SetStorySamples(true);
  EnterLobby(10);
  PlayEveryRow();
}

// The quests' shortcut to the top replays opens the player's battle log and,
// once its list has loaded, turns to its top-replays tab.
TEST_F(LobbyReplayBrowserTest, TheQuestsShortcutOpensTheBattleLogOnItsTopReplaysOnceLoaded) {
  EnterLobby(10);
  QuestHooks::Get().open_best_replay();
  UIBattleLog* log = UIBattleLog::instance();
  FramesUntil([&] { return log->current_index() == 1; }, 300);
  EXPECT_EQ(log->current_index(), 1);
  EXPECT_TRUE(log->gameObject()->activeInHierarchy());
  EXPECT_FALSE(log->img_loading->activeSelf());
  FramesUntil([&] { return Showing("best_replay"); }, 300);
  EXPECT_TRUE(Showing("best_replay"));
}

}  // namespace
}  // namespace clienttest
