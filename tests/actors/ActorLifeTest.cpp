// Creation from a card, stats from rows, bonuses and buffs, deploy frames,
// tier-up and the end of life.
#include <gtest/gtest.h>

#include "actors/ActorFixture.h"
#include "engine/scene/GameObjectCache.h"
#include "engine/animation/Animator.h"
#include "refdata/constants/AnimationIds.h"
#include "refdata/actors/RefActorBasePower.h"

namespace actors_test {
namespace {

// Counts the clones that wait for reuse in the pool of this template, keyed by the instance id of
// its game object. It gives 0 both when no pool exists yet and when every pooled clone is in use.
// The template is dereferenced unchecked, so it must have been found first.
size_t FreeClones(ActorData* tmpl) {
  const GameObjectCache::Cache* cache = GameObjectCache::instance().FindCache(tmpl->gameObject()->GetInstanceID());
  return cache != nullptr ? cache->free_list.size() : 0;
}

// Compares whole lines, so a message with extra text before or after it does not count.
bool Logged(const engine::LogCapture& log, const std::string& text) {
  for (const auto& line : log.lines()) {
    if (line.text == text) return true;
  }
  return false;
}

// Two ways creation can fail after a clone is taken: no class under the template's name, and no
// card to read a row from. Both must return null, leave the field's actor list empty and put the
// clone back.
TEST_F(ActorTest, CreationWithoutAClassOrACardRowGivesNoneAndReturnsTheClone) {
  ActorData* nameless = engine.templates().Create("Actor/nameless")->AddComponent<ActorData>();
  nameless->set_actor_class("Nameless");  // no class runs under this name
  ActorData* goblin = Template("Actor/goblin");
  {
    engine::LogCapture log;
    EXPECT_EQ(Spawn("Actor/nameless", Card(100), nullptr, P(0, 0), 0, 1), nullptr);
    EXPECT_TRUE(Logged(log, "can't find actor class : Nameless"));
    EXPECT_EQ(Spawn("Actor/goblin", nullptr, nullptr, P(0, 0), 0, 2), nullptr);
  }
  EXPECT_EQ(FreeClones(nameless), 1u);
  EXPECT_EQ(FreeClones(goblin), 1u);
  EXPECT_TRUE(field->actors().empty());

  // The clone handed back serves the next actor of that template.
  TestUnit* unit = Spawn("Actor/goblin", Card(100), nullptr, P(0, 0), 0, 3);
  ASSERT_NE(unit, nullptr);
  // The count falls from 1 to 0 because the waiting clone was taken; a freshly made one would have
  // left it at 1.
  EXPECT_EQ(FreeClones(goblin), 0u);
  EXPECT_EQ(unit->ref_id(), 100);
}

TEST_F(ActorTest, TheRandomSpellCardTakesItsPowerRowWithItsRealRowsRarity) {
  // Without an owner the tier is 1, the same value passed to the power row lookups below. The rows
  // are compared by pointer, so the actor must hold the very row the lookup returns.
  TestCard* card = Card(408, false);
  ASSERT_NE(card->ref_card(), nullptr);
  TestUnit* spell = Spawn("Actor/goblin", card, nullptr, P(0, 0), 0, 1);
  ASSERT_NE(spell, nullptr);
  const RefActorBasePower* custom =
      RefActorBasePower::GetCustom(*card->ref_card(), 1, card->ref_real_card()->rarity, 1, false);
  EXPECT_EQ(spell->ref_base_power(), custom);
  EXPECT_EQ(card->external, custom);
  // Any other card keeps the plain row and tells the card nothing.
  TestCard* goblin = Card(100, false);
  TestUnit* unit = Spawn("Actor/goblin", goblin, nullptr, P(0, 0), 0, 2);
  EXPECT_EQ(unit->ref_base_power(), RefActorBasePower::Get(*goblin->ref_card(), 1, 1, false));
  EXPECT_EQ(goblin->external, nullptr);
}

// The sample card gives 100 hit points and 10 attack. The owner's bonuses are shares added to 1:
// 100 x 1.5 = 150 and 10 x 1.2 = 12.
TEST_F(ActorTest, StatsComeFromTheCardTheOwnersBonusesAndTheBuffProducts) {
  brain.Set(0, 1, IntFloat(0.5), IntFloat(0.2));
  RefActor* row = Row(900);
  TestUnit* unit = Spawn("Actor/goblin", Card(100), row, P(0, 0), 0, 1);
  ASSERT_NE(unit, nullptr);
  EXPECT_EQ(unit->hp_max(), IntFloat(150));
  EXPECT_EQ(unit->hp(), IntFloat(150));
  EXPECT_EQ(unit->attack_power(), IntFloat(12));
  // Until the first step the sums are all 0: every buff factor is 1.
  for (int t = 0; t < Const::BuffType_Count; ++t) EXPECT_EQ(unit->GetBuffParam(t), IntFloat::one);

  unit->AddBuffEffect(1, 5, 11, Const::BuffType_AttackPower, 50, IntFloat(0.5), IntFloat::zero);
  unit->AddBuffEffect(1, 5, 12, Const::BuffType_Tutorial_Hero_Attack, 50, IntFloat(0.25), IntFloat::zero);
  unit->AddBuffEffect(1, 5, 13, Const::BuffType_Tutorial_Unit_Add_Hp, 50, IntFloat(20), IntFloat::zero);
  unit->AddBuffEffect(1, 5, 14, Const::BuffType_AttackSpeed, 50, IntFloat(1), IntFloat::zero);
  Step();
  // The 20 points are added after the owner's bonus: 100 x 1.5 + 20 = 170, where adding them first
  // would give 180.
  EXPECT_EQ(unit->hp_max(), IntFloat(170));
  // The two attack buffs multiply each other; summing their shares would give 12 x 1.75 = 21
  // instead.
  EXPECT_EQ(unit->attack_power(), IntFloat(22.5));  // 10 x 1.2 x 1.5 x 1.25
  EXPECT_EQ(unit->attack_duration(), row->attack_duration / IntFloat(2));

  // A card without owner takes no bonus and no tutorial factor.
  TestUnit* loose = Spawn("Actor/goblin", Card(100, false), row, P(0, 0), 2, 2);
  loose->AddBuffEffect(1, 5, 11, Const::BuffType_AttackPower, 50, IntFloat(0.5), IntFloat::zero);
  loose->AddBuffEffect(1, 5, 12, Const::BuffType_Tutorial_Hero_Attack, 50, IntFloat(0.25), IntFloat::zero);
  Step();
  EXPECT_EQ(loose->hp_max(), IntFloat(100));
  // The first buff alone counts, 10 x 1.5 = 15; with the tutorial factor it would be 18.75.
  EXPECT_EQ(loose->attack_power(), IntFloat(15));
  EXPECT_TRUE(loose->isMyTeam());
  EXPECT_EQ(loose->GetCurrentTier(), 1);
}

TEST_F(ActorTest, StunStopsTheActorUntilItEndsAndAZeroStunDoesNothing) {
  RefActor* row = Row(900);
  TestUnit* unit = Spawn("Actor/goblin", Card(100), row, P(0, 0), 0, 1);
  // The actor's speed is the row's speed times the height of a grid cell, here 1 x 12.4666.
  const IntFloat speed = row->move_speed * BaseActor::_grid_size.y;
  unit->AddBuffEffect(1, 5, 20, Const::BuffType_Stun, 3, IntFloat::zero, IntFloat::zero);
  Step();
  EXPECT_FALSE(unit->is_stunned());
  EXPECT_EQ(unit->move_speed, speed);
  unit->AddBuffEffect(1, 5, 21, Const::BuffType_Stun, 3, IntFloat(1), IntFloat::zero);
  Step();
  EXPECT_TRUE(unit->is_stunned());
  EXPECT_EQ(unit->move_speed, IntFloat::zero);
  // The second stun is added at frame 1 for 3 frames. It holds at frame 2, and these steps reach
  // frame 5, past its end, where the speed must come back.
  Step(3);
  EXPECT_FALSE(unit->is_stunned());
  EXPECT_EQ(unit->move_speed, speed);
}

TEST_F(ActorTest, TheDarkFogBuffCapsTheAttackRangeAtTheReferenceRange) {
  struct Case {
    int buff_id;
    double param;
    double expected;
  };
  // With a row range of 5, a value of 3 is taken as it is and 7 is cut to 5. The negated id works
  // the same way, while an unrelated id replaces nothing and leaves 0.
  const Case cases[] = {{BaseActor::darkfog_buff_id, 3.0, 3.0}, {BaseActor::darkfog_buff_id, 7.0, 5.0},
                        {-BaseActor::darkfog_buff_id, 2.0, 2.0}, {12345, 3.0, 0.0}};
  RefActor* row = Row(900);
  row->attack_range = IntFloat(5);
  int id = 1;
  for (const Case& c : cases) {
    TestUnit* unit = Spawn("Actor/goblin", Card(100), row, P(0, 0), 0, id++);
    unit->AddBuffEffect(1, 5, c.buff_id, Const::BuffType_AttackRange, 50, IntFloat(c.param), IntFloat::zero);
    Step();
    EXPECT_EQ(unit->replaced_attack_range(), IntFloat(c.expected)) << c.buff_id << " " << c.param;
    // A replaced range of 0 means there is none, so the attack distance falls back to the row's 5.
    EXPECT_EQ(unit->attack_distance(), c.expected == 0.0 ? IntFloat(5) : IntFloat(c.expected));
  }
}

TEST_F(ActorTest, DeployEndsAtTheRoundedFrame) {
  struct Case {
    float seconds;
    int end_frame;
  };
  RefActor* row = Row(900);
  int id = 1;
  // At 0.1 s a frame these are 12.5, 13.5 and 0.5 frames. Halves go to the even number, giving 12,
  // 14 and 0 frames after frame 100.
  for (const Case& c : {Case{1.25f, 112}, Case{1.35f, 114}, Case{0.05f, 100}}) {
    FrameTime::frame = 100;
    row->deploy_time = c.seconds;
    TestUnit* unit = Spawn("Actor/goblin", Card(100), row, P(0, 0), 0, id++);
    EXPECT_EQ(unit->deploy_end_frame, c.end_frame) << c.seconds;
  }
  // 100 is the very frame: the first command phase ends the deployment.
  TestUnit* last = static_cast<TestUnit*>(field->actors().back());
  // Called directly instead of through a step, which would move the frame on to 101. An end frame
  // of 0 afterwards marks an actor that is no longer deploying.
  last->ProcessCommand();
  EXPECT_EQ(last->deploy_end_frame, 0);
  EXPECT_FALSE(last->is_deploying());
}

TEST_F(ActorTest, ATierUpRaisesHitPointsByTheGrowthOfTheMaximum) {
  struct Case {
    double hp_before, max_before, max_after, hp_after;
  };
  // Growth of 20 turns 50 into 70 and a full 100 into 120. When the maximum shrinks from 120 to 90
  // the hit points stay at 100, above the new maximum: they are neither lowered nor capped.
  const Case cases[] = {{50, 100, 120, 70}, {100, 100, 120, 120}, {100, 120, 90, 100}};
  RefActor* row = Row(900);
  int id = 1;
  for (const Case& c : cases) {
    TestCard* card = Card(100);
    card->hp = IntFloat(c.max_before);
    TestUnit* unit = Spawn("Actor/goblin", card, row, P(0, 0), 0, id++);
    unit->SetHp(IntFloat(c.hp_before));
    // Changed only after the spawn, so that the actor has already taken the old maximum and the
    // upgrade finds the difference.
    card->hp = IntFloat(c.max_after);
    unit->OnTownHallUpgraded();
    EXPECT_EQ(unit->hp_max(), IntFloat(c.max_after));
    EXPECT_EQ(unit->hp(), IntFloat(c.hp_after)) << c.hp_before << " " << c.max_after;
  }
  // Damage in flight that covers the hit points makes it dead, and dead
  // actors are not raised.
  TestUnit* doomed = static_cast<TestUnit*>(field->actors().front());
  // Predicted damage equal to the hit points is enough: 70 against 70 already counts as dead,
  // though no hit has landed.
  doomed->SetPredicted(doomed->hp());
  EXPECT_TRUE(doomed->is_dead());
  EXPECT_FALSE(doomed->can_pick());
}

TEST_F(ActorTest, DeathLastsTheClipThenFadesTenFramesThenTheActorIsRemoved) {
  TestUnit* unit = Spawn("Actor/viking", Card(101), Row(900), P(0, 0), 0, 1);  // death clip 1.25 s: 12 frames
  engine::Animator* animator = unit->main_animator();
  ASSERT_NE(animator, nullptr);
  Step();
  unit->Start_Dead(nullptr);
  const int start = FrameTime::frame;
  EXPECT_EQ(unit->actor_state(), Const::ActorState_Dead);
  // The clip is 12.5 frames long and rounds to the even 12. Death starts at frame 1, so the fade
  // begins at frame 13 and the removal comes ten frames later, at frame 23.
  EXPECT_EQ(unit->state_end_frame, start + 12);
  EXPECT_TRUE(animator->IsTriggerSet(Const::Trigger_Die));
  Step(11);
  EXPECT_FALSE(animator->IsTriggerSet(Const::Trigger_FadeOut));
  Step();  // frame start + 12: the fade begins
  EXPECT_TRUE(animator->IsTriggerSet(Const::Trigger_FadeOut));
  EXPECT_FLOAT_EQ(animator->GetFloat(Const::Param_FadeOutSpeed), 1.0f);
  EXPECT_EQ(unit->actor_state(), Const::ActorState_Dead);
  Step(9);
  EXPECT_EQ(field->actors().size(), 1u);
  // The actor is gone after this step, so the test looks at the field's list and no longer at the
  // unit.
  Step();  // frame start + 22: queued and removed after the step
  EXPECT_TRUE(field->actors().empty());
}

TEST_F(ActorTest, AZeroLengthDeathClipSetsNoDieTriggerAndFadesAtTheNextStep) {
  engine::GameObject* t = engine.templates().Create("Actor/instant");
  auto* animator = t->AddComponent<engine::Animator>();
  // A length of 0 puts the end of the death state at the current frame, so the next step goes
  // straight to the fade.
  animator->set_clips({{"Idle", 1.0f, {}}, {"Dead", 0.0f, {}}});
  ActorData* data = t->AddComponent<ActorData>();
  data->set_actor_class("Character");
  // Points at the template's own animator. The clone must end up with its counterpart, or triggers
  // set on one actor would land on the shared template.
  data->animator = animator;
  TestUnit* unit = Spawn("Actor/instant", Card(100), Row(900), P(0, 0), 0, 1);
  ASSERT_NE(unit->main_animator(), nullptr);
  EXPECT_NE(unit->main_animator(), animator);  // the clone's own
  unit->Start_Dead(nullptr);
  EXPECT_FALSE(unit->main_animator()->IsTriggerSet(Const::Trigger_Die));
  Step();
  EXPECT_TRUE(unit->main_animator()->IsTriggerSet(Const::Trigger_FadeOut));
  // The same field that held the end of the clip now holds the end of the fade, ten frames on.
  EXPECT_EQ(unit->state_end_frame, FrameTime::frame + 10);
}

}  // namespace
}  // namespace actors_test
