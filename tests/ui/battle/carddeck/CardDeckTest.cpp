// The card hand over the sample match: what its slots show, selection by
// tap, and a card played by the mouse, dragged from its slot to the field.

#include <cmath>

#include "engine/ui/graphics/Image.h"
#include "foundation/FrameTime.h"
#include "refdata/constants/Const.h"
#include "engine/ui/text/Text.h"
#include "match/cards/MatchCard_Hero.h"
#include "refdata/actors/RefActor.h"
#include "ui/battle/carddeck/UICardDeck.h"
#include "ui/battle/carddeck/UICardDeck_Item.h"
#include "ui/battle/carddeck/UICardDeck_Upgrade.h"
#include "actors/buildings/TownHall.h"
#include "ui/battle/screen/BattleFixture.h"

namespace battle_test {
namespace {

// Drives the hand with taps, mouse input and frame steps, and compares its slots with the state of
// the match's player. The hand is installed before the first step, so the slots have been updated
// once when a test begins. Requests to the match take effect some frames later, which is why the
// tests step until a condition holds before they look at a slot. Further cases cover the dead
// hero, the town hall upgrade and the notices raised by a refused card.
class CardDeckTest : public BattleFixture {
 protected:
  void SetUp() override {
    BattleFixture::SetUp();
    BattleHand::Install(screen.hand);
    ui->Step();
  }
  UICardDeck_Item& Item(int i) { return *screen.hand->items[static_cast<size_t>(i)]; }
};

// Slot indexes used here: 0 and 7 belong to the deck, 8 is the first built-in card, 10 the hero,
// 11 the hero's active skill and 12 the map focus. An empty slot has its icon object switched off
// and takes no input.
TEST_F(CardDeckTest, SlotsShowTheDeckTheBuiltInCardsTheHeroAndItsSkills) {
  EXPECT_EQ(Item(0).slot.card, player().card_deck()->card(0));
  EXPECT_EQ(Item(0).icon->sprite(), Card(100).ref_card()->icon);
  EXPECT_EQ(Item(0).txt_cost->text(), std::to_string(Card(100).ref_card()->single_training_cost()));
  EXPECT_TRUE(Item(7).empty());
  EXPECT_FALSE(Item(7).slot.interactable);
  EXPECT_FALSE(Item(7).icon->gameObject()->activeSelf());
  EXPECT_EQ(Item(8).slot.card, player().card_deck()->builtin_cards()[0].get());
  EXPECT_EQ(Item(10).slot.card, player().hero());
  EXPECT_EQ(Item(11).slot.kind, BattleHand::SlotKind::HeroSkill);
  EXPECT_EQ(Item(11).slot.skill, player().hero()->skill(Const::HeroSkillType_Active));
  EXPECT_EQ(Item(12).slot.kind, BattleHand::SlotKind::FocusMap);
  ui->Screenshot("battle_hand");
}

TEST_F(CardDeckTest, ATapSelectsASlotAndASecondTapDeselectsIt) {
  ui->Tap(*Item(0).gameObject());
  EXPECT_EQ(screen.hand->cur_selected(), &Item(0));
  EXPECT_TRUE(Item(0).selected_mark->activeSelf());
  EXPECT_EQ(Deployed(100), 0);  // a tap on the hand places nothing
  ui->Screenshot("battle_hand_selected_unit");
  ui->Tap(*Item(0).gameObject());
  EXPECT_EQ(screen.hand->cur_selected(), nullptr);
  ui->Tap(*Item(7).gameObject());  // empty: nothing to select
  EXPECT_EQ(screen.hand->cur_selected(), nullptr);
}

TEST_F(CardDeckTest, TheMouseDragsACardFromItsSlotOntoTheFieldOnce) {
  player().AddMana(IntFloat(50), 0);
  engine::Input& input = match->engine().input();
  input.SetMousePresent(true);
  // Presses at from, moves in eight equal parts with a frame after each, then releases. The steps
  // matter: the hand sees the pointer travel instead of jump. At i = 8 the factor is 1, so the
  // release happens exactly at to. Settle then lets the match act before the cards are counted.
  auto drag = [&](Vector2f from, Vector2f to) {
    input.MoveMouse(from);
    input.PressMouseButton(0);
    ui->Step();
    for (int i = 1; i <= 8; ++i) {
      input.MoveMouse(from + (to - from) * (static_cast<float>(i) / 8.0f));
      ui->Step();
    }
    input.ReleaseMouseButton(0);
    ui->Step();
    Settle();
  };
  const float mana = player().mana();
  drag(ui->Centre(*Item(0).gameObject()), CellOnScreen(home));
  EXPECT_EQ(Deployed(100), 1);
  EXPECT_LT(player().mana(), mana + 2.5f);  // paid for (the refill adds at most this much)
  // The same card again, but let go on slot 3: the count has to stay at the one from the first
  // drag.
  drag(ui->Centre(*Item(0).gameObject()), ui->Centre(*Item(3).gameObject()));
  EXPECT_EQ(Deployed(100), 1);  // released over the hand
}

TEST_F(CardDeckTest, ADeadHeroShowsItsRevivalSecondsRoundedUpAndIsNotPlayable) {
  player().AddMana(IntFloat(100), 0);
  MatchCard_Hero& hero = *player().hero();
  const RVO::Vector2 at = grid().MakeCellPosSnap(0, home);
  ASSERT_TRUE(player().TrySpawnCard(hero, home, 1, at, at));
  // Waits for both the actor and the state, since the next line uses the actor's pointer and the
  // death must start from a hero in the field.
  ui->StepUntil([&] { return player().hero_actor() != nullptr && hero.state() == Const::HeroState_InField; }, 200);
  player().hero_actor()->AddDamage(nullptr, IntFloat(1000000), 0, false);
  ui->StepUntil([&] { return hero.state() == Const::HeroState_OnDeck_Dead; }, 100);
  // One more frame, so that the slot redraws after the state has changed.
  ui->Step();
  UICardDeck_Item& slot = Item(10);
  ASSERT_TRUE(slot.revive_time->gameObject()->activeSelf());
  // The small subtraction absorbs float error before rounding up: 5.00001 seconds still shows 5
  // where a bare ceil would give 6, while 4.2 shows 5.
  const int seconds = static_cast<int>(std::ceil(FrameTime::FrameToTime(hero.revive_remain_frame()) - 1e-4f));
  EXPECT_EQ(slot.revive_time->text(), std::to_string(seconds));
  EXPECT_FALSE(slot.slot.interactable);
  EXPECT_EQ(slot.icon->materialName(), UICardDeck_Item::GreyBright());
  ui->Screenshot("battle_hand_dead_hero");
}

TEST_F(CardDeckTest, TheUpgradeButtonShowsTheCostAndAsksForTheNextTier) {
  const int32_t cost = player().GetTownHallUpgradeCost();
  ui->Step();
  EXPECT_EQ(screen.hand->upgrade->txt_cost->text(), std::to_string(cost));
  EXPECT_FALSE(screen.hand->upgrade->available());  // two cards unlocked of the three it takes
  // A third card unlocked, and the mana.
  player().AddMana(IntFloat(40), 0);
  const BattleCardItem* viking = MatchCardDeck::FindBattleCardItem(player().deck_list(), 101);
  ASSERT_NE(viking, nullptr);  // the deck's own entry: the event names it by its place
  ASSERT_TRUE(player().TryAddDeckItem(player().card_deck()->FindFirstEmptyDeck(), *viking));
  // The unlock is a request that completes over several frames, so the condition is polled.
  ASSERT_TRUE(ui->StepUntil([&] { return player().Check_UpgradeTownHall_UnlockCondition(); }, 150));
  // Added after the unlock and larger than the cost, so that the mana spent on the third card does
  // not hold the button back.
  player().AddMana(IntFloat(static_cast<float>(cost) + 10), 0);
  ui->Step();
  ASSERT_TRUE(screen.hand->upgrade->available());
  ui->Tap(*screen.hand->upgrade->gameObject());
  Settle();
  const auto* hall = dynamic_cast<const TownHall*>(player().town_hall_actor());
  // The upgrade may already be done or still be running after Settle, so either counts. The cast
  // gives null if the actor is no TownHall, and then only the tier can pass.
  EXPECT_TRUE(player().tier() == 2 || (hall != nullptr && hall->is_upgrading()));
}

// Notices the match raises, counted.
struct CountingPresentation : UIMatchPresentation {
  void ShowNotice(std::string_view text) override {
    (void)text;
    ++notices;
  }
  int notices = 0;
};

TEST_F(CardDeckTest, AskingWhetherACardMayBePlayedRaisesNoNotice) {
  CountingPresentation counting;
  // The presentation is installed by pointer and counting is local, so the fixture's own must be
  // put back before the test returns. The checks in between are EXPECTs, which do not leave early,
  // so the last line is reached.
  MatchPresentation::Install(&counting);
  player().AddMana(IntFloat(200), 0);
  // Three barracks stand: a fourth is refused, every frame the hand asks.
  for (int i = 0; i < 3; ++i) player().SpawnCard(Card(2), grid().MakeCellPosSnap(2, {4 + 6 * i, 8}));
  // Several frames, so that a notice raised by the hand's own repeated asking would show in the
  // count.
  ui->Step(3);
  EXPECT_FALSE(player().CanSpawnCard(&Card(2), false));
  EXPECT_EQ(counting.notices, 0);
  // The grey icon shows that the hand did get the refusal, so the zero count is not for want of
  // asking.
  EXPECT_EQ(Item(1).icon->materialName(), UICardDeck_Item::GreyBright());
  EXPECT_FALSE(player().CanSpawnCard(&Card(2), true));  // asked to tell, it tells
  EXPECT_EQ(counting.notices, 1);
  MatchPresentation::Install(&presentation);
}

}  // namespace
}  // namespace battle_test
