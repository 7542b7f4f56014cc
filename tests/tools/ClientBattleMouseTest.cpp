// The client's own battle as game_client plays it in a window: the battle's
// engine takes the window's mouse through an event system of its own, so
// the hand's empty slot opens the unlock board, the menu opens and its
// surrender asks on the battle's own popup root, and the match's end line
// counts the person's plays. (A screen test's driver makes the event
// system itself; here the client must have made it.)

#include <gtest/gtest.h>

#include "app/headless/HeadlessMatch.h"
#include "engine/input/EventSystem.h"
#include "match/brain/MatchBrain.h"
#include "match/session/MatchManager.h"
#include "tools/LobbyFixture.h"
#include "tools/client/ClientMatch.h"
#include "ui/battle/BattleScreen.h"
#include "ui/battle/boards/UIUnlockBoard.h"
#include "ui/battle/carddeck/UICardDeck.h"
#include "ui/battle/carddeck/UICardDeck_Item.h"
#include "ui/battle/panels/UIBattleGameMenu.h"
#include "ui/framework/popup/UIPopup.h"
#include "ui/framework/popup/UIPopupRoot.h"
#include "ui/framework/popup/UIPopup_Button.h"

namespace clienttest {
namespace {

using Pointer = screen_test::ScreenDriver::Pointer;

TEST_F(LobbyClientTest, TheClientsBattleAnswersTheWindowsMouse) {
  EnterLobby(10);
  UIPopupRoot* lobby_popups = UIPopupRoot::instance();
  ClientMatch::Request request;
  request.started_match_type = 1;
  request.person_plays = true;
  {
    ClientMatch match(PROJECT_DATA_DIR, request);
    HeadlessMatch& m = match.match();
    ASSERT_NE(engine::EventSystem::current(), nullptr) << "the battle's engine takes the pointer";
    ASSERT_TRUE(match.BuildScreen());
    const BattleScreen& screen = match.screen();
    ASSERT_NE(UIPopupRoot::instance(), nullptr);
    EXPECT_EQ(&UIPopupRoot::instance()->engine(), &m.engine()) << "the battle asks on its own popup root";
    screen_test::ScreenDriver ui(m.engine(), HeadlessMatch::kStepSeconds);
    ui.set_pointer(Pointer::Mouse);
    ui.StepUntil([] { return MatchManager::instance()->start_game(); }, 300);

    // An empty deck slot opens the unlock board.
    UICardDeck_Item* empty = nullptr;
    for (int i = 0; i < UICardDeck::kDeckSlotCount && empty == nullptr; ++i) {
      UICardDeck_Item* item = screen.hand->items[static_cast<size_t>(i)];
      if (item != nullptr && item->gameObject()->activeInHierarchy() && item->empty()) empty = item;
    }
    ASSERT_NE(empty, nullptr);
    ui.Tap(*empty->gameObject());
    ui.Step(3);
    EXPECT_TRUE(screen.unlock_board->gameObject()->activeSelf()) << "the unlock board opens";
    screen.unlock_board->Hide();

    // The menu opens; its surrender asks, and the answer ends the match.
    ui.Tap(*screen.menu->btn_open);
    ASSERT_TRUE(screen.menu->shown());
    ui.Tap(*screen.menu->btn_surrender);
    ui.Step(5);
    UIPopup* popup = screen.menu->popup_surrender();
    ASSERT_NE(popup, nullptr);
    ASSERT_FALSE(popup->button_list.empty());
    ui.Tap(*popup->button_list[0]->gameObject());
    ui.StepUntil([&] { return m.finished(); }, 300);
    const std::string line = match.EndLine();
    EXPECT_EQ(line.rfind("battle: end: Defeat", 0), 0u) << line;
    EXPECT_NE(line.find("plays: 0 unlocks"), std::string::npos) << line;
  }
  EXPECT_EQ(UIPopupRoot::instance(), lobby_popups) << "the lobby's popups come back";
}

}  // namespace
}  // namespace clienttest
