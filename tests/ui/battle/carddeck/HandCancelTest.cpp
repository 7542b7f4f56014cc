// The two cancel faces of the hand: the return button while the player's
// units walk back (what cancelling gives, and a tap that cancels), and the
// hero-skill slot while the hero's active skill may be called off. The
// player's hero here keeps a field up after its skill, which it can cancel.

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "match/cards/MatchCard_Hero.h"
#include "match/cards/MatchHeroSkill.h"
#include "refdata/constants/ConstCodes.h"
#include "ui/battle/carddeck/UICardDeck.h"
#include "ui/battle/carddeck/UICardDeck_Item.h"
#include "ui/battle/carddeck/UICardDeck_Return.h"
#include "ui/battle/screen/BattleFixture.h"

namespace battle_test {
namespace {

class HandCancelTest : public BattleFixture {
 protected:
  MatchScript Script() const override {
    MatchScript s = SampleScript();
    s.player.hero = Const::ActorID_Hero_Dodo;
    return s;
  }
  void SetUp() override {
    BattleFixture::SetUp();
    BattleHand::Install(screen.hand);
    ui->Step();
  }
  UICardDeck& Hand() { return *screen.hand; }
};

TEST_F(HandCancelTest, WhileUnitsWalkBackTheReturnButtonOffersTheirCancelAndATapCancels) {
  UICardDeck_Return& button = *Hand().btn_return;
  player().AddMana(IntFloat(100), 0);
  for (int i = 0; i < 3; ++i) player().SpawnCard(Card(100), grid().MakeCellPosSnap(0, {home.x + i, home.y}));
  // Deployed and marching off: far enough from the hall to take a while back.
  ui->Step(150);
  int32_t cost = 0, count = 0;
  player().CalcReturnCost(cost, count);
  ASSERT_GE(count, 1);
  ui->Tap(*button.gameObject());
  ASSERT_TRUE(ui->StepUntil([&] { return button.state() == UICardDeck_Return::State_Cancel; }, 60));
  EXPECT_TRUE(button.tr_cancel->activeSelf());
  EXPECT_FALSE(button.tr_use->activeSelf());
  int32_t gain = 0, walking = 0;
  player().CalcCancelReturnCost(gain, walking);
  ASSERT_GE(walking, 1);
  EXPECT_EQ(button.txt_cost->text(), "+" + std::to_string(gain));
  ui->Screenshot("battle_hand_return_cancel");
  // The tap now calls the return off: the units stop walking back.
  ui->Tap(*button.gameObject());
  ASSERT_TRUE(ui->StepUntil([&] { return button.state() == UICardDeck_Return::State_Return; }, 60));
  player().CalcCancelReturnCost(gain, walking);
  EXPECT_EQ(walking, 0);
  EXPECT_TRUE(button.tr_use->activeSelf());
}

TEST_F(HandCancelTest, TheSkillSlotShowsTheCancelFaceWhileTheHerosSkillMayBeCalledOff) {
  UICardDeck_Item& skill = *Hand().items[UICardDeck::kSkillItem];
  player().AddMana(IntFloat(100), 0);
  MatchCard_Hero& hero = *player().hero();
  const RVO::Vector2 at = grid().MakeCellPosSnap(0, home);
  ASSERT_TRUE(player().TrySpawnCard(hero, home, 1, at, at));
  ASSERT_TRUE(ui->StepUntil([&] { return skill.skill_state() == UICardDeck_Item::kSkillUse; }, 300));
  EXPECT_FALSE(skill.cancel_icon->gameObject()->activeSelf());
  EXPECT_TRUE(skill.icon->gameObject()->activeSelf());
  player().AddMana(IntFloat(100), 0);
  player().ControlHero(Const::HeroSkillType_Active, Vector2f{static_cast<float>(at.x), static_cast<float>(at.y)}, 0);
  ASSERT_TRUE(ui->StepUntil([&] { return skill.skill_state() == UICardDeck_Item::kSkillCancel; }, 300));
  EXPECT_TRUE(skill.cancel_icon->gameObject()->activeSelf());
  EXPECT_FALSE(skill.icon->gameObject()->activeSelf());
  EXPECT_TRUE(skill.slot.interactable);
  ui->Screenshot("battle_hand_skill_cancel");
  // Called off, the slot offers the skill again (once it has cooled down).
  player().ControlHero(Const::HeroSkillType_CancelActive, Vector2f{}, 0);
  ASSERT_TRUE(ui->StepUntil([&] { return skill.skill_state() != UICardDeck_Item::kSkillCancel; }, 100));
  EXPECT_FALSE(skill.cancel_icon->gameObject()->activeSelf());
}

}  // namespace
}  // namespace battle_test
