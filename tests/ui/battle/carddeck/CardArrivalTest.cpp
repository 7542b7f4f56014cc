// A card added to the hand: its icon flies from where it was picked into its
// slot, which shows its card when it lands; a random card is revealed in
// the slot it was drawn for, and only there.

#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/ui/graphics/Image.h"
#include "foundation/FrameTime.h"
#include "match/cards/MatchCard.h"
#include "refdata/actors/RefActor.h"
#include "refdata/constants/AnimationIds.h"
#include "ui/battle/carddeck/UICardDeck.h"
#include "ui/battle/carddeck/UICardDeck_Item.h"
#include "ui/battle/carddeck/UICardDeck_Item_RandomEffect.h"
#include "ui/battle/screen/BattleFixture.h"

namespace battle_test {
namespace {

struct SoundLog : UIMatchPresentation {
  void PlayUISound(int32_t id) override { ui_sounds.push_back(id); }
  int Count(int32_t id) const {
    int n = 0;
    for (int32_t i : ui_sounds) n += i == id ? 1 : 0;
    return n;
  }
  std::vector<int32_t> ui_sounds;
};

class CardArrivalTest : public BattleFixture {
 protected:
  void SetUp() override {
    BattleFixture::SetUp();
    MatchPresentation::Install(&sounds);
    BattleHand::Install(screen.hand);
    ui->Step();
  }
  UICardDeck& Hand() { return *screen.hand; }
  UICardDeck_Item& Item(int i) { return *Hand().items[static_cast<size_t>(i)]; }
  // A card of the deck list put in the first empty slot as the player asks;
  // played until the hand has its slot. The slot, or -1.
  int32_t AddCard(int32_t ref_id) {
    player().AddMana(IntFloat(100), 0);
    const BattleCardItem* entry = MatchCardDeck::FindBattleCardItem(player().deck_list(), ref_id);
    const int32_t index = player().card_deck()->FindFirstEmptyDeck();
    if (entry == nullptr || index < 0 || !player().TryAddDeckItem(index, *entry)) return -1;
    return ui->StepUntil([&] { return !Item(index).empty(); }, 100) ? index : -1;
  }
  bool Land(UICardDeck_Item& slot) {
    return ui->StepUntil([&] { return !slot.card_in_flight(); }, 50);
  }

  SoundLog sounds;
};

TEST_F(CardArrivalTest, AnAddedCardFliesInAndShowsWhenItLands) {
  const Vector3f picked{300.0f, 400.0f, 0.0f};
  Hand().SetPosCurrentUnlockSlot(picked, -1);
  const int32_t index = AddCard(101);
  ASSERT_GE(index, 0);
  UICardDeck_Item& slot = Item(index);
  UIMoveToObj* fly = Hand().temp_move_obj(101);
  ASSERT_NE(fly, nullptr);
  EXPECT_FALSE(slot.pivot->activeSelf());  // the empty frame while it flies
  EXPECT_EQ(fly->gameObject()->GetComponent<engine::Image>()->sprite(), slot.slot.card->ref_card()->icon);
  EXPECT_EQ(fly->callback_object(), slot.gameObject());
  ui->Screenshot("battle_hand_card_flying");
  ASSERT_TRUE(Land(slot));
  EXPECT_TRUE(slot.pivot->activeSelf());
  EXPECT_EQ(Hand().temp_move_count(), 0u);
  EXPECT_EQ(sounds.Count(Const::UISound_Default_AddSlot), 1);
  EXPECT_FALSE(Hand().random_effect->running());  // a chosen card has no reveal
}

// Two flights of one card: the earlier goes on to the later slot, and the
// slot it was bound for shows its card at once rather than stay empty.
TEST_F(CardArrivalTest, ASecondFlightOfTheSameCardTakesOverTheFirst) {
  const int32_t index = AddCard(101);
  ASSERT_GE(index, 0);
  UICardDeck_Item& first = Item(index);
  UICardDeck_Item& second = Item(index + 1);
  UIMoveToObj* earlier = Hand().temp_move_obj(101);
  ASSERT_NE(earlier, nullptr);
  second.slot = first.slot;  // the same card in another slot
  Hand().StartAddEffect(second);
  EXPECT_EQ(Hand().temp_move_count(), 1u);
  EXPECT_NE(Hand().temp_move_obj(101), earlier);
  EXPECT_EQ(earlier->callback_object(), second.gameObject());
  EXPECT_FALSE(first.card_in_flight());
  EXPECT_TRUE(first.pivot->activeSelf());
  ASSERT_TRUE(Land(second));
  ui->Step(20);
  // Landed once although two flights reached it.
  EXPECT_EQ(sounds.Count(Const::UISound_Default_AddSlot), 2);
  EXPECT_EQ(Hand().temp_move_count(), 0u);
  second.slot = {};
}

// A new match ends the last one's flights: none lands in a slot of it.
TEST_F(CardArrivalTest, ANewMatchEndsTheFlightsUnderWay) {
  const int32_t index = AddCard(101);
  ASSERT_GE(index, 0);
  UIMoveToObj* fly = Hand().temp_move_obj(101);
  ASSERT_NE(fly, nullptr);
  ASSERT_TRUE(Item(index).card_in_flight());
  Hand().PrepareBattle();
  EXPECT_EQ(Hand().temp_move_count(), 0u);
  EXPECT_FALSE(fly->gameObject()->activeSelf());
  const int landed = sounds.Count(Const::UISound_Default_AddSlot);
  ui->Step(30);
  EXPECT_EQ(sounds.Count(Const::UISound_Default_AddSlot), landed);
}

TEST_F(CardArrivalTest, ARandomCardIsRevealedOnlyInTheSlotItWasDrawnFor) {
  // Drawn for another slot: it flies with the random card's face, no reveal.
  Hand().SetPosCurrentUnlockSlot({}, 6);
  const int32_t index = AddCard(101);
  ASSERT_GE(index, 0);
  ASSERT_NE(index, 6);
  EXPECT_EQ(Hand().temp_move_obj(101)->gameObject()->GetComponent<engine::Image>()->sprite(), "icon_card_random");
  ASSERT_TRUE(Land(Item(index)));
  EXPECT_FALSE(Hand().random_effect->running());
  EXPECT_EQ(Hand().random_slot_index(), 6);
  // Drawn for the slot it lands in: revealed there, the board takes no pick meanwhile.
  const int32_t next = player().card_deck()->FindFirstEmptyDeck();
  Hand().SetPosCurrentUnlockSlot({}, next);
  ASSERT_EQ(AddCard(102), next);
  UICardDeck_Item& slot = Item(next);
  ASSERT_TRUE(Land(slot));
  ASSERT_TRUE(Hand().random_effect->running());
  EXPECT_TRUE(Hand().IsDirectingRandom());
  EXPECT_EQ(Hand().random_slot_index(), -1);
  EXPECT_FALSE(slot.pivot->activeSelf());  // under the effect until the reveal
  UICardDeck_Item* held = Hand().GetFirstEmptySlot();
  ASSERT_NE(held, nullptr);
  held->update_lock = true;
  ui->Screenshot("battle_hand_random_reveal");
  ASSERT_TRUE(ui->StepUntil([&] { return slot.pivot->activeSelf(); }, 20));
  EXPECT_EQ(sounds.Count(Const::UISound_Effect_RandomOpen), 1);
  ASSERT_TRUE(ui->StepUntil([&] { return !Hand().random_effect->running(); }, 20));
  EXPECT_FALSE(Hand().IsDirectingRandom());
  EXPECT_FALSE(held->update_lock);  // the slot held for the draw redraws
}

TEST_F(CardArrivalTest, ACasualRevealKeepsTheHeldSlotAndANewMatchEndsAReveal) {
  UICardDeck_Item& slot = Item(0);
  UICardDeck_Item* held = Hand().GetFirstEmptySlot();
  ASSERT_NE(held, nullptr);
  held->update_lock = true;
  Hand().random_effect->Setup(slot, true);
  ui->Step(20);
  EXPECT_FALSE(Hand().random_effect->running());
  EXPECT_TRUE(held->update_lock);  // the casual mode's own hold stays
  Hand().random_effect->Setup(slot, false);
  EXPECT_FALSE(slot.pivot->activeSelf());
  Hand().PrepareBattle();
  EXPECT_FALSE(Hand().random_effect->running());
  EXPECT_TRUE(slot.pivot->activeSelf());
}

TEST_F(CardArrivalTest, ANewFlightEndsARevealUnderWay) {
  UICardDeck_Item& revealed = Item(0);
  Hand().random_effect->Setup(revealed, false);
  ASSERT_TRUE(Hand().random_effect->running());
  const int32_t index = AddCard(101);
  ASSERT_GE(index, 0);
  EXPECT_TRUE(Hand().temp_move_obj(101) != nullptr);
  EXPECT_FALSE(Hand().random_effect->running());
  EXPECT_FALSE(Hand().random_effect->gameObject()->activeSelf());
  EXPECT_TRUE(revealed.pivot->activeSelf());
}

}  // namespace
}  // namespace battle_test
