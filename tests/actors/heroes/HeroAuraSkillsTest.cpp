// The heroes whose skills work through auras: the pair that buffs its own
// side, the siege that heals it, and the taunt with its shield.
#include <gtest/gtest.h>

#include "actors/heroes/HeroSkillFixture.h"
#include "refdata/actors/RefActorBasePower.h"

namespace unit_types_test {
namespace {

using combat_test::Hall;
using combat_test::P;

// --- Buffing auras ---

// A unit in the aura keeps the buff 3 frames past the aura's end; buildings
// get nothing; Zozazo gives attack and move speed, Zoro damage.
TEST_F(HeroSkillTest, AnAuraBuffsItsSideUntilThreeFramesAfterItEndsAndSkipsBuildings) {
  struct Case {
    const char* name;
    int ref_id;
    int buff_id;
    int type;
  };
  int k = 0;
  for (Case c : {Case{"Zozazo", 1003, Hero_Zozazo::aura_buff_id, Const::BuffType_MoveSpeed},
                 Case{"Zoro", 1002, Hero_Zoro::aura_buff_id, Const::BuffType_Damage}}) {
    SCOPED_TRACE(c.name);
    const double y = k == 0 ? -100 : 100;
    const int id = 10 * (++k);
    Hero* hero = c.ref_id == 1003 ? static_cast<Hero*>(SpawnHero<Hero_Zozazo>(c.ref_id, P(0, y), 0, id))
                                  : static_cast<Hero*>(SpawnHero<Hero_Zoro>(c.ref_id, P(0, y), 0, id));
    ASSERT_NE(hero, nullptr);
    RefHeroSkill& row = SkillRow(*hero);
    row.param1 = IntFloat(3);
    row.param2 = IntFloat(0.5);  // 5 frames
    row.param5 = IntFloat::zero;
    Unit* ally = Dummy(P(10, y), 0, id + 1);
    Hall* hall = SpawnSampleHall(P(-20, y), 0, id + 2);
    Cast(*hero, P(0, 0));
    EXPECT_TRUE(ally->buff_manager().HasBuff(c.buff_id, c.type));
    EXPECT_FALSE(hall->buff_manager().HasBuff(c.buff_id, c.type));
    const int cast = FrameTime::frame;
    int last_buffed = cast;
    for (int i = 0; i < 12; ++i) {
      Step();
      if (ally->buff_manager().HasBuff(c.buff_id, c.type)) last_buffed = FrameTime::frame;
    }
    // The aura's last buffs come in its fourth step (cast + 3); a 3-frame
    // buff ages in the frame it is given, so it is gone after cast + 4.
    EXPECT_EQ(last_buffed - cast, 3 + 1);
  }
}

// The aura's circle is drawn for the template's "original_range" (14.5):
// two radii give two scales; the circle of the hero's side shows while the
// aura lasts and goes with it.
TEST_F(HeroSkillTest, TheAuraCircleIsScaledToTheRadiusAndLastsAsTheAura) {
  int id = 30;
  for (double radius : {29.0, 43.5}) {
    SCOPED_TRACE(radius);
    auto* hero = SpawnHero<Hero_Zoro>(1002, P(0, id * 10.0), 0, id);
    ASSERT_NE(hero, nullptr);
    ASSERT_NE(hero->range_circle(0).object(), nullptr);
    EXPECT_FALSE(hero->range_circle(0).object()->activeSelf());
    RefHeroSkill& row = SkillRow(*hero);
    row.param1 = IntFloat(radius);
    row.param2 = IntFloat(0.5);  // 5 frames
    row.param5 = IntFloat::zero;
    Cast(*hero, P(0, 0));
    EXPECT_TRUE(hero->range_circle(0).object()->activeSelf());
    EXPECT_FALSE(hero->range_circle(1).object()->activeSelf()) << "the other side's circle";
    EXPECT_FLOAT_EQ(hero->range_circle(0).object()->transform().localScale().x, static_cast<float>(radius / 14.5));
    Step(8);
    EXPECT_FALSE(hero->range_circle(0).object()->activeSelf()) << "gone with the aura";
    ++id;
  }
}

TEST_F(HeroSkillTest, ZozazoSummonsOnTheCircleOnlyWithASummonId) {
  auto* hero = SpawnHero<Hero_Zozazo>(1003, P(0, 0), 0, 2);
  ASSERT_NE(hero, nullptr);
  RefHeroSkill& row = SkillRow(*hero);
  row.param1 = IntFloat(3);
  row.param5 = IntFloat::zero;
  row.param6 = IntFloat(4);
  const size_t before = field->GetActorList(0).size();
  hero->UseActiveSkill(P(0, 0));
  EXPECT_EQ(field->GetActorList(0).size(), before) << "param5 0 summons nothing";

  AuraFieldManager::instance().Reset();
  row.param5 = IntFloat(100);
  row.param6 = IntFloat(2);
  // Looked at before any step: the crowd would push the two apart.
  hero->UseActiveSkill(P(0, 0));
  const RefActor* summon = RefActor::GetActor(100, false);
  const IntFloat reach = row.param1 + summon->radius * BaseActor::_grid_size.x;
  int summoned = 0;
  for (BaseActor* a : field->GetActorList(0)) {
    if (a->ref_id() != 100) continue;
    ++summoned;
    EXPECT_TRUE(a->no_population());
    const IntFloat d = RVO::RVOMath::abs(a->Position() - hero->Position());
    EXPECT_LE((d - reach).value < 0 ? -(d - reach).value : (d - reach).value, IntFloat(0.01).value);
  }
  EXPECT_EQ(summoned, 2);
}

// --- The siege ---

// Zozazo's double hit: her power row's chance (param1) decides each attack,
// drawn from the shared random; a struck attack deals twice her power. With
// chance 0 no attack is struck, with chance 1 every one is.
TEST_F(HeroSkillTest, ZozazosDoubleHitDealsTwiceHerPowerAsOftenAsHerChanceSays) {
  IntFloat first_hit[2];
  int id = 60;
  for (const int chance : {0, 1}) {
    SCOPED_TRACE(chance);
    auto* hero = SpawnHero<Hero_Zozazo>(1003, P(0, id * 10.0), 0, id);
    ASSERT_NE(hero, nullptr);
    ASSERT_NE(hero->ref_base_power(), nullptr);
    auto* power = const_cast<RefActorBasePower*>(hero->ref_base_power());
    const RefActorBasePower kept = *power;
    power->param1 = IntFloat(chance);
    Unit* enemy = Dummy(P(0, id * 10.0 + 40), 1, id + 1, IntFloat(100000));
    ASSERT_NE(enemy, nullptr);
    const IntFloat full = enemy->hp();
    // One attack, started as her attack state starts it; its hit lands
    // after the hit delay.
    hero->SetTarget(enemy);
    hero->Start_AttackAnimation();
    for (int i = 0; i < 30 && enemy->hp() == full; ++i) Step();
    first_hit[chance] = full - enemy->hp();
    *power = kept;
    id += 10;
  }
  EXPECT_GT(first_hit[0], IntFloat::zero) << "she hit at all";
  EXPECT_EQ(first_hit[1], first_hit[0] * IntFloat(2));
}

class SiegeTest : public HeroSkillTest {
 protected:
  Rowed<Hero_Siege>* Siege(Vector2 pos = P(0, 0), int id = 2) {
    auto* siege = SpawnHero<Hero_Siege>(Const::ActorID_Hero_Dodo, pos, 0, id, IntFloat(1000));
    if (siege == nullptr) return nullptr;
    RefHeroSkill& row = SkillRow(*siege);
    row.param1 = IntFloat(3);
    row.param2 = IntFloat(10);
    row.param3 = IntFloat(2);
    row.param4 = IntFloat(0.5);
    row.cool_time = IntFloat(20);
    row.startup_cool_time = IntFloat(5);
    return siege;
  }
};

// 10 s every 2 s spreading half of 1000: 100 a tick, five ticks, the first
// in the aura's first step; a taunted ally is left out.
TEST_F(SiegeTest, TheSiegeHealsItsSideFiveTimesTwentyFramesApartAndSkipsTheTaunted) {
  FrameTime::frame = 100;
  auto* siege = Siege();
  ASSERT_NE(siege, nullptr);
  Unit* ally = Dummy(P(10, 0), 0, 3, IntFloat(1000));
  Unit* taunted = Dummy(P(-10, 0), 0, 4, IntFloat(1000));
  ally->SetHp(IntFloat(100));
  taunted->SetHp(IntFloat(100));
  taunted->AddBuffEffect(1, 9, 77, Const::BuffType_Provocation, 500, IntFloat::one, IntFloat::zero);
  taunted->buffs().RecalcBuffParams();
  Cast(*siege, P(0, 0));
  std::vector<int> heal_frames{FrameTime::frame};
  EXPECT_EQ(ally->hp(), IntFloat(200));
  IntFloat last = ally->hp();
  for (int i = 0; i < 120; ++i) {
    Step();
    if (ally->hp() != last) heal_frames.push_back(FrameTime::frame);
    last = ally->hp();
  }
  const int c = heal_frames[0];
  EXPECT_EQ(heal_frames, (std::vector<int>{c, c + 20, c + 40, c + 60, c + 80}));
  EXPECT_EQ(ally->hp(), IntFloat(600));
  EXPECT_EQ(taunted->hp(), IntFloat(100));
  EXPECT_EQ(siege->aura_field(), nullptr);
  // (Cool-downs count down in the rules' step, which this field lacks.)
  EXPECT_EQ(siege->skill_active()->remain_cool_time(), FrameTime::TimeToFrameRound(IntFloat(20)))
      << "a natural end restarts the cool time from cool_time";
}

// The siege's looks: the side circle of the viewer's side shows, the flare
// stays on the muzzle while the siege holds and goes when it is cancelled.
TEST_F(SiegeTest, TheSideCircleAndTheFlareOnTheMuzzle) {
  FrameTime::frame = 100;
  auto* siege = Siege();
  ASSERT_NE(siege, nullptr);
  ASSERT_NE(siege->flare_weapon(), nullptr);
  EXPECT_TRUE(siege->side_circle(0).object()->activeSelf());
  EXPECT_FALSE(siege->side_circle(1).object()->activeSelf());
  EXPECT_FALSE(siege->flare_weapon()->activeSelf());
  Cast(*siege, P(0, 0));
  EXPECT_TRUE(siege->flare_weapon()->activeSelf());
  siege->flare_weapon()->transform().SetPosition({500.0f, 500.0f, 0.0f});
  siege->UpdateTransform();
  EXPECT_EQ(siege->flare_weapon()->transform().position(), siege->GetMuzzle()->position());
  siege->CancelActiveSkill();
  EXPECT_FALSE(siege->flare_weapon()->activeSelf());
}

// Only a stun from the other side ends the siege (start-up cool time); its
// own stun and other enemy buffs do not. A return ends it too.
TEST_F(SiegeTest, AnEnemyStunOrAReturnEndsTheSiegeItsOwnStunDoesNot) {
  FrameTime::frame = 100;
  auto* siege = Siege();
  ASSERT_NE(siege, nullptr);
  Cast(*siege, P(0, 0));
  ASSERT_NE(siege->aura_field(), nullptr);
  EXPECT_TRUE(siege->is_stunned());
  EXPECT_FALSE(siege->is_not_only_self_stunned());
  EXPECT_TRUE(siege->can_cancel_active_skill());

  siege->AddBuffEffect(0, 9, 78, Const::BuffType_Stun, 10, IntFloat::one, IntFloat::zero);
  siege->AddBuffEffect(1, 9, 79, Const::BuffType_MoveSpeed, 10, IntFloat(-0.5), IntFloat::zero);
  siege->buffs().RecalcBuffParams();
  EXPECT_NE(siege->aura_field(), nullptr) << "an own-side stun and an enemy slow leave it";
  EXPECT_TRUE(siege->is_not_only_self_stunned());

  siege->AddBuffEffect(1, 9, 80, Const::BuffType_Stun, 10, IntFloat::one, IntFloat::zero);
  EXPECT_EQ(siege->aura_field(), nullptr);
  EXPECT_FALSE(siege->buff_manager().HasBuff(Hero_Siege::buff_id, Const::BuffType_Stun));
  EXPECT_FALSE(siege->buff_manager().HasBuff(Hero_Siege::buff_id, Const::BuffType_Mass));
  EXPECT_EQ(siege->skill_active()->remain_cool_time(), FrameTime::TimeToFrameRound(IntFloat(5)));

  auto* other = Siege(P(40, 0), 3);
  ASSERT_NE(other, nullptr);
  Cast(*other, P(40, 0));
  other->StartCommand_Return(30);
  EXPECT_EQ(other->aura_field(), nullptr);
  EXPECT_EQ(other->skill_active()->remain_cool_time(), FrameTime::TimeToFrameRound(IntFloat(5)));
}

// An ended siege aura waits in its class's pool and the next siege takes it
// without a new allocation; nothing of the last siege (its tick timer, its
// heal) carries over: the new one heals at its cast as a new aura would.
TEST_F(SiegeTest, ASiegeAuraTakenFromThePoolHealsLikeANewOne) {
  FrameTime::frame = 100;
  auto* first = Siege();
  ASSERT_NE(first, nullptr);
  Cast(*first, P(0, 0));
  const AuraField* used = first->aura_field();
  Step(3);
  first->CancelActiveSkill();
  Step();  // the ended aura leaves the list for the pool
  auto* second = Siege(P(40, 0), 3);
  ASSERT_NE(second, nullptr);
  second->SetHp(IntFloat(400));
  Unit* ally = Dummy(P(45, 0), 0, 4, IntFloat(1000));
  ally->SetHp(IntFloat(100));
  Cast(*second, P(40, 0));
  EXPECT_EQ(second->aura_field(), used) << "reused from the pool";
  EXPECT_EQ(ally->hp(), IntFloat(200)) << "the first tick at the cast: half its maximum of 1000 over five ticks";
  EXPECT_EQ(second->aura_field()->next_heal_frame(), FrameTime::frame + 20);
}

// --- The taunt ---

class TauntTest : public HeroSkillTest {
 protected:
  Rowed<Hero_Vezivoz>* Vezivoz() {
    auto* v = SpawnHero<Hero_Vezivoz>(Const::ActorID_Hero_Vezivoz, P(0, 0), 0, 2, IntFloat(1000));
    if (v == nullptr) return nullptr;
    RefHeroSkill& row = SkillRow(*v);
    row.param1 = IntFloat(3);
    row.param2 = IntFloat(4);
    row.param3 = IntFloat(2);
    row.param4 = IntFloat(0.3);
    row.param5 = IntFloat(6);
    return v;
  }
};

// The taunt circle of his side shows the taunt's radius while it lasts.
TEST_F(TauntTest, TheTauntCircleShowsItsRadiusWhileItLasts) {
  auto* v = Vezivoz();
  ASSERT_NE(v, nullptr);
  ASSERT_NE(v->taunt_circle(0).object(), nullptr);
  EXPECT_FALSE(v->taunt_circle(0).object()->activeSelf());
  Cast(*v, P(0, 0));
  EXPECT_TRUE(v->taunt_circle(0).object()->activeSelf());
  EXPECT_FALSE(v->taunt_circle(1).object()->activeSelf());
  EXPECT_FLOAT_EQ(v->taunt_circle(0).object()->transform().localScale().x, 3.0f / 14.5f);
  Step(50);
  EXPECT_FALSE(v->taunt_circle(0).object()->activeSelf()) << "gone with the taunt (4 s)";
}

TEST_F(TauntTest, TheTauntHoldsEnemiesButNotBuildingsOrTheInvisible) {
  auto* v = Vezivoz();
  ASSERT_NE(v, nullptr);
  Unit* enemy = Dummy(P(10, 0), 1, 3);
  Unit* hidden = Dummy(P(-10, 0), 1, 4);
  hidden->AddBuffEffect(1, 4, 81, Const::BuffType_Invisible, 100, IntFloat::one, IntFloat::zero);
  hidden->buffs().RecalcBuffParams();
  hidden->RecalcStats();
  Hall* hall = SpawnSampleHall(P(0, 20), 1, 5);
  Cast(*v, P(0, 0));
  EXPECT_EQ(enemy->GetBuffCounts(Const::BuffType_Provocation), 1);
  EXPECT_EQ(hidden->GetBuffCounts(Const::BuffType_Provocation), 0);
  EXPECT_EQ(hall->GetBuffCounts(Const::BuffType_Provocation), 0);
  EXPECT_EQ(v->cur_command()->type, Const::CommandType::Skill);
  EXPECT_FALSE(v->can_return());
  Step(FrameTime::TimeToFrameRound(IntFloat(4)));
  EXPECT_EQ(v->cur_command()->type, Const::CommandType::AttackMove);
}

// Enemies heading home inside the taunt turn back to fight, those already
// taunted (by anyone) too; only the untaunted get his taunt.
TEST_F(TauntTest, ReturningEnemiesInTheTauntTurnBackToFight) {
  auto* v = Vezivoz();
  ASSERT_NE(v, nullptr);
  Unit* fresh = SpawnUnit(UnitRow(1240), P(10, 0), 1, 3);
  Unit* taunted = SpawnUnit(UnitRow(1241), P(-10, 0), 1, 4);
  ASSERT_NE(fresh, nullptr);
  ASSERT_NE(taunted, nullptr);
  taunted->AddBuffEffect(0, 9, 82, Const::BuffType_Provocation, 100, IntFloat::one, IntFloat::zero);
  taunted->buffs().RecalcBuffParams();
  for (Unit* u : {fresh, taunted}) {
    u->StartCommand_Return(30);
    ASSERT_TRUE(u->is_returning());
  }
  Cast(*v, P(0, 0));
  for (Unit* u : {fresh, taunted}) {
    EXPECT_FALSE(u->is_returning()) << u->id();
    ASSERT_NE(u->cur_command(), nullptr);
    EXPECT_EQ(u->cur_command()->type, Const::CommandType::AttackMove) << u->id();
  }
  EXPECT_NE(fresh->buff_manager().Find(Hero_Vezivoz::provocation_buff_id, Const::BuffType_Provocation), nullptr);
  EXPECT_EQ(taunted->buff_manager().Find(Hero_Vezivoz::provocation_buff_id, Const::BuffType_Provocation), nullptr)
      << "one taunt at a time";
}

// 0.3 of 1000; a hit that empties it shows the end once, not again when the
// buff then runs out; the aura's end leaves the shield alone.
TEST_F(TauntTest, TheShieldIsItsShareOfHitPointsAndEndsOnce) {
  auto* v = Vezivoz();
  ASSERT_NE(v, nullptr);
  Cast(*v, P(0, 0));
  EXPECT_EQ(v->shield_max(), IntFloat(300));
  EXPECT_EQ(v->shield(), IntFloat(300));
  Step(FrameTime::TimeToFrameRound(IntFloat(4)) + 1);
  EXPECT_EQ(v->shield(), IntFloat(300)) << "the taunt's end keeps the shield";
  v->decreaseHp(IntFloat(400), nullptr);
  EXPECT_EQ(v->shield(), IntFloat::zero);
  EXPECT_EQ(v->hp(), IntFloat(1000)) << "a hit that breaks a shield is spent on it";
  EXPECT_EQ(v->shield_end_shown(), 1);
  Step(FrameTime::TimeToFrameRound(IntFloat(6)));
  EXPECT_EQ(v->shield_max(), IntFloat::zero);
  EXPECT_EQ(v->shield_end_shown(), 1);
}

// An enemy siege loses its skill; an enemy walking to cast stops walking
// and its skill stays ready (the walk never started the cool-down).
TEST_F(TauntTest, TheTauntCancelsAnEnemySiegeAndAWalkToCast) {
  FrameTime::frame = 100;
  auto* siege = SpawnHero<Hero_Siege>(Const::ActorID_Hero_Dodo, P(10, 0), 1, 3);
  auto* stun = SpawnHero<Hero_Stun>(1000, P(-10, 0), 1, 4);
  ASSERT_NE(siege, nullptr);
  ASSERT_NE(stun, nullptr);
  Cast(*siege, P(10, 0));
  ASSERT_TRUE(siege->can_cancel_active_skill());
  const int cool_before = stun->skill_active()->remain_cool_time();
  Cast(*stun, P(-150, -250));
  ASSERT_TRUE(stun->is_moving_for_use_active_skill());
  auto* v = Vezivoz();
  ASSERT_NE(v, nullptr);
  Cast(*v, P(0, 0));
  EXPECT_FALSE(siege->can_cancel_active_skill());
  EXPECT_FALSE(stun->is_moving_for_use_active_skill());
  EXPECT_EQ(stun->cur_command()->type, Const::CommandType::AttackMove);
  EXPECT_EQ(stun->skill_active()->remain_cool_time(), cool_before) << "no cool-down started";
}

}  // namespace
}  // namespace unit_types_test
