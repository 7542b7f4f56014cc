// The hand's default spell slot when the match configuration gives the hand
// fewer deck slots than the deck holds: it shows the deck card just past
// them (the seer the match deals to index 6), and without a card there it
// is the tower slot, which opens the tower board. The shipped configuration
// gives the hand every deck slot, so there it stays hidden.

#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/ui/widgets/Button.h"
#include "refdata/RefRows.h"
#include "refdata/config/RefClientConfig.h"
#include "engine/ui/graphics/Image.h"
#include "match/services/MatchPlayerData.h"
#include "refdata/constants/ConstCodes.h"
#include "refdata/constants/ConstKeys.h"
#include "refdata/match/RefMatchConfig.h"
#include "ui/battle/boards/UIUnlockBoard.h"
#include "ui/battle/boards/UIUnlockBoardTower.h"
#include "ui/battle/carddeck/UICardDeck.h"
#include "ui/battle/carddeck/UICardDeck_Item.h"
#include "ui/battle/screen/BattleFixture.h"

namespace battle_test {
namespace {

// The match configuration's deck count for one test.
class DeckCountOverride {
 public:
  explicit DeckCountOverride(float count) : row_(RefRows::Get<RefMatchConfig>(Const::MatchConfig_DeckCount)) {
    if (row_ != nullptr) {
      kept_ = row_->value;
      row_->value = count;
    }
  }
  ~DeckCountOverride() {
    if (row_ != nullptr) row_->value = kept_;
  }

 private:
  RefMatchConfig* row_;
  float kept_ = 0.0f;
};

class DefaultSpellSlotTest : public BattleFixture {
 protected:
  void SetUp() override {
    BattleFixture::SetUp();
    BattleHand::Install(screen.hand);
    ui->Step();
  }
  // The hand prepared again under a deck count of six, as the next match would be.
  void SixSlotHand() {
    six_ = std::make_unique<DeckCountOverride>(6.0f);
    Hand().PrepareBattle();
    ui->Step();
  }
  UICardDeck& Hand() { return *screen.hand; }
  UICardDeck_Item& Default() { return *Hand().default_spell_item(); }

  std::unique_ptr<DeckCountOverride> six_;
};

TEST_F(DefaultSpellSlotTest, AHandOfEveryDeckSlotHasNoDefaultSpellSlot) {
  EXPECT_FALSE(Default().gameObject()->activeSelf());
  // The seer the match dealt to index 6 shows in that deck slot.
  ASSERT_NE(Hand().items[6]->slot.card, nullptr);
  EXPECT_EQ(Hand().items[6]->slot.card->ref_id(), Const::ActorID_Spell_Seer);
  EXPECT_EQ(Hand().GetDeckItem(8), &Default());
  EXPECT_EQ(Hand().GetDeckItem(9), nullptr);
  EXPECT_EQ(Hand().GetDeckItem(-1), nullptr);
}

TEST_F(DefaultSpellSlotTest, ASixSlotHandShowsTheSeerInTheDefaultSpellSlotAfterItsDeckSlots) {
  SixSlotHand();
  ASSERT_TRUE(Default().gameObject()->activeSelf());
  ASSERT_NE(Default().slot.card, nullptr);
  EXPECT_EQ(Default().slot.card->ref_id(), Const::ActorID_Spell_Seer);
  EXPECT_EQ(Default().deck_index, 6);
  for (int i : {6, 7}) EXPECT_FALSE(Hand().items[static_cast<size_t>(i)]->gameObject()->activeSelf()) << i;
  EXPECT_EQ(Hand().GetDeckItem(6), &Default());
  EXPECT_EQ(Hand().GetDeckItem(7), nullptr);
  // It stands where the first left-out deck slot would, right after slot 5.
  const float pitch = Hand().items[1]->transform().localPosition().x - Hand().items[0]->transform().localPosition().x;
  EXPECT_FLOAT_EQ(Default().transform().localPosition().x, Hand().items[5]->transform().localPosition().x + pitch);
  // A card in it is a card like any: a tap selects it.
  ASSERT_TRUE(ui->StepUntil([&] { return Default().slot.interactable; }, 400));
  ui->Tap(*Default().gameObject());
  EXPECT_EQ(Hand().cur_selected(), &Default());
  // The hand's lookups stay within the six deck slots.
  EXPECT_EQ(Hand().GetSlotIndex(Const::ActorID_Spell_Seer), -1);
  for (UICardDeck_Item* empty : Hand().GetEmptySlotList()) EXPECT_LT(empty->deck_index, 6);
  ui->Screenshot("battle_hand_default_spell_slot");
}

// A rookie's league: its battles may bar the seer (the configuration here
// may not use it).
struct RookieLeague : MatchPlayerData {
  int32_t cur_league_group_id() const override { return 1; }
};

TEST_F(DefaultSpellSlotTest, ARookieBattleShowsTheSeerBarredWhereverItStands) {
  auto* scan = const_cast<RefClientConfig*>(RefClientConfig::GetConfig("trainning_league_can_use_scan"));
  ASSERT_NE(scan, nullptr);
  const float allowed = scan->n_value;
  scan->n_value = 0.0f;
  MatchPlayerData* kept = &MatchPlayerData::current();
  RookieLeague rookie;
  MatchPlayerData::Install(&rookie);
  MatchManager::instance()->SetMatchType(1);
  ASSERT_TRUE(MatchManager::instance()->is_rookie_battle());
  struct Case {
    bool six_slots;
    bool rookie;
  };
  for (const Case& c : {Case{false, true}, Case{true, true}, Case{true, false}}) {
    MatchPlayerData::Install(c.rookie ? static_cast<MatchPlayerData*>(&rookie) : kept);
    if (c.six_slots && six_ == nullptr) six_ = std::make_unique<DeckCountOverride>(6.0f);
    Hand().PrepareBattle();
    UICardDeck_Item& seer = c.six_slots ? Default() : *Hand().items[6];
    ASSERT_TRUE(ui->StepUntil([&] { return seer.state() == UICardDeck_Item::State_Available; }, 100));
    ui->Step();
    // Barred: shown, greyed, never played.
    EXPECT_EQ(seer.slot.interactable, !c.rookie) << c.six_slots << c.rookie;
    EXPECT_EQ(seer.icon->materialName() == UICardDeck_Item::GreyBright(), c.rookie) << c.six_slots << c.rookie;
  }
  MatchPlayerData::Install(kept);
  scan->n_value = allowed;
}

// A deck dealt no seer: index 6 is the tower slot.
class TowerSlotTest : public DefaultSpellSlotTest {
 protected:
  MatchScript Script() const override {
    MatchScript s = SampleScript();
    s.player.cards = {100, 101, 102, 104, 400, 401, 4, 10, 11, 12};
    s.events.clear();
    return s;
  }
  // Fills the next empty deck slot with that card through the player's own request.
  bool Add(int32_t ref_id, int32_t slot) {
    player().AddMana(IntFloat(100), 0);
    const BattleCardItem* entry = MatchCardDeck::FindBattleCardItem(player().deck_list(), ref_id);
    if (entry == nullptr || !player().TryAddDeckItem(slot, *entry)) return false;
    return ui->StepUntil([&] { return player().card_deck()->card(slot) != nullptr; }, 100);
  }
};

TEST_F(TowerSlotTest, TheEmptyDefaultSlotIsTheTowerSlotAndOpensTheTowerBoard) {
  SixSlotHand();
  ASSERT_TRUE(Default().gameObject()->activeSelf());
  EXPECT_TRUE(Default().empty());
  EXPECT_TRUE(Hand().IsTowerSlot(&Default()));
  // Unlike the deck slots it needs no cards before it, and has its own frame.
  ASSERT_TRUE(Default().slot.interactable);
  EXPECT_EQ(Default().gameObject()->GetComponent<engine::Image>()->sprite(), "card_slot_tower");
  EXPECT_EQ(Hand().items[2]->empty_look(), UICardDeck_Item::EmptyLook::Hidden);
  ASSERT_TRUE(Add(100, 0));
  ui->Step();
  ASSERT_TRUE(Default().slot.interactable);
  // The card board stays shut; the tower board opens for slot 6.
  ui->Tap(*Default().gameObject());
  EXPECT_FALSE(screen.unlock_board->shown());
  ASSERT_TRUE(screen.tower_board->shown());
  EXPECT_EQ(screen.tower_board->target_slot(), 6);
  ui->Screenshot("tower_board_from_the_tower_slot");
  // A building of the player's tier from it lands in the tower slot, which then shows it.
  UIUnlockBoardTower::CardItem* tower = screen.tower_board->FindItemSlot(10);
  ASSERT_NE(tower, nullptr);
  ui->Tap(*tower->root);
  ASSERT_EQ(screen.tower_board->cur_selected(), tower);
  player().AddMana(IntFloat(100), 0);
  ui->Tap(*screen.tower_board->select_frame.btn_unlock->gameObject());
  ASSERT_TRUE(ui->StepUntil([&] { return !Default().empty(); }, 100));
  EXPECT_EQ(Default().slot.card->ref_id(), 10);
  ui->Screenshot("battle_hand_tower_slot_filled");
  EXPECT_FALSE(Hand().IsTowerSlot(&Default()));
}

}  // namespace
}  // namespace battle_test
