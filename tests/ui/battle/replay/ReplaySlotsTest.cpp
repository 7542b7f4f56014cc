// A replay panel's slot widgets bound to the sample match's player: which
// state a card slot shows (first rule that holds), how each state looks,
// the random spell's face, the countdowns of the slot and of the hero's
// skill, and that a widget looks again only when a revision moved.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "match/cards/MatchCard_Hero.h"
#include "match/cards/MatchCard_Spell.h"
#include "match/cards/MatchHeroSkill.h"
#include "refdata/actors/RefActor.h"
#include "refdata/constants/Const.h"
#include "refdata/constants/ConstCodes.h"
#include "refdata/strings/StringManager.h"
#include "ui/battle/carddeck/UICardDeck_Item.h"
#include "ui/battle/carddeck/UICardDeck_Item_Gauge.h"
#include "ui/battle/replay/UIReplay.h"
#include "ui/battle/replay/UIReplay_PlayerDeck.h"
#include "ui/battle/replay/UIReplay_PlayerDeck_Item.h"
#include "ui/battle/replay/UIReplay_PlayerDeck_Item_Hero.h"
#include "ui/battle/replay/UIReplay_PlayerDeck_Item_HeroSkill.h"
#include "ui/battle/replay/UIReplay_PlayerDeck_Status.h"
#include "ui/battle/replay/ReplayTexts.h"
#include "refdata/actors/RefActorBasePower.h"
#include "match/cards/MatchCardDeck.h"
#include "ui/framework/widgets/card/UICardHeroEdge.h"
#include "engine/NameHash.h"
#include "engine/animation/Animator.h"
#include "refdata/IconData.h"
#include "refdata/RefTablesFixture.h"
#include "ui/battle/screen/BattleFixture.h"

namespace battle_test {
namespace {

using Item = UIReplay_PlayerDeck_Item_Base;
constexpr int32_t kGoblin = 100;
constexpr int32_t kBladewind = 400;
constexpr int32_t kRandomSpell = 408;

class ReplaySlotsTest : public BattleFixture {
 public:
  using BattleFixture::player;
  bool FindsHome() const override { return false; }
  void SetUp() override {
    BattleFixture::SetUp();
    ASSERT_TRUE(AddCard(kBladewind, 2));
    replay = UIReplay::Build(*screen.battle->gameObject());
    replay->player_deck->Setup(&player());
    for (int i = 0; i < 3; ++i) ASSERT_NE(player().card_deck()->card(i), nullptr) << "slot " << i;
  }
  // Puts a card of the deck list in that slot, as the player's own request
  // does, and plays until the deck holds it.
  bool AddCard(int32_t ref_id, int32_t index) {
    player().AddMana(IntFloat(100), 0);
    const BattleCardItem* entry = MatchCardDeck::FindBattleCardItem(player().deck_list(), ref_id);
    if (entry == nullptr || !player().TryAddDeckItem(index, *entry)) return false;
    return ui->StepUntil([&] { return player().card_deck()->card(index) != nullptr; }, 100);
  }
  Item& Slot(int i) { return *replay->player_deck->card_items()[static_cast<size_t>(i)]; }
  void SpendAllMana() { player().ConsumeMana(0, static_cast<int32_t>(player().mana())); }
  void FillPopulation() { player().card_deck()->set_population(player().card_deck()->population_max()); }
  static bool Shown(const engine::Component* c) { return c != nullptr && c->gameObject()->activeSelf(); }

  UIReplay* replay = nullptr;
};

std::string GreyName() {
  return Const::Material_Grayscale != nullptr ? Const::Material_Grayscale->shader_name() : "RTS/Grayscale";
}

struct SlotCase {
  const char* name;
  int slot;  // 0 the goblin, 2 the bladewind
  void (*arrange)(ReplaySlotsTest&, MatchCard&);
  int32_t state;
};

// The precedence: each case makes the rule above the one it shows fail.
TEST_F(ReplaySlotsTest, ASlotShowsTheFirstRuleThatHoldsAndItsLook) {
  const SlotCase cases[] = {
      {"unlocking before all else", 0,
       [](ReplaySlotsTest& t, MatchCard& c) {
         t.SpendAllMana();
         c.set_unlock_remain_frame(25);
       },
       Item::State_Unlocking},
      {"returned units go out without mana", 0,
       [](ReplaySlotsTest& t, MatchCard& c) {
         t.SpendAllMana();
         t.FillPopulation();
         c.set_amount_in_deck(1);
       },
       Item::State_Available},
      {"cool time before mana and population", 2,
       [](ReplaySlotsTest& t, MatchCard& c) {
         t.SpendAllMana();
         t.FillPopulation();
         static_cast<MatchCard_Spell&>(c).Use();
       },
       Item::State_WaitCoolTime},
      {"population before mana", 0,
       [](ReplaySlotsTest& t, MatchCard&) {
         t.SpendAllMana();
         t.FillPopulation();
       },
       Item::State_NotEnoughPopulation},
      {"short of mana", 0, [](ReplaySlotsTest& t, MatchCard&) { t.SpendAllMana(); }, Item::State_NotEnoughMana},
      {"mana equal to the cost", 0,
       [](ReplaySlotsTest& t, MatchCard& c) {
         t.SpendAllMana();
         t.player().AddMana(IntFloat(c.ref_card()->single_training_cost()), 0);
         ASSERT_EQ(t.player().mana(), static_cast<float>(c.ref_card()->single_training_cost()));
       },
       Item::State_Available},
  };
  for (const SlotCase& k : cases) {
    SCOPED_TRACE(k.name);
    ASSERT_NE(player().card_deck()->card(k.slot), nullptr);
    MatchCard& card = *player().card_deck()->card(k.slot);
    player().AddMana(IntFloat(100), 0);
    player().card_deck()->set_population(IntFloat(0));
    card.set_unlock_remain_frame(0);
    card.set_amount_in_deck(0);
    if (auto* spell = dynamic_cast<MatchCard_Spell*>(&card)) {
      for (int i = 0; i < 5000 && spell->remain_cool_time() > 0; ++i) spell->doStep();
    }
    k.arrange(*this, card);
    Item& item = Slot(k.slot);
    item.Setup(&card);
    ASSERT_EQ(item.cur_state(), k.state);

    // The looks by state.
    const engine::Image& icon = *item.image_icon;
    switch (k.state) {
      case Item::State_Unlocking:
        EXPECT_EQ(icon.materialName(), GreyName());
        EXPECT_EQ(icon.color(), Item::color_unlocking);
        EXPECT_EQ(item.txt_unlock_remain_time->text(), "3") << "25 frames round up to 3 s";
        EXPECT_TRUE(Shown(item.txt_unlock_remain_time));
        EXPECT_FALSE(Shown(item.txt_level));
        break;
      case Item::State_WaitCoolTime:
        EXPECT_EQ(icon.materialName(), "");
        EXPECT_EQ(icon.color(), Item::color_under_gauge);
        EXPECT_TRUE(Shown(item.gauge_cooltime));
        EXPECT_EQ(item.gauge_cooltime->target->sprite(), card.ref_card()->icon);
        EXPECT_TRUE(Shown(item.txt_unlock_remain_time));
        EXPECT_EQ(item.txt_unlock_remain_time->text(),
                  std::to_string(static_cast<MatchCard_Spell&>(card).remain_cool_time_second()));
        EXPECT_EQ(item.txt_level->color(), Item::color_white);
        break;
      case Item::State_NotEnoughMana:
        EXPECT_EQ(icon.materialName(), UICardDeck_Item::GreyBright());
        EXPECT_EQ(item.gauge_mana->target->materialName(), UICardDeck_Item::GreyBright());
        EXPECT_EQ(icon.color(), Item::color_under_gauge);
        EXPECT_TRUE(Shown(item.gauge_mana));
        EXPECT_EQ(item.txt_level->color(), Item::color_red);
        break;
      case Item::State_NotEnoughPopulation:
        EXPECT_EQ(icon.materialName(), UICardDeck_Item::GreyBright());
        EXPECT_EQ(icon.color(), Item::color_white);
        EXPECT_FALSE(Shown(item.gauge_mana));
        EXPECT_EQ(item.txt_level->color(), Item::color_red);
        break;
      case Item::State_Available:
        EXPECT_EQ(icon.materialName(), "");
        EXPECT_EQ(icon.color(), Item::color_white);
        EXPECT_FALSE(Shown(item.gauge_mana));
        EXPECT_FALSE(Shown(item.gauge_cooltime));
        EXPECT_FALSE(Shown(item.txt_unlock_remain_time));
        EXPECT_TRUE(Shown(item.txt_level));
        EXPECT_EQ(item.txt_level->color(), Item::color_white);
        break;
    }
  }
}

TEST_F(ReplaySlotsTest, AnEmptySlotShowsTheEmptySpriteAndNeverRefreshes) {
  Item& item = Slot(0);
  item.Setup(nullptr);
  EXPECT_EQ(item.cur_state(), Item::State_Empty);
  EXPECT_EQ(item.image_icon->color(), Item::color_unlocking);
  EXPECT_FALSE(Shown(item.gauge_mana));
  EXPECT_FALSE(Shown(item.gauge_cooltime));
  EXPECT_FALSE(Shown(item.icon_random));
  const std::string sprite = item.image_icon->sprite();
  player().AddMana(IntFloat(30), 0);
  item.Update();
  EXPECT_EQ(item.cur_state(), Item::State_Empty);
  EXPECT_EQ(item.image_icon->sprite(), sprite);
}

// A change the widget watches no revision of is not seen; a moved revision
// brings the new state.
TEST_F(ReplaySlotsTest, AWidgetLooksAgainOnlyWhenARevisionMoved) {
  MatchCard& goblin = Card(kGoblin);
  player().AddMana(IntFloat(100), 0);
  Item& item = Slot(0);
  item.Setup(&goblin);
  ASSERT_EQ(item.cur_state(), Item::State_Available);
  goblin.set_unlock_remain_frame(40);  // no revision moved
  item.Update();
  EXPECT_EQ(item.cur_state(), Item::State_Available);
  goblin.set_revision(goblin.revision() + 1);
  item.Update();
  EXPECT_EQ(item.cur_state(), Item::State_Unlocking);
  EXPECT_EQ(item.txt_unlock_remain_time->text(), "4");
}

// Only the owner moving (its mana, as every frame of a match): the slot still
// follows the mana across the card's cost both ways, its mana gauge follows
// every change while short, and the deck's population is still seen.
TEST_F(ReplaySlotsTest, ASlotFollowsTheManaAcrossItsCostBothWays) {
  MatchCard& goblin = Card(kGoblin);
  const int32_t cost = goblin.ref_card()->single_training_cost();
  ASSERT_GE(cost, 2);
  player().AddMana(IntFloat(100), 0);
  Item& item = Slot(0);
  item.Setup(&goblin);
  ASSERT_EQ(item.cur_state(), Item::State_Available);
  const int32_t card_revision = goblin.revision();
  const int32_t deck_revision = player().card_deck()->revision();
  struct Step {
    const char* name;
    void (*act)(ReplaySlotsTest&, int32_t cost);
    int32_t state;
  };
  const Step steps[] = {
      {"all mana spent", [](ReplaySlotsTest& t, int32_t) { t.SpendAllMana(); }, Item::State_NotEnoughMana},
      {"a point back, still short", [](ReplaySlotsTest& t, int32_t) { t.player().AddMana(IntFloat(1), 0); },
       Item::State_NotEnoughMana},
      {"up to the cost", [](ReplaySlotsTest& t, int32_t c) { t.player().AddMana(IntFloat(c - 1), 0); },
       Item::State_Available},
      {"more, nothing crossed", [](ReplaySlotsTest& t, int32_t) { t.player().AddMana(IntFloat(1), 0); },
       Item::State_Available},
      {"two spent, short again", [](ReplaySlotsTest& t, int32_t) { t.player().ConsumeMana(0, 2); },
       Item::State_NotEnoughMana},
  };
  for (const Step& k : steps) {
    SCOPED_TRACE(k.name);
    k.act(*this, cost);
    item.Update();
    EXPECT_EQ(item.cur_state(), k.state);
    if (k.state == Item::State_NotEnoughMana) {
      EXPECT_FLOAT_EQ(item.gauge_mana->target_ratio(), player().mana() / static_cast<float>(cost));
      EXPECT_TRUE(Shown(item.gauge_mana));
    } else {
      EXPECT_FALSE(Shown(item.gauge_mana));
    }
  }
  EXPECT_EQ(goblin.revision(), card_revision) << "the card itself never moved";
  EXPECT_EQ(player().card_deck()->revision(), deck_revision);

  player().AddMana(IntFloat(100), 0);
  FillPopulation();
  item.Update();
  EXPECT_EQ(item.cur_state(), Item::State_NotEnoughPopulation);
  player().card_deck()->set_population(IntFloat(0));
  item.Update();
  EXPECT_EQ(item.cur_state(), Item::State_Available);
}

// Over frames a slot follows its card on its own.
TEST_F(ReplaySlotsTest, ASlotFollowsItsCardOverFrames) {
  MatchCard& goblin = Card(kGoblin);
  player().AddMana(IntFloat(100), 0);
  ui->Step(1);
  Item& item = Slot(0);
  ASSERT_EQ(item.card(), &goblin);
  ASSERT_EQ(item.cur_state(), Item::State_Available);
  goblin.set_unlock_remain_frame(40);
  goblin.set_revision(goblin.revision() + 1);
  ui->Step(1);
  EXPECT_EQ(item.cur_state(), Item::State_Unlocking);
}

// The hero's health bars come from its power row, which its tier picks: the
// marks follow a town-hall upgrade.
TEST_F(ReplaySlotsTest, TheHeroGridMarksFollowItsTier) {
  UIReplay_PlayerDeck_Item_Hero& widget = *replay->player_deck->item_hero;
  MatchCard_Hero& hero = *player().hero();
  auto marks_wanted = [&] {
    const RefActorBasePower* power = hero.ref_base_power();
    const int32_t grid = power != nullptr ? power->hp_grid : 0;
    return static_cast<size_t>(grid > 1 ? grid - 1 : 0);
  };
  widget.Setup(&hero);
  const size_t at_tier_one = marks_wanted();
  ASSERT_EQ(widget.grid_marks().size(), at_tier_one);
  player().OnTownHallUpgraded(player().town_hall_actor(), 2);
  ASSERT_NE(marks_wanted(), at_tier_one) << "the sample hero's bars differ by tier";
  widget.Update();
  EXPECT_EQ(widget.grid_marks().size(), marks_wanted());
}

// The population texts are kept by value: going back to a value shows its
// own text again, and the full mark follows the count.
TEST_F(ReplaySlotsTest, ThePopulationTextFollowsItsValueBackAndForth) {
  UIReplay_PlayerDeck_Status& status = *replay->player_deck->status;
  MatchCardDeck& deck = *player().card_deck();
  const IntFloat max = deck.population_max();
  const std::string max_text = max.ToString("0.#");
  const std::pair<IntFloat, const char*> values[] = {
      {IntFloat(3), "3"}, {IntFloat(9) / IntFloat(2), "4.5"}, {IntFloat(3), "3"}, {max, nullptr}, {IntFloat(3), "3"}};
  for (const auto& [value, text] : values) {
    SCOPED_TRACE(value.ToString("0.#"));
    deck.set_population(value);
    status.Follow();
    const std::string shown = text != nullptr ? text : max_text.c_str();
    EXPECT_EQ(status.txt_population->text(), ReplayTexts::Population(shown, max_text, false));
    EXPECT_EQ(status.txt_population_max->gameObject()->activeSelf(), value >= max);
  }
}

// The sample deck with the random spell in place of the seer, added 4th.
class RandomSpellSlotTest : public ReplaySlotsTest {
 protected:
  MatchScript Script() const override {
    MatchScript s = SampleScript();
    s.player.cards.back() = kRandomSpell;
    return s;
  }
  void SetUp() override {
    ReplaySlotsTest::SetUp();
    ASSERT_TRUE(AddCard(kRandomSpell, 3));
    replay->player_deck->Setup(&player());
  }
};

// The random spell shows its own face until it turns into another spell;
// the new face comes with the next state that refreshes it.
TEST_F(RandomSpellSlotTest, TheRandomSpellTakesItsNewFaceWhenItBecomesAvailableAgain) {
  ASSERT_NE(player().card_deck()->card(3), nullptr);
  MatchCard& random = *player().card_deck()->card(3);
  ASSERT_EQ(random.ref_id(), kRandomSpell);
  player().AddMana(IntFloat(100), 0);
  Item& item = Slot(3);
  item.Setup(&random);
  ASSERT_EQ(item.cur_state(), Item::State_Available);
  const std::string own_face = item.image_icon->sprite();
  EXPECT_EQ(own_face, random.ref_real_card()->icon);
  ASSERT_NE(item.txt_level, nullptr);
  EXPECT_EQ(item.txt_level->text(), StringManager::GetActorGrowthLevel(random.ref_card()->rarity, random.level()));

  random.set_ReplaceActor_ID(kBladewind);
  SpendAllMana();
  random.set_revision(random.revision() + 1);
  item.Update();
  ASSERT_EQ(item.cur_state(), Item::State_NotEnoughMana);
  EXPECT_EQ(item.image_icon->sprite(), own_face) << "short of mana keeps the face";
  player().AddMana(IntFloat(100), 0);
  item.Update();
  ASSERT_EQ(item.cur_state(), Item::State_Available);
  EXPECT_EQ(item.image_icon->sprite(), random.ref_card()->icon);
  EXPECT_NE(item.image_icon->sprite(), own_face);
  EXPECT_EQ(item.txt_level->text(), StringManager::GetActorGrowthLevel(random.ref_real_card()->rarity, random.level()))
      << "its level goes with its new face";
}

// The hero skill's countdown hides under a second left; a cooling card
// slot shows its countdown whatever it says.
TEST_F(ReplaySlotsTest, TheSkillCountdownHidesUnderASecondButACoolingSlotAlwaysShowsIt) {
  MatchHeroSkill* skill = player().hero()->skill(Const::HeroSkillType_Active);
  ASSERT_NE(skill, nullptr);
  UIReplay_PlayerDeck_Item_HeroSkill& widget = *replay->player_deck->item_hero_skill;
  skill->ResetToCoolTime();
  widget.Setup(player().hero());
  if (skill->remain_cool_time_second() >= 1) {  // a hero whose skill cools at this tier
    EXPECT_TRUE(Shown(widget.txt_unlock_remain_time));
    EXPECT_EQ(widget.txt_unlock_remain_time->text(), std::to_string(skill->remain_cool_time_second()));
  }
  skill->SetUse();
  skill->set_revision(skill->revision() + 1);
  widget.Update();
  EXPECT_EQ(skill->remain_cool_time_second(), 0);
  EXPECT_FALSE(Shown(widget.txt_unlock_remain_time));

  // The bladewind cools down to its last frames: its slot still counts.
  auto& spell = static_cast<MatchCard_Spell&>(Card(kBladewind));
  spell.set_unlock_remain_frame(0);
  spell.Use();
  Item& slot = Slot(2);
  slot.Setup(&spell);
  ASSERT_EQ(slot.cur_state(), Item::State_WaitCoolTime);
  for (int i = 0; i < 2000 && !spell.CanUse() && spell.remain_cool_time_second() > 0; ++i) spell.doStep();
  spell.set_revision(spell.revision() + 1);
  slot.Update();
  if (!spell.CanUse()) {
    EXPECT_EQ(slot.cur_state(), Item::State_WaitCoolTime);
    EXPECT_TRUE(Shown(slot.txt_unlock_remain_time));
    EXPECT_EQ(slot.txt_unlock_remain_time->text(), std::to_string(spell.remain_cool_time_second()));
  }
}

// The hero: ready at full alpha with its edge alive, on the field at 0.35,
// dead greyed (the edge too) with the revive countdown and no gauge.
TEST_F(ReplaySlotsTest, TheHeroShowsItsStatesAndItsEdgeFollows) {
  UIReplay_PlayerDeck_Item_Hero& widget = *replay->player_deck->item_hero;
  MatchCard_Hero& hero = *player().hero();
  replay->player_deck->SetupHeroEdge(3);
  ASSERT_NE(widget.ui_hero_edge, nullptr);
  EXPECT_EQ(widget.ui_hero_edge->edge_level(), 3);
  widget.Setup(&hero);
  ASSERT_EQ(widget.cur_state(), UIReplay_PlayerDeck_Item_Hero::State_HeroReady);
  ASSERT_NE(widget.txt_level, nullptr);
  EXPECT_EQ(widget.txt_level->text(), StringManager::GetActorGrowthLevel(hero.ref_card()->rarity, hero.level()))
      << "the growth level, not the card's own";
  EXPECT_FLOAT_EQ(widget.canvas_group->alpha(), 1.0f);
  EXPECT_EQ(widget.ui_hero_edge->icon_hero_edge->materialName(), "");
  EXPECT_TRUE(widget.gauge_root->activeSelf());

  hero.OnSpawn();
  widget.Update();
  EXPECT_EQ(widget.cur_state(), UIReplay_PlayerDeck_Item_Hero::State_HeroInField);
  EXPECT_FLOAT_EQ(widget.canvas_group->alpha(), UIReplay_PlayerDeck_Item_Hero::kDeployingAlpha);

  hero.OnHeroDead();
  widget.Update();
  ASSERT_EQ(widget.cur_state(), UIReplay_PlayerDeck_Item_Hero::State_HeroDead);
  EXPECT_EQ(widget.image_icon->materialName(), UICardDeck_Item::GreyBright());
  EXPECT_FALSE(widget.ui_hero_edge->icon_hero_edge->materialName().empty()) << "the edge greys with the hero";
  EXPECT_FALSE(widget.gauge_root->activeSelf());
  EXPECT_TRUE(Shown(widget.revive_time));
  EXPECT_EQ(widget.revive_time->text(),
            std::to_string(static_cast<int32_t>(std::ceil(static_cast<float>(hero.revive_remain_frame()) * 0.1f))));
  EXPECT_FLOAT_EQ(widget.canvas_group->alpha(), 1.0f);
}

// A hero card with a skin shows the skin's icon (the sample skin 2 of hero
// 1000); without one, its row's.
TEST_F(ReplaySlotsTest, ASkinnedHeroShowsItsSkinsIcon) {
  UIReplay_PlayerDeck_Item_Hero& widget = *replay->player_deck->item_hero;
  for (const int32_t skin : {2, 0}) {
    SCOPED_TRACE(skin);
    MatchCard_Hero card(player().card_deck(), 0, BattleCardItem(1000, 1, skin));
    ASSERT_NE(card.ref_card(), nullptr);
    widget.Setup(&card);
    EXPECT_EQ(widget.image_icon->sprite(), skin != 0 ? std::string("icon_hero_dereze_winter") : card.ref_card()->icon);
    widget.Setup(player().hero());
  }
}

// A frame from level 4 moves: the panel's layout sets its animation's
// trigger; the sample table's top level 3 has none.
TEST_F(ReplaySlotsTest, AHeroEdgeFromLevelFourPlaysItsAnimation) {
  reftest::LoadTables({{"RefHonorHeroEdge", R"({"c":["level","win_count","icon"],"r":[
      [1,10,"hero_edge_01"],[2,50,"hero_edge_02"],[3,200,"hero_edge_03"],[4,400,"hero_edge_04"]]})"}});
  IconData::Install([](std::string_view name) -> std::shared_ptr<const IconSprite> {
    return name.empty() ? nullptr : std::make_shared<const IconSprite>(IconSprite{std::string(name)});
  });
  UIReplay_PlayerDeck& deck = *replay->player_deck;
  for (const auto& [level, moves] : {std::pair{3, false}, std::pair{4, true}}) {
    SCOPED_TRACE(level);
    deck.SetupHeroEdge(level);
    ASSERT_NE(deck.item_hero->ui_hero_edge->ani_hero_edge, nullptr);
    deck.item_hero->ui_hero_edge->ani_hero_edge->ResetTrigger(engine::NameHash("edge1"));
    deck.OnFrameAnimation();
    EXPECT_EQ(deck.item_hero->ui_hero_edge->ani_hero_edge->IsTriggerSet(engine::NameHash("edge1")), moves);
  }
  IconData::Install(nullptr);
  reftest::LoadTables({{"RefHonorHeroEdge", R"({"c":["level","win_count","icon"],"r":[
      [1,10,"hero_edge_01"],[2,50,"hero_edge_02"],[3,200,"hero_edge_03"]]})"}});
}

// The return slot over frames of a match: the return until units are called
// back (however the mana moves meanwhile), the cancel while one is on its
// way, the return again once the call is cancelled.
class ReplayReturnSlotTest : public BattleFixture {};

TEST_F(ReplayReturnSlotTest, TheReturnSlotOffersTheCancelOnlyWhileUnitsAreOnTheirWayBack) {
  using Return = UIReplay_PlayerDeck_Return;
  UIReplay* replay = UIReplay::Build(*screen.battle->gameObject());
  replay->player_deck->Setup(&player());
  Return& slot = *replay->player_deck->item_return;
  player().AddMana(IntFloat(50), 0);
  SelectCard(kGoblin);
  ui->Tap(CellOnScreen(home));
  ASSERT_TRUE(ui->StepUntil([&] { return Deployed(kGoblin) == 1 && player().wait_spawn_list().empty(); }, 100));
  ui->Step(30);
  EXPECT_EQ(slot.cur_state(), Return::State_Return);
  EXPECT_TRUE(slot.tr_use->activeSelf());

  player().UseHeroSkill_Return(200);
  ui->Step(2);
  EXPECT_EQ(slot.cur_state(), Return::State_Cancel) << "the goblin is on its way back";
  EXPECT_TRUE(slot.tr_cancel->activeSelf());
  EXPECT_FALSE(slot.tr_use->activeSelf());

  player().UseHeroSkill_CancelReturn();
  ui->Step(2);
  EXPECT_EQ(slot.cur_state(), Return::State_Return);
  EXPECT_TRUE(slot.tr_use->activeSelf());
}

}  // namespace
}  // namespace battle_test
