// A card slot's state over the sample match: what the card waits for
// (its unlock, a cool-down, population, mana) and how the slot shows it.

#include <cmath>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "foundation/FrameTime.h"
#include "match/cards/MatchCard_Spell.h"
#include "refdata/actors/RefActor.h"
#include "ui/battle/carddeck/UICardDeck.h"
#include "ui/battle/carddeck/UICardDeck_Item.h"
#include "ui/battle/carddeck/UICardDeck_Item_Gauge.h"
#include "ui/battle/screen/BattleFixture.h"

namespace battle_test {
namespace {

using S = UICardDeck_Item::State;

// Each test starts from a hand that has already been drawn once, changes the match through the
// player or a card, steps the screen, then reads the slot's widgets. The helpers are public
// because the arrange functions of the table below are not members and reach the fixture from
// outside.
class SlotStateTest : public BattleFixture {
 public:
  // The base set-up comes first, since the hand is installed into the screen it provides. The
  // closing step lets the slots take up their cards before a test looks at them.
  void SetUp() override {
    BattleFixture::SetUp();
    BattleHand::Install(screen.hand);
    ui->Step();
  }
  using BattleFixture::Card;
  using BattleFixture::player;
  // The index is not checked, and a negative one would wrap to a huge size_t, so a caller tests
  // for the -1 of AddCard first.
  UICardDeck_Item& Item(int i) { return *screen.hand->items[static_cast<size_t>(i)]; }
  // Puts a card of the deck list in the first empty slot, as the player's
  // own request does, and plays until the hand shows it; its index, or -1.
  int32_t AddCard(int32_t ref_id) {
    player().AddMana(IntFloat(100), 0);
    const BattleCardItem* entry = MatchCardDeck::FindBattleCardItem(player().deck_list(), ref_id);
    const int32_t index = player().card_deck()->FindFirstEmptyDeck();
    // The order of the tests matters: the entry is dereferenced only once it is known to exist,
    // and a full deck (negative index) never reaches the request.
    if (entry == nullptr || index < 0 || !player().TryAddDeckItem(index, *entry)) return -1;
    // An accepted request does not fill the slot at once, so the screen is stepped until it does;
    // a slot still empty at the limit also gives -1.
    return ui->StepUntil([&] { return !Item(index).empty(); }, 100) ? index : -1;
  }
  // The bladewind spell, added and unlocked; none when it could not be.
  MatchCard_Spell* Spell() {
    const int32_t index = AddCard(400);
    auto* spell = index < 0 ? nullptr : dynamic_cast<MatchCard_Spell*>(player().card_deck()->card(index));
    // A card of another kind makes the cast null, which ends here just like a failed add.
    // Otherwise the wait runs until the spell reports itself usable.
    if (spell == nullptr || !ui->StepUntil([&] { return spell->CanUse(); }, 2000)) return nullptr;
    return spell;
  }
  void SpendAllMana() { player().ConsumeMana(0, static_cast<int32_t>(player().mana())); }
  // Looks at the object's own flag only, so a widget under a hidden parent can still count as
  // shown. A null component counts as hidden.
  bool Shown(const engine::Component* c) { return c != nullptr && c->gameObject()->activeSelf(); }
};

struct StateCase {
  const char* name;
  int slot;  // slot 0 holds the goblin; the spell is added to slot 2
  // A plain function pointer, so the lambdas in the table can capture nothing and get the fixture
  // as their argument.
  void (*arrange)(SlotStateTest&);
  S state;
  engine::Color tint;
  engine::Color cost_colour;
  bool mana_gauge;
  bool greyed;  // the picture in the brighter grey
  // Compared only where the slot shows its population; the challenge and spell rows carry a value
  // that is not read.
  engine::Color population_colour;
};

class SlotStateTable : public SlotStateTest, public ::testing::WithParamInterface<StateCase> {};

void FillPopulation(SlotStateTest& t) { t.player().card_deck()->set_population(t.player().card_deck()->population_max()); }

const StateCase kStateCases[] = {
    {"ShortOfMana", 0, [](SlotStateTest& t) { t.SpendAllMana(); }, S::State_NotEnoughMana,
     UICardDeck_Item::kUnderGauge, UICardDeck_Item::kMissing, true, true, UICardDeck_Item::kPopulation},
    {"PaidFor", 0, [](SlotStateTest& t) { t.player().AddMana(IntFloat(50), 0); }, S::State_Available,
     UICardDeck_Item::kAvailable, UICardDeck_Item::kAvailable, false, false, UICardDeck_Item::kAvailable},
    // Units waiting in the deck go out whatever the mana and population.
    {"UnitsInTheDeck", 0,
     [](SlotStateTest& t) {
       t.SpendAllMana();
       FillPopulation(t);
       // Mana and population are both short by now, so this one waiting unit alone must turn the
       // slot to available.
       t.Card(100).set_amount_in_deck(1);
     },
     S::State_Available, UICardDeck_Item::kAvailable, UICardDeck_Item::kAvailable, false, false,
     UICardDeck_Item::kAvailable},
    {"PopulationFull", 0,
     [](SlotStateTest& t) {
       // Mana is supplied so that population is the only thing the card lacks.
       t.player().AddMana(IntFloat(50), 0);
       FillPopulation(t);
     },
     S::State_NotEnoughPopulation, UICardDeck_Item::kAvailable, UICardDeck_Item::kAvailable, false, true,
     UICardDeck_Item::kMissing},
    // A challenge match counts the goblin's placements left (it has a field limit); other matches do not.
    {"NoPlacementLeftInAChallenge", 0,
     [](SlotStateTest& t) {
       // The one difference from the next row, where the same count of 0 leaves the card
       // available.
       MatchManager::instance()->SetMatchType(8);
       t.player().AddMana(IntFloat(50), 0);
       t.Card(100).set_deck_possession_count(0);
     },
     S::State_PlacementRestrictions, UICardDeck_Item::kAvailable, UICardDeck_Item::kAvailable, false, true,
     UICardDeck_Item::kAvailable},
    {"NoPlacementLeftElsewhere", 0,
     [](SlotStateTest& t) {
       t.player().AddMana(IntFloat(50), 0);
       t.Card(100).set_deck_possession_count(0);
     },
     S::State_Available, UICardDeck_Item::kAvailable, UICardDeck_Item::kAvailable, false, false,
     UICardDeck_Item::kAvailable},
    // The cool-down is tested before the mana.
    {"SpellCoolingDown", 2,
     [](SlotStateTest& t) {
       MatchCard_Spell* spell = t.Spell();
       ASSERT_NE(spell, nullptr);
       // Must follow Spell(), which grants 100 mana through AddCard; spent earlier, the slot would
       // have mana again.
       t.SpendAllMana();
       // Both conditions now hold: the cool-down decides the state and keeps the mana gauge
       // hidden, while the cost still takes the missing colour.
       spell->Use();
     },
     S::State_WaitCoolTime, UICardDeck_Item::kUnderGauge, UICardDeck_Item::kMissing, false, false,
     UICardDeck_Item::kPopulation},
};

TEST_P(SlotStateTable, ShowsTheStateOfItsCondition) {
  const StateCase& c = GetParam();
  c.arrange(*this);
  // The slot reads the match during a step, so the arranged condition shows only after this.
  ui->Step();
  UICardDeck_Item& item = Item(c.slot);
  EXPECT_EQ(item.state(), c.state);
  EXPECT_EQ(item.icon->color(), c.tint);
  EXPECT_EQ(item.txt_cost->color(), c.cost_colour);
  EXPECT_EQ(Shown(item.gauge_mana), c.mana_gauge);
  EXPECT_EQ(Shown(item.gauge_cooltime), c.state == S::State_WaitCoolTime);
  EXPECT_EQ(Shown(item.txt_remain_time), c.state == S::State_WaitCoolTime);
  // Holds for every row: a shortage or a cool-down changes the look but leaves the slot open to a
  // press, unlike an unlock.
  EXPECT_TRUE(item.slot.interactable);
  EXPECT_EQ(item.icon->materialName(), c.greyed ? UICardDeck_Item::GreyBright() : std::string());
  // Guards the comparison above: were the grey material's name empty, a slot that was never greyed
  // would pass it.
  EXPECT_FALSE(item.icon->materialName().empty() && c.greyed);
  // The goblin takes population (outside a challenge match); the spell none.
  const bool takes = item.slot.card->is_occupy_population() && c.state != S::State_PlacementRestrictions;
  EXPECT_EQ(item.tr_population->activeSelf(), takes);
  if (takes) {
    EXPECT_EQ(item.txt_population->color(), c.population_colour);
  }
}

// The row's name becomes the end of the test's name, so it must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Conditions, SlotStateTable, ::testing::ValuesIn(kStateCases),
                         [](const ::testing::TestParamInfo<StateCase>& info) { return std::string(info.param.name); });

TEST_F(SlotStateTest, ASpellsCoolDownCountsWholeSecondsDownAndFillsItsGauge) {
  player().AddMana(IntFloat(100), 0);
  MatchCard_Spell* added = Spell();
  ASSERT_NE(added, nullptr);
  MatchCard_Spell& spell = *added;
  // Set before Use, so that the cool-down started there runs for 3 s.
  spell.RenewCoolTime(IntFloat(3));  // the sample's is too short to watch
  spell.Use();
  ui->Step();
  UICardDeck_Item& item = Item(spell.index());
  ASSERT_EQ(item.state(), S::State_WaitCoolTime);
  EXPECT_EQ(item.txt_remain_time->text(), std::to_string(spell.remain_cool_time_second()));
  // Kept as a number, because the gauge moves on with the steps below.
  const float first = item.gauge_cooltime->target_ratio();
  ui->Screenshot("battle_hand_spell_cool_down");
  EXPECT_EQ(item.txt_remain_time->text(), "3");
  // Twelve steps of 0.1 s take 1.2 s off the 3; the label rounds up, where cutting off the
  // fraction would read 1.
  ui->Step(12);  // 1.8 s left reads 2
  EXPECT_EQ(item.state(), S::State_WaitCoolTime);
  EXPECT_EQ(item.txt_remain_time->text(), "2");
  EXPECT_GT(item.gauge_cooltime->target_ratio(), first);
  EXPECT_NEAR(item.gauge_cooltime->target_ratio(), spell.cool_time_ratio(), 1e-6f);
  ASSERT_TRUE(ui->StepUntil([&] { return spell.CanUse(); }, 2000));
  // The wait ends on the card's own state; one more step lets the slot follow it.
  ui->Step();
  EXPECT_EQ(item.state(), S::State_Available);
  EXPECT_FALSE(item.gauge_cooltime->gameObject()->activeSelf());
  EXPECT_FALSE(item.txt_remain_time->gameObject()->activeSelf());
  EXPECT_EQ(item.txt_cost->color(), UICardDeck_Item::kAvailable);
}

TEST_F(SlotStateTest, ACardAddedWhileLockedCountsDownThenUnlocksOnce) {
  const int32_t index = AddCard(101);
  ASSERT_GE(index, 0);
  UICardDeck_Item& item = Item(index);
  const MatchCard& card = *item.slot.card;
  // Without time left on the lock the checks below would be looking at some other state.
  ASSERT_GT(card.unlock_remain_frame(), 0);
  EXPECT_EQ(item.state(), S::State_Unlocking);
  EXPECT_FALSE(item.slot.interactable);
  EXPECT_FALSE(item.txt_cost->gameObject()->activeSelf());
  EXPECT_EQ(item.icon->color(), UICardDeck_Item::kUnlocking);
  // The small subtraction absorbs float error before rounding up: 2.00001 s gives 2 and not 3,
  // while 2.1 s still gives 3.
  const int seconds = static_cast<int>(std::ceil(FrameTime::FrameToTime(card.unlock_remain_frame()) - 1e-4f));
  EXPECT_EQ(item.txt_remain_time->text(), std::to_string(seconds));
  ui->Screenshot("battle_hand_unlocking");
  ASSERT_TRUE(ui->StepUntil([&] { return card.unlock_remain_frame() == 0; }, 2000));
  // Several steps past the end, so an unlock reported again on each step would push the count
  // above 1.
  ui->Step(3);
  EXPECT_EQ(item.unlocks_completed(), 1);
  // Only the end of the lock is tested, as mana or population may decide which state comes next.
  EXPECT_NE(item.state(), S::State_Unlocking);
  EXPECT_TRUE(item.slot.interactable);
  EXPECT_TRUE(item.txt_cost->gameObject()->activeSelf());
  EXPECT_FALSE(item.txt_remain_time->gameObject()->activeSelf());
}

TEST_F(SlotStateTest, APressShrinksAPlayableSlotUntilReleased) {
  engine::Input& input = match->engine().input();
  input.SetMousePresent(true);
  // The pointer is moved before the button goes down, and the step delivers both. The result is
  // the scale of the pivot inside the slot, not of the slot itself.
  auto press = [&](UICardDeck_Item& item) {
    input.MoveMouse(ui->Centre(*item.gameObject()));
    input.PressMouseButton(0);
    ui->Step();
    return item.pivot->transform().localScale().x;
  };
  // The pointer stays where press left it, so the release lands on the same slot; it also frees
  // the button for the next press.
  auto release = [&](UICardDeck_Item& item) {
    input.ReleaseMouseButton(0);
    ui->Step();
    return item.pivot->transform().localScale().x;
  };
  EXPECT_FLOAT_EQ(press(Item(0)), UICardDeck_Item::kPressedScale);
  EXPECT_FLOAT_EQ(release(Item(0)), 1.0f);
  // The empty slot cannot be played: it keeps its size.
  ASSERT_FALSE(Item(7).slot.interactable);
  EXPECT_FLOAT_EQ(press(Item(7)), 1.0f);
  EXPECT_FLOAT_EQ(release(Item(7)), 1.0f);
}

}  // namespace
}  // namespace battle_test
