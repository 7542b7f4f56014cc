// The tower slot by taps in the client: with the sample server's six-slot
// hands (its --tower-slot), the person's deck, which holds no seer, leaves
// the slot after the deck slots empty; a tap on it opens the tower board
// with the deck's buildings, and one of them lands in the slot. The data's
// eight-slot hands show no such slot.

#include <gtest/gtest.h>

#include <memory>

#include "app/headless/HeadlessMatch.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/widgets/Button.h"
#include "foundation/maths/IntFloat.h"
#include "match/brain/MatchBrain.h"
#include "match/cards/MatchCard.h"
#include "match/session/MatchManager.h"
#include "support/ScreenDriver.h"
#include "tools/LobbyFixture.h"
#include "tools/client/ClientMatch.h"
#include "ui/battle/BattleScreen.h"
#include "ui/battle/boards/UIUnlockBoard.h"
#include "ui/battle/boards/UIUnlockBoardTower.h"
#include "ui/battle/carddeck/UICardDeck.h"
#include "ui/battle/carddeck/UICardDeck_Item.h"

namespace clienttest {
namespace {

class ClientTowerSlotTest : public LobbyClientTest {
 protected:
  // The person's battle against the computer, started.
  void StartBattle(int32_t hand_slots) {
    server->answers().SetHandDeckSlots(hand_slots);
    EnterLobby(10);
    ClientMatch::Request request;
    request.started_match_type = 1;
    request.person_plays = true;
    match_ = std::make_unique<ClientMatch>(PROJECT_DATA_DIR, request);
    ASSERT_TRUE(match_->BuildScreen());
    ui_ = std::make_unique<screen_test::ScreenDriver>(match_->match().engine(), HeadlessMatch::kStepSeconds);
    ui_->StepUntil([] { return MatchManager::instance()->start_game(); }, 300);
    ui_->Step(5);
  }
  void TearDown() override {
    ui_.reset();
    match_.reset();
    LobbyClientTest::TearDown();
  }
  std::unique_ptr<ClientMatch> match_;
  std::unique_ptr<screen_test::ScreenDriver> ui_;
};

TEST_F(ClientTowerSlotTest, ASixSlotHandsEmptyDefaultSlotOpensTheTowerBoardByTaps) {
  StartBattle(6);
  if (HasFatalFailure()) return;
  const BattleScreen& screen = match_->screen();
  UICardDeck_Item& slot = *screen.hand->default_spell_item();
  ASSERT_TRUE(slot.gameObject()->activeInHierarchy());
  ASSERT_TRUE(screen.hand->IsTowerSlot(&slot));
  ui_->Tap(*slot.gameObject());
  ui_->Step(3);
  EXPECT_FALSE(screen.unlock_board->shown());
  ASSERT_TRUE(screen.tower_board->shown());
  EXPECT_EQ(screen.tower_board->target_slot(), 6);
  ui_->Screenshot("client_battle_tower_board_by_taps");
  // The deck's tower (10) from the board lands in the slot.
  UIUnlockBoardTower::CardItem* tower = screen.tower_board->FindItemSlot(10);
  ASSERT_NE(tower, nullptr);
  ui_->Tap(*tower->root);
  ASSERT_EQ(screen.tower_board->cur_selected(), tower);
  MatchBrain& me = match_->match().player();
  me.AddMana(IntFloat(100), 0);
  ui_->Tap(*screen.tower_board->select_frame.btn_unlock->gameObject());
  ASSERT_TRUE(ui_->StepUntil([&] { return !slot.empty(); }, 100));
  EXPECT_EQ(slot.slot.card->ref_id(), 10);
}

TEST_F(ClientTowerSlotTest, TheDatasEightSlotHandHasNoTowerSlot) {
  StartBattle(0);
  if (HasFatalFailure()) return;
  EXPECT_FALSE(match_->screen().hand->default_spell_item()->gameObject()->activeInHierarchy());
}

}  // namespace
}  // namespace clienttest
