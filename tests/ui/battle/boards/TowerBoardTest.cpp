// The tower board over a match whose deck holds two tier-1 and five tier-2
// buildings: a title per tier with its rows of four, buildings in the hand
// marked and refusing a tap, the card board closed when it opens.

#include <algorithm>
#include <vector>

#include "engine/input/KeyCode.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "refdata/actors/RefActor.h"
#include "ui/battle/boards/UIUnlockBoard.h"
#include "ui/battle/boards/UIUnlockBoardTower.h"
#include "ui/battle/carddeck/UICardDeck.h"
#include "ui/battle/carddeck/UICardDeck_Item.h"
#include "match/cards/MatchCardDeck.h"
#include "ui/battle/screen/BattleFixture.h"
#include "ui/battle/status/UIPlayerStatus.h"
#include "ui/framework/back/BackButtonManager.h"

namespace battle_test {
namespace {

class TowerBoardTest : public BattleFixture {
 protected:
  MatchScript Script() const override {
    MatchScript s = SampleScript();
    // Tier 1: 4 and 10; tier 2: 11, 12, 13, 30, 32; the barracks (2) is built in.
    s.player.cards = {100, 2, 4, 10, 11, 12, 13, 30, 32};
    s.events = {{5, MatchScriptEvent::Kind::Slot, 100, 0, 0, 0, 0}, {5, MatchScriptEvent::Kind::Slot, 4, 1, 0, 0, 0}};
    return s;
  }
  void SetUp() override {
    BattleFixture::SetUp();
    BattleHand::Install(screen.hand);
    ui->Step();
  }
  void TearDown() override {
    UIUnlockBoard::tutorial_remains = nullptr;
    BattleFixture::TearDown();
  }
  UIUnlockBoardTower& Tower() { return *screen.tower_board; }
};

TEST_F(TowerBoardTest, EachTierHasItsTitleAndRowsOfFourOfItsBuildings) {
  Tower().Show(6);
  ASSERT_TRUE(Tower().shown());
  ASSERT_EQ(Tower().tier_titles().size(), 3u);
  EXPECT_EQ(Tower().rows_per_tier(), (std::vector<int32_t>{1, 2, 0}));
  EXPECT_EQ(Tower().shown_items(), 7u);
  EXPECT_EQ(Tower().FindItemSlot(2), nullptr);    // built in
  EXPECT_EQ(Tower().FindItemSlot(100), nullptr);  // a unit
  // Titles of tiers above the player's are locked.
  for (size_t t = 0; t < 3; ++t) {
    EXPECT_EQ(Tower().tier_titles()[t]->lock->activeSelf(), static_cast<int32_t>(t) + 1 > player().tier()) << t;
  }
  ui->Screenshot("tower_board_open");
}

// Its items are the card board's: they show their tier frames only while
// the card board stands on its tab of every tier.
TEST_F(TowerBoardTest, ItsItemsFollowTheCardBoardsTabForTheirTierFrames) {
  UIUnlockBoard& cards = *screen.unlock_board;
  Tower().Show(6);
  UIUnlockBoard::CardItem* item = Tower().FindItemSlot(11);
  ASSERT_NE(item, nullptr);
  EXPECT_FALSE(item->tier_board->gameObject()->activeSelf());  // the card board has no tab yet
  Tower().Hide();
  cards.Show(3);
  cards.OnClickTab(0);
  cards.Hide();
  Tower().Show(6);
  ui->Step();  // the first frame after the first show builds the list again
  item = Tower().FindItemSlot(11);
  ASSERT_NE(item, nullptr);
  ASSERT_TRUE(item->tier_board->gameObject()->activeSelf());
  EXPECT_EQ(item->tier_board->sprite(), cards.tier_boards[1]);
}

// The open board rebuilds on a tier-up, but its titles keep the colours
// and locks of the match's first build.
TEST_F(TowerBoardTest, ATierUpRebuildsTheListButLeavesTheFirstBuildsTitles) {
  ASSERT_TRUE(ui->StepUntil([&] { return !screen.hand->items[1]->empty(); }, 100));
  Tower().Show(6);
  ui->Step();
  const engine::Color above = Tower().tier_titles()[1]->txt->color();
  player().AddMana(IntFloat(100), 0);
  const BattleCardItem* extra = MatchCardDeck::FindBattleCardItem(player().deck_list(), 10);
  ASSERT_NE(extra, nullptr);
  ASSERT_TRUE(player().TryAddDeckItem(player().card_deck()->FindFirstEmptyDeck(), *extra));
  ASSERT_TRUE(ui->StepUntil([&] { return player().Check_UpgradeTownHall_UnlockCondition(); }, 300));
  player().TryTownHallUpgrade();
  ASSERT_TRUE(ui->StepUntil([&] { return player().tier() == 2; }, 900));
  ui->Step();
  ASSERT_TRUE(Tower().shown());
  EXPECT_TRUE(Tower().FindItemSlot(11)->button->interactable());
  EXPECT_TRUE(Tower().tier_titles()[1]->lock->activeSelf());
  EXPECT_EQ(Tower().tier_titles()[1]->txt->color(), above);
}

TEST_F(TowerBoardTest, ABuildingInTheHandIsMarkedAndRefusesATap) {
  Tower().Show(6);
  UIUnlockBoardTower::CardItem* used = Tower().FindItemSlot(4);
  ASSERT_NE(used, nullptr);
  EXPECT_TRUE(used->is_used);
  EXPECT_TRUE(used->unlocked->activeSelf());
  ui->Tap(*used->root);
  EXPECT_EQ(Tower().cur_selected(), nullptr);
  UIUnlockBoardTower::CardItem* free = Tower().FindItemSlot(10);
  ASSERT_NE(free, nullptr);
  EXPECT_FALSE(free->is_used);
  ui->Tap(*free->root);
  EXPECT_EQ(Tower().cur_selected(), free);
  EXPECT_TRUE(Tower().select_frame.root->activeSelf());
}

TEST_F(TowerBoardTest, OpeningItClosesTheCardBoardAndCloseHidesIt) {
  screen.unlock_board->Show(2);
  ASSERT_TRUE(screen.unlock_board->shown());
  Tower().Show(6);
  EXPECT_FALSE(screen.unlock_board->shown());
  EXPECT_TRUE(Tower().shown());
  // The tutorial's lock keeps it open.
  Tower().SetTutorialLock(true);
  Tower().OnClickClose();
  EXPECT_TRUE(Tower().shown());
  Tower().SetTutorialLock(false);
  Tower().OnClickClose();
  EXPECT_FALSE(Tower().shown());
}

TEST_F(TowerBoardTest, TheBackKeyClosesItOnceNoTutorialStepRemainsAndItHidesTheSideButtons) {
  BackButtonManager::InitSingleton(*match->engine().CreateGameObject("BackButtons"));
  engine::GameObject* emotion = UIPlayerStatus::instance()->btn_emotion;
  // From the card board: its close shows the buttons, the tower's opening hides them again.
  screen.unlock_board->Show(2);
  Tower().Show(6);
  ASSERT_TRUE(Tower().shown());
  EXPECT_FALSE(emotion->activeSelf());
  UIUnlockBoard::tutorial_remains = [] { return true; };
  ui->Key(engine::KeyCode::Escape);
  EXPECT_TRUE(Tower().shown());
  UIUnlockBoard::tutorial_remains = nullptr;
  ui->Key(engine::KeyCode::Escape);
  EXPECT_FALSE(Tower().shown());
  EXPECT_TRUE(emotion->activeSelf());
}

// Exactly one bookmark decides first; then type, tier, rarity and id.
TEST(TowerBoardOrderTest, CompareCardIsConsistentBothWays) {
  auto row = [](int32_t id, int32_t type, int32_t tier, int32_t rarity) {
    RefActor r;
    r.id = id;
    r.type = type;
    r.tier = tier;
    r.rarity = rarity;
    return r;
  };
  const std::vector<RefActor> rows{row(11, 1, 2, 2), row(12, 1, 2, 2), row(30, 1, 2, 3), row(9, 2, 1, 1),
                                   row(4, 1, 1, 1)};
  std::vector<UnlockEntry> entries;
  for (const RefActor& r : rows) entries.push_back({BattleCardItem(r.id, 1, 0), nullptr, &r, false, false});
  entries[2].book_mark = true;
  struct Case {
    size_t a, b;
    int expect;
  };
  for (const Case& c : std::vector<Case>{{2, 0, -1}, {4, 0, -1}, {0, 1, -1}, {1, 3, -1}, {0, 0, 0}}) {
    EXPECT_EQ(UIUnlockBoardTower::CompareCard(entries[c.a], entries[c.b]), c.expect) << c.a << " " << c.b;
    EXPECT_EQ(UIUnlockBoardTower::CompareCard(entries[c.b], entries[c.a]), -c.expect) << c.b << " " << c.a;
  }
  // Two bookmarked fall through to the other rules.
  entries[0].book_mark = true;
  EXPECT_EQ(UIUnlockBoardTower::CompareCard(entries[0], entries[2]), -1);
}

}  // namespace
}  // namespace battle_test
