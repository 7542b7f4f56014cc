// What a card's kind adds to its hand slot, over the sample match: a
// unit's returned units, a locked building, and the random spell's next
// spell, drawn on the interface and taken by the card through the match.

#include <set>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "foundation/FrameTime.h"
#include "match/cards/MatchCard_Spell.h"
#include "refdata/actors/RefActor.h"
#include "refdata/constants/AnimationIds.h"
#include "refdata/constants/ConstCodes.h"
#include "ui/battle/carddeck/UICardDeck.h"
#include "ui/battle/carddeck/UICardDeck_Item.h"
#include "ui/battle/carddeck/UICardDeck_Item_Selected.h"
#include "ui/battle/panels/UICardDeck_Item_Tooltip.h"
#include "ui/battle/screen/BattleFixture.h"

namespace battle_test {
namespace {

// A skill-upgrade card of the sample data.
constexpr int32_t kUpgradeCard = 600;

struct ChangeSounds : UIMatchPresentation {
  void PlayUISound(int32_t id) override { changes += id == Const::UISound_Effect_ChangeSlot ? 1 : 0; }
  int changes = 0;
};

class SlotKindsTest : public BattleFixture {
 protected:
  // The random spell in the deck list in place of the fourth unit.
  MatchScript Script() const override {
    MatchScript s = SampleScript();
    s.player.cards[3] = Const::ActorID_Spell_Random;
    s.player.cards[2] = kUpgradeCard;
    return s;
  }
  void SetUp() override {
    BattleFixture::SetUp();
    MatchPresentation::Install(&sounds);
    BattleHand::Install(screen.hand);
    ui->Step();
  }
  UICardDeck_Item& Item(int i) { return *screen.hand->items[static_cast<size_t>(i)]; }
  int32_t AddCard(int32_t ref_id) {
    player().AddMana(IntFloat(100), 0);
    const BattleCardItem* entry = MatchCardDeck::FindBattleCardItem(player().deck_list(), ref_id);
    const int32_t index = player().card_deck()->FindFirstEmptyDeck();
    if (entry == nullptr || index < 0 || !player().TryAddDeckItem(index, *entry)) return -1;
    return ui->StepUntil([&] { return !Item(index).empty(); }, 100) ? index : -1;
  }
  ChangeSounds sounds;
};

TEST_F(SlotKindsTest, AUnitSlotCountsItsReturnedUnitsAndPlaysThemWithoutMana) {
  MatchCard& goblin = Card(100);
  player().ConsumeMana(0, static_cast<int32_t>(player().mana()));
  struct Case {
    int32_t returned;
    const char* label;  // nullptr: hidden
    int32_t state;
  };
  for (const Case c : {Case{3, "x3", UICardDeck_Item::State_Available}, Case{0, nullptr, UICardDeck_Item::State_NotEnoughMana}}) {
    goblin.set_amount_in_deck(c.returned);
    ui->Step();
    EXPECT_EQ(Item(0).state(), c.state) << c.returned;
    EXPECT_EQ(Item(0).txt_amount_in_deck->gameObject()->activeSelf(), c.label != nullptr) << c.returned;
    if (c.label != nullptr) {
      EXPECT_EQ(Item(0).txt_amount_in_deck->text(), c.label);
    }
  }
  // Still unlocking, the count stays hidden whatever it is.
  const int32_t index = AddCard(101);
  ASSERT_GE(index, 0);
  Item(index).slot.card->set_amount_in_deck(2);
  ui->Step();
  ASSERT_EQ(Item(index).state(), UICardDeck_Item::State_Unlocking);
  EXPECT_FALSE(Item(index).txt_amount_in_deck->gameObject()->activeSelf());
}

TEST_F(SlotKindsTest, ALockedBuildingSlotIgnoresPressesAndTaps) {
  player().AddMana(IntFloat(100), 0);
  UICardDeck_Item& barracks = Item(1);
  barracks.SetLockEvent(true);
  player().AddMana(IntFloat(1), 0);  // a counter moves: the slot looks again
  ui->Step();
  EXPECT_FALSE(barracks.slot.interactable);
  engine::Input& input = match->engine().input();
  input.SetMousePresent(true);
  input.MoveMouse(ui->Centre(*barracks.gameObject()));
  input.PressMouseButton(0);
  ui->Step();
  EXPECT_FLOAT_EQ(barracks.pivot->transform().localScale().x, 1.0f);
  // Nor does it explain its card.
  const UICardDeck_Item_Tooltip* tooltip = UICardDeck_Item_Tooltip::instance();
  ASSERT_NE(tooltip, nullptr);
  ASSERT_TRUE(tooltip->battle_tooltip_option());
  EXPECT_EQ(tooltip->target_alpha(), 0.0f);
  input.ReleaseMouseButton(0);
  ui->Step();
  EXPECT_EQ(screen.hand->cur_selected(), nullptr);  // the tap selects nothing
  barracks.SetLockEvent(false);
  player().AddMana(IntFloat(1), 0);
  ui->Step();
  EXPECT_TRUE(barracks.slot.interactable);
}

TEST_F(SlotKindsTest, AnUpgradeCardIsShownButNeverPlayed) {
  const int32_t index = AddCard(kUpgradeCard);
  ASSERT_GE(index, 0);
  UICardDeck_Item& slot = Item(index);
  MatchCard& card = *slot.slot.card;
  ASSERT_TRUE(card.is_artifact());
  player().AddMana(IntFloat(200), 0);
  // Every frame until it has acted: never playable, whatever its state.
  bool available = false;
  for (int i = 0; i < 400 && slot.slot.card == &card; ++i) {
    ui->Step();
    if (slot.slot.card != &card) break;
    available = available || slot.state() == UICardDeck_Item::State_Available;
    ASSERT_FALSE(slot.slot.interactable) << "frame " << i << " state " << slot.state();
  }
  EXPECT_TRUE(available);
  ui->Tap(*slot.gameObject());
  EXPECT_EQ(screen.hand->cur_selected(), nullptr);
}

TEST_F(SlotKindsTest, TheRandomSpellDrawsAnotherSpellThatTheCardTakesThroughTheMatch) {
  const int32_t index = AddCard(Const::ActorID_Spell_Random);
  ASSERT_GE(index, 0);
  UICardDeck_Item& slot = Item(index);
  MatchCard& card = *slot.slot.card;
  // It draws once it has landed in its slot.
  ASSERT_TRUE(ui->StepUntil([&] { return !slot.card_in_flight(); }, 50));
  const int32_t drawn = slot.prev_random_spell_id();
  ASSERT_NE(drawn, 0);
  EXPECT_NE(drawn, Const::ActorID_Spell_Seer);
  EXPECT_NE(drawn, Const::ActorID_Spell_Random);
  const std::string random_icon = card.ref_real_card()->icon;
  // Already unlocked, the change starts at once; the new picture shows 0.8 s later.
  ASSERT_TRUE(ui->StepUntil([&] { return sounds.changes == 1; }, 50));
  EXPECT_TRUE(slot.eff_change->activeSelf());
  EXPECT_EQ(slot.icon->sprite(), random_icon);
  ui->Step(9);  // 0.9 s
  // The card changes when the player's event applies, on every client alike.
  ASSERT_NE(card.ref_card(), nullptr);
  EXPECT_EQ(card.ref_card()->id, drawn);
  EXPECT_EQ(slot.icon->sprite(), card.ref_card()->icon);
  ui->Screenshot("battle_hand_random_spell");
  ui->Step(31);
  EXPECT_FALSE(slot.eff_change->activeSelf());
  EXPECT_FALSE(slot.changing_picture());
  // Registered again while counting down, the change waits for the last
  // second of the countdown when the drawn spell has one of its own.
  card.UnlockSecond(5.0f);
  slot.OnRegisterCardItem();
  ui->Step(3);
  const RefActor* next = nullptr;
  for (const RefActor* row : RefActor::getSpellList(false)) {
    if (row != nullptr && row->id == slot.prev_random_spell_id()) next = row;
  }
  ASSERT_NE(next, nullptr);
  ASSERT_GT(next->unlock_time, 0.0f);  // the sample's spells all count down
  EXPECT_TRUE(slot.changing_picture());
  card.UnlockSecond(1.1f);
  ui->Step(3);
  EXPECT_EQ(sounds.changes, 1);
  card.UnlockSecond(0.9f);
  ui->Step();
  EXPECT_EQ(sounds.changes, 2);
  ASSERT_TRUE(ui->StepUntil([&] { return !slot.changing_picture(); }, 200));
  // Each cast draws one other than the last, never the seer or itself.
  std::set<int32_t> seen;
  for (int i = 0; i < 12; ++i) {
    const int32_t before = slot.prev_random_spell_id();
    slot.OnDropUseCardItem();
    const int32_t next = slot.prev_random_spell_id();
    EXPECT_NE(next, before);
    EXPECT_NE(next, Const::ActorID_Spell_Seer);
    EXPECT_NE(next, Const::ActorID_Spell_Random);
    seen.insert(next);
  }
  EXPECT_GT(seen.size(), 1u);
  // After a cast the next spell's level is not shown, and the change is at once.
  EXPECT_FALSE(slot.txt_level->transform().parent()->gameObject()->activeSelf());
  const int changes = sounds.changes;
  ui->Step();
  EXPECT_GT(sounds.changes, changes);
  Settle();
  EXPECT_EQ(card.ref_card()->id, slot.prev_random_spell_id());
}

// The enlarged copy over a selected random spell runs on the same card: it
// keeps the old picture at a draw and takes the new one with the slot.
TEST_F(SlotKindsTest, TheSpellCopyOverARandomSpellChangesItsPictureWithTheSlot) {
  const int32_t index = AddCard(Const::ActorID_Spell_Random);
  ASSERT_GE(index, 0);
  UICardDeck_Item& slot = Item(index);
  ASSERT_TRUE(ui->StepUntil([&] { return !slot.card_in_flight() && !slot.changing_picture(); }, 200));
  ui->Tap(*slot.gameObject());
  UICardDeck_Item_Selected* copy =
      screen.hand->selected_copies[static_cast<size_t>(UICardDeck_Item_Selected::Kind::Spell)];
  ASSERT_NE(copy, nullptr);
  ASSERT_TRUE(copy->shown());
  ASSERT_EQ(copy->item(), &slot);
  const std::string old_sprite = slot.icon->sprite();
  slot.OnRegisterCardItem();
  ui->Step(3);
  ASSERT_TRUE(slot.changing_picture());
  EXPECT_EQ(copy->copy->icon->sprite(), old_sprite);
  ui->Step(7);  // past 0.8 s
  const RefActor* drawn = nullptr;
  for (const RefActor* row : RefActor::getSpellList(false)) {
    if (row != nullptr && row->id == slot.prev_random_spell_id()) drawn = row;
  }
  ASSERT_NE(drawn, nullptr);
  EXPECT_EQ(slot.icon->sprite(), drawn->icon);
  EXPECT_EQ(copy->copy->icon->sprite(), drawn->icon);
}

}  // namespace
}  // namespace battle_test
