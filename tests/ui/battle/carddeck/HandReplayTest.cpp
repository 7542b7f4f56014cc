// The hand changes a match only through the player's input events: a
// match whose hand drew random spells replays to the same state every
// frame whether or not a hand is shown over the replay.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "app/headless/HeadlessReplay.h"
#include "app/headless/ReplayStateHash.h"
#include "engine/log/Log.h"
#include "match/log/MatchLogRecorder.h"
#include "replay/MatchManager_Replay.h"
#include "refdata/actors/RefActor.h"
#include "refdata/constants/ConstCodes.h"
#include "ui/battle/boards/UIUnlockBoard.h"
#include "ui/battle/carddeck/UICardDeck.h"
#include "ui/battle/carddeck/UICardDeck_Item.h"
#include "ui/battle/screen/BattleFixture.h"

namespace battle_test {
namespace {

constexpr int32_t kFrames = 400;

MatchScript RandomSpellScript() {
  MatchScript s = SampleScript();
  s.player.cards[3] = Const::ActorID_Spell_Random;
  s.events.push_back({30, MatchScriptEvent::Kind::Slot, Const::ActorID_Spell_Random, 3, 0, 0, 0});
  return s;
}

// The battle screen built over a running match or replay, as the host builds it.
BattleScreen ShowHand(engine::Engine& engine) {
  engine.screen() = engine::Screen{1080, 1920};
  EXPECT_TRUE(BattleView::Attach(engine, *Field::instance()));
  BattleScreen screen = BattleScreen::Build(engine, *Field::instance());
  BattleHand::Install(screen.hand);
  return screen;
}

class HandReplayTest : public ::testing::Test {
 protected:
  void SetUp() override { BattleViews::InstallForHeadlessRuns(); }
  void TearDown() override {
    BattleHand::Install(nullptr);
    MatchLogRecorder::Uninstall();
  }

  // The live match with its hand; the spells the hand drew.
  std::shared_ptr<MatchLog> PlayLive(std::vector<int32_t>& drawn) {
    MatchLogRecorder* recorder = MatchLogRecorder::Install();
    HeadlessMatchOptions o;
    o.data_folder = PROJECT_DATA_DIR;
    o.bot_difficulty = 0;
    o.max_frames = kFrames;
    HeadlessMatch m(o, RandomSpellScript());
    BattleScreen screen = ShowHand(m.engine());
    m.Run([&](const HeadlessMatch&) {
      const int32_t id = screen.hand->items[3]->prev_random_spell_id();
      if (id != 0 && (drawn.empty() || drawn.back() != id)) drawn.push_back(id);
      // A cast of the random spell now and then draws the next one.
      if (m.frame() % 100 == 0 && id != 0) screen.hand->OnDropUseCardItem(3);
    });
    std::shared_ptr<MatchLog> log = recorder->match_log_shared();
    if (log->elapsed_frame == 0) log->elapsed_frame = m.frame();
    MatchLogRecorder::Uninstall();
    BattleHand::Install(nullptr);
    return log;
  }

  std::vector<uint64_t> Replay(const std::shared_ptr<MatchLog>& log, bool with_hand, int32_t& random_card_id,
                               bool press_unlock = false) {
    HeadlessReplayOptions o;
    o.data_folder = PROJECT_DATA_DIR;
    HeadlessReplay r(o, log);
    BattleScreen screen;
    if (with_hand) screen = ShowHand(r.engine());
    std::vector<uint64_t> hashes;
    r.Run([&](const HeadlessReplay& h) {
      // The board asked to open on every empty slot and to unlock whatever it lists.
      if (press_unlock && screen.unlock_board != nullptr) PressUnlock(*screen.unlock_board);
      hashes.push_back(ReplayStateHash(h.replay()));
    });
    const MatchCard* card = r.replay().player()->card_deck()->card(3);
    random_card_id = card != nullptr && card->ref_card() != nullptr ? card->ref_card()->id : 0;
    BattleHand::Install(nullptr);
    return hashes;
  }

  static void PressUnlock(UIUnlockBoard& board) {
    for (int32_t slot = 0; slot < MatchCardDeck::kSlotCount; ++slot) board.Show(slot);
    for (size_t i = 0; i < board.entries().size(); ++i) {
      board.OnClickCardItem(&board.item(i));
      board.OnClickUnlock();
    }
  }

  engine::LogCapture quiet_;
};

TEST_F(HandReplayTest, AReplayWithTheHandShownMatchesOneWithout) {
  std::vector<int32_t> drawn;
  std::shared_ptr<MatchLog> log = PlayLive(drawn);
  ASSERT_GE(drawn.size(), 2u);  // drawn at its arrival and after casts
  int32_t bare_card = 0;
  int32_t shown_card = 0;
  const std::vector<uint64_t> bare = Replay(log, false, bare_card);
  const std::vector<uint64_t> shown = Replay(log, true, shown_card);
  ASSERT_FALSE(bare.empty());
  EXPECT_EQ(bare, shown);
  // The card took the last spell the live hand drew, through the log alone.
  EXPECT_EQ(bare_card, drawn.back());
  EXPECT_EQ(shown_card, drawn.back());
}

TEST_F(HandReplayTest, TheStartAnimationOverAReplayTellsTheMatchNothing) {
  std::vector<int32_t> drawn;
  std::shared_ptr<MatchLog> log = PlayLive(drawn);
  HeadlessReplayOptions o;
  o.data_folder = PROJECT_DATA_DIR;
  HeadlessReplay r(o, log);
  BattleScreen screen = ShowHand(r.engine());
  int sent = 0;
  screen.hand->send_match_ready = [&] { ++sent; };
  screen.hand->PlayUIAnimation(1);
  r.Run([](const HeadlessReplay&) {});
  EXPECT_EQ(sent, 0);
  BattleHand::Install(nullptr);
}

TEST_F(HandReplayTest, TheUnlockBoardOverAReplayAddsNothing) {
  std::vector<int32_t> drawn;
  std::shared_ptr<MatchLog> log = PlayLive(drawn);
  int32_t bare_card = 0;
  int32_t pressed_card = 0;
  const std::vector<uint64_t> bare = Replay(log, false, bare_card);
  const std::vector<uint64_t> pressed = Replay(log, true, pressed_card, true);
  ASSERT_FALSE(bare.empty());
  EXPECT_EQ(bare, pressed);
}

}  // namespace
}  // namespace battle_test
