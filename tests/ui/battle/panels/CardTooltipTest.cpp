// The card tooltip over the sample match: held, a slot explains its card
// (name, description, stat rows) on a board that fades in above it and
// stays inside the screen; released, it fades out. The option switches it.

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "foundation/util/NumberFormat.h"
#include "match/cards/MatchCard.h"
#include "refdata/actors/RefActor.h"
#include "refdata/actors/RefActorBasePower.h"
#include "ui/battle/carddeck/UICardDeck_Return.h"
#include "ui/battle/carddeck/UICardDeck_Upgrade.h"
#include "refdata/strings/StringManager.h"
#include "ui/battle/carddeck/UICardDeck.h"
#include "ui/battle/carddeck/UICardDeck_Item.h"
#include "ui/battle/panels/UIBattleGameMenu.h"
#include "ui/battle/panels/UICardDeck_Item_Tooltip.h"
#include "ui/battle/screen/BattleFixture.h"
#include "refdata/actors/RefActorLevelConfig.h"
#include "refdata/constants/ConstCodes.h"
#include "userdata/LocalPref.h"

namespace battle_test {
namespace {

using IconType = UICardDeck_Item_Tooltip::IconType;

class CardTooltipTest : public BattleFixture {
 protected:
  void SetUp() override {
    BattleFixture::SetUp();
    BattleHand::Install(screen.hand);
    ui->Step();
  }
  void TearDown() override {
    if (UICardDeck_Item_Tooltip* t = UICardDeck_Item_Tooltip::instance()) t->set_battle_tooltip_option(true);
    BattleFixture::TearDown();
  }
  UICardDeck_Item& Item(int i) { return *screen.hand->items[static_cast<size_t>(i)]; }
  UICardDeck_Item_Tooltip& Tip() { return *screen.hand->tooltip; }
  void Press(int i) {
    engine::Input& input = match->engine().input();
    input.SetMousePresent(true);
    input.MoveMouse(ui->Centre(*Item(i).gameObject()));
    input.PressMouseButton(0);
    ui->Step();
  }
  void Release() {
    match->engine().input().ReleaseMouseButton(0);
    ui->Step();
  }
  std::string Row(int i) { return Tip().stat_list()[static_cast<size_t>(i)].txt_value->text(); }
  std::string RowIcon(int i) { return Tip().stat_list()[static_cast<size_t>(i)].img_icon->sprite(); }
};

TEST_F(CardTooltipTest, AHeldUnitIsExplainedAboveItsSlotAndTheBoardFadesWithTheFinger) {
  Press(0);
  ASSERT_TRUE(Tip().gameObject()->activeSelf());
  const MatchCard& goblin = Card(100);
  // The sample match is ranked: the growth level before the name.
  EXPECT_EQ(Tip().txt_name->text(),
            StringManager::GetActorGrowthLevel(goblin.ref_card()->rarity, goblin.level()) + " " + StringManager::GetName(100));
  EXPECT_EQ(Tip().txt_desc->text(), StringManager::GetUnlockDeckTooltip(100));
  ASSERT_EQ(Tip().stat_used(), 2);
  EXPECT_EQ(Row(0), NumberFormat::Format(static_cast<float>(goblin.CalcHp()), "#"));
  EXPECT_EQ(RowIcon(0), Tip().stat_icons[static_cast<size_t>(IconType::Hp)]);
  EXPECT_EQ(Row(1), NumberFormat::Format(static_cast<float>(goblin.CalcAttackPower()), "#"));
  EXPECT_EQ(RowIcon(1), Tip().stat_icons[static_cast<size_t>(IconType::Ap)]);
  ui->Step(2);
  EXPECT_FLOAT_EQ(Tip().cur_alpha(), 1.0f);  // a tenth of a second
  // Slot 0 is at the screen's left: the board is pushed inside it.
  const float half = Tip().board->size().x * 0.5f;
  EXPECT_GE(Tip().board->transform().position().x - half, -0.01f);
  EXPECT_FLOAT_EQ(Tip().tip->transform().localScale().x, 1.0f);  // the slot lies left of the board's centre
  ui->Screenshot("battle_hand_tooltip_unit");
  Release();
  ui->Step(2);
  EXPECT_FLOAT_EQ(Tip().cur_alpha(), 0.0f);
  EXPECT_FALSE(Tip().gameObject()->activeSelf());
}

TEST_F(CardTooltipTest, ASecondCardRefillsTheBoardAndHidesTheRowsItDoesNotUse) {
  Press(0);
  ui->Step(2);
  Release();
  // The mine explains itself in words only; its board is shown again at once.
  Press(8);
  EXPECT_EQ(Tip().stat_used(), 0);
  EXPECT_EQ(Tip().stat_list().size(), 2u);  // kept, hidden
  EXPECT_FALSE(Tip().stat_list()[0].root->activeSelf());
  EXPECT_FALSE(Tip().power_root->activeSelf());
  EXPECT_EQ(Tip().txt_desc->text(), StringManager::FindUIString("BATTLE_TOOLTIP_MANA"));
  Release();
  ui->Step(2);
  // The seer's stats stay hidden; a building shows its two rows again.
  Press(1);
  EXPECT_EQ(Tip().stat_used(), 2);
  EXPECT_TRUE(Tip().stat_list()[1].root->activeSelf());
  Release();
}

TEST_F(CardTooltipTest, WithTheOptionOffAPressShowsNothing) {
  Tip().set_battle_tooltip_option(false);
  Press(0);
  EXPECT_FALSE(Tip().gameObject()->activeSelf());
  Release();
  // Switched off while shown, the board stays until the next match.
  Tip().set_battle_tooltip_option(true);
  Press(0);
  ui->Step(2);
  Tip().set_battle_tooltip_option(false);
  Release();
  EXPECT_TRUE(Tip().gameObject()->activeSelf());
  screen.hand->PrepareBattle();
  EXPECT_FALSE(Tip().gameObject()->activeSelf());
}

TEST_F(CardTooltipTest, TheSeerTheUpgradeAndTheReturnExplainThemselvesInWords) {
  struct Case {
    engine::GameObject* pressed;
    std::string name;
    std::string desc;
  };
  UICardDeck& hand = *screen.hand;
  const Case cases[] = {
      // The seer's reach is in its text; it has no rows.
      {Item(6).gameObject(), "",
       StringManager::Format(StringManager::GetUnlockDeckTooltip(407),
                             {NumberFormat::Format(static_cast<float>(Card(407).ref_base_power()->param1), "N0")})},
      {hand.upgrade->gameObject(), StringManager::FindUIString("BATTLE_TOOLTIP_UPGRADE_TITLE"),
       StringManager::FindUIString("BATTLE_TOOLTIP_UPGRADE")},
      {hand.btn_return->gameObject(), StringManager::FindUIString("BATTLE_ORDER_RETURN"), ""},
  };
  engine::Input& input = match->engine().input();
  input.SetMousePresent(true);
  for (const Case& c : cases) {
    input.MoveMouse(ui->Centre(*c.pressed));
    input.PressMouseButton(0);
    ui->Step();
    ASSERT_TRUE(Tip().gameObject()->activeSelf()) << c.pressed->name();
    EXPECT_EQ(Tip().stat_used(), 0) << c.pressed->name();
    EXPECT_FALSE(Tip().stat_root->activeInHierarchy()) << c.pressed->name();
    if (!c.name.empty()) {
      EXPECT_EQ(Tip().txt_name->text(), c.name);
    }
    if (!c.desc.empty()) {
      EXPECT_EQ(Tip().txt_desc->text(), c.desc);
    }
    Release();
    ui->Step(2);
  }
}

TEST_F(CardTooltipTest, TheMenusSwitchTurnsTheTooltipOffAndOnAtOnce) {
  LocalPref::InitSingleton(*match->engine().CreateGameObject("LocalPref"));
  const bool was = Tip().battle_tooltip_option();
  screen.menu->OnBtnShowBattleTooltip();
  EXPECT_EQ(Tip().battle_tooltip_option(), !was);
  Press(0);
  EXPECT_EQ(Tip().gameObject()->activeSelf(), !was);
  Release();
  screen.menu->OnBtnShowBattleTooltip();
  EXPECT_EQ(Tip().battle_tooltip_option(), was);
}

// A hand holding the random spell, which has drawn the bladewind.
class RandomSpellTooltipTest : public CardTooltipTest {
 protected:
  MatchScript Script() const override {
    MatchScript s = SampleScript();
    s.player.cards.push_back(Const::ActorID_Spell_Random);
    s.events.push_back({5, MatchScriptEvent::Kind::Slot, Const::ActorID_Spell_Random, 3, 0, 0, 0});
    return s;
  }
};

TEST_F(RandomSpellTooltipTest, ADrawnSpellShowsItsStatsAtTheRandomCardsRarity) {
  MatchCard& random = Card(Const::ActorID_Spell_Random);
  ASSERT_EQ(Item(3).slot.card, &random);
  // As the player's drawn-spell event leaves it.
  random.set_ReplaceActor_ID(Const::ActorID_Spell_BladeWind);
  Item(3).icon->set_sprite(random.ref_card()->icon);
  Press(3);
  ASSERT_TRUE(Tip().gameObject()->activeSelf());
  const RefActor& drawn = *random.ref_card();
  ASSERT_EQ(drawn.id, Const::ActorID_Spell_BladeWind);
  // Its own rarity is not the random card's: the row is the random card's.
  ASSERT_NE(drawn.rarity, random.ref_real_card()->rarity);
  const RefActorBasePower* power = RefActorBasePower::GetCustom(drawn, random.current_tier(),
                                                                random.ref_real_card()->rarity, random.level(), false);
  ASSERT_NE(power, nullptr);
  EXPECT_EQ(Tip().txt_desc->text(), StringManager::GetUnlockDeckTooltip(drawn.id));
  ASSERT_EQ(Tip().stat_used(), 1);
  EXPECT_EQ(Row(0), NumberFormat::Format(static_cast<float>(power->attack_power), "#"));
  EXPECT_EQ(Tip().txt_level->text(),
            StringManager::GetActorGrowthLevel(
                drawn.rarity, RefActorLevelConfig::GetCardLevelFromGrowthLevel(drawn.rarity, power->level)));
  Release();
}

}  // namespace
}  // namespace battle_test
