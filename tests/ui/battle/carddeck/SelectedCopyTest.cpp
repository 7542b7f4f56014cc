// The enlarged copy over the hand's selected slot: the copy of the slot's
// kind runs on its card, the slot beneath hides its content and shows it
// again when the copy hides; a tap or a drag on the copy is one on the slot.

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/text/Text.h"
#include "match/cards/MatchCard.h"
#include "ui/battle/carddeck/UICardDeck.h"
#include "ui/battle/carddeck/UICardDeck_Item.h"
#include "ui/battle/carddeck/UICardDeck_Item_Selected.h"
#include "ui/battle/screen/BattleFixture.h"

namespace battle_test {
namespace {

using Kind = UICardDeck_Item_Selected::Kind;

class SelectedCopyTest : public BattleFixture {
 protected:
  void SetUp() override {
    BattleFixture::SetUp();
    BattleHand::Install(screen.hand);
    ui->Step();
  }
  UICardDeck& Hand() { return *screen.hand; }
  UICardDeck_Item& Item(int i) { return *Hand().items[static_cast<size_t>(i)]; }
  UICardDeck_Item_Selected& Copy(Kind kind) { return *Hand().selected_copies[static_cast<size_t>(kind)]; }
};

TEST_F(SelectedCopyTest, EachKindOfSlotIsHeldUpInItsOwnCopy) {
  player().AddMana(IntFloat(100), 0);
  ui->Step();
  struct Case {
    int slot;
    Kind kind;
  };
  // The goblin, the barracks, the seer, the mine, the hero.
  for (const Case c : {Case{0, Kind::Character}, Case{1, Kind::Construct}, Case{6, Kind::Spell},
                       Case{8, Kind::Construct}, Case{10, Kind::Hero}}) {
    ui->Tap(*Item(c.slot).gameObject());
    ASSERT_EQ(Hand().cur_selected(), &Item(c.slot)) << c.slot;
    UICardDeck_Item_Selected& copy = Copy(c.kind);
    ASSERT_EQ(Hand().shown_copy(), &copy) << c.slot;
    EXPECT_EQ(copy.item(), &Item(c.slot));
    EXPECT_EQ(copy.copy->slot.card, Item(c.slot).slot.card);
    EXPECT_EQ(copy.txt_name->text(), Item(c.slot).slot.card->name());
    EXPECT_EQ(copy.copy->icon->sprite(), Item(c.slot).icon->sprite());
    EXPECT_EQ(copy.copy->txt_cost->text(), Item(c.slot).txt_cost->text());
    EXPECT_GT(copy.transform().localPosition().y, Item(c.slot).transform().localPosition().y);
    // The slot beneath shows only its frame while covered.
    EXPECT_FALSE(Item(c.slot).pivot->activeSelf()) << c.slot;
  }
  // Deselected: the hero's copy hides and its slot shows again.
  Hand().DeselectAll();
  EXPECT_EQ(Hand().shown_copy(), nullptr);
  EXPECT_TRUE(Item(10).pivot->activeSelf());
  // The last slot each kind covered is kept after the copy hides.
  EXPECT_EQ(UICardDeck_Item_Selected::selected_item(Kind::Character), &Item(0));
  EXPECT_EQ(UICardDeck_Item_Selected::selected_item(Kind::Hero), &Item(10));
}

TEST_F(SelectedCopyTest, TheCopyFollowsItsCardAndStandsInForTheSlotUnderTouch) {
  ui->Tap(*Item(0).gameObject());
  UICardDeck_Item_Selected& copy = Copy(Kind::Character);
  ASSERT_TRUE(copy.shown());
  ui->Screenshot("battle_hand_selected_copy");
  // The copy runs the slot's own state: short of mana, both show it.
  player().ConsumeMana(0, static_cast<int32_t>(player().mana()));
  ui->Step();
  EXPECT_EQ(copy.copy->state(), UICardDeck_Item::State_NotEnoughMana);
  EXPECT_EQ(copy.copy->state(), Item(0).state());
  // A drag that starts on the copy starts from the slot.
  std::vector<engine::RaycastResult> hits(1);
  hits[0].gameObject = copy.gameObject();
  EXPECT_EQ(Hand().FindRaycastHit(hits), &Item(0).slot);
  // A tap on the copy is a second tap on the slot: deselected.
  ui->Tap(*copy.gameObject());
  EXPECT_EQ(Hand().cur_selected(), nullptr);
  EXPECT_FALSE(copy.shown());
  EXPECT_TRUE(Item(0).pivot->activeSelf());
  EXPECT_EQ(Hand().FindRaycastHit(hits), nullptr);
  // Hiding a copy never set up changes nothing.
  Copy(Kind::Spell).Hide();
  EXPECT_TRUE(Item(6).pivot->activeSelf());
}

}  // namespace
}  // namespace battle_test
