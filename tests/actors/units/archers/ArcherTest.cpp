// Archers and fliers on a revealed 1v1 field: one projectile per attack for
// every archer type, the sniper's choice and bonus, the goblin tank's
// team-kill ratio, the frost buffs, the other side's arrow look, the castle's
// show shot and the fallen flier's ground shadow.
#include <gtest/gtest.h>

#include "actors/templates/ActorData.h"
#include "actors/UnitTypesFixture.h"
#include "actors/units/archers/ArcherUnits.h"
#include "actors/units/air/CarrierShip.h"
#include "engine/log/Log.h"
#include "refdata/actors/RefActorBasePower.h"

namespace unit_types_test {
namespace {

using combat_test::Hall;
using combat_test::P;

class ArcherTest : public UnitTypesTest {
 protected:
  ArcherTest() {
    Use<Archer>("Archer");
    Use<ElfArcher>("ElfArcher");
    Use<Amazon>("Amazon");
    Use<Sniper>("Sniper");
    Use<GoblinTank>("GoblinTank");
    Use<FrostEnchantress>("FrostEnchantress");
    Use<Dragon>("Dragon");
    Use<Minion>("Minion");
    Use<CarrierShip>("CarrierShip");
  }

  // The sample row's unit of that type.
  template <class T>
  Rowed<T>* Sample(int ref_id, Vector2 pos, int team, int id, IntFloat attack = IntFloat(10)) {
    const RefActor* row = RefActor::GetActor(ref_id, false);
    if (row == nullptr) return nullptr;
    return SpawnTyped<T>("Actor/" + row->actor_data, ref_id, nullptr, pos, team, id, IntFloat(100), attack);
  }

  ActorData* Arrow() { return Template("Projectile/arrow"); }
};

// A shot flies at its row's projectile speed: at 0 it never lands, deals no
// damage and its arrow never returns to the pool (the flying mouse's row had 0).
TEST_F(ArcherTest, EveryShootingRowGivesItsArrowsASpeed) {
  for (int ref_id : {102, 103, 109, 111, 112, 113, 302, 307, 311, 312}) {
    const RefActor* row = RefActor::GetActor(ref_id, false);
    ASSERT_NE(row, nullptr) << ref_id;
    EXPECT_GT(row->projectile_speed, IntFloat::zero) << ref_id;
  }
}

// Every archer type fires exactly one projectile per attack, after the first
// hit time (also with two on its row), with the whole attack power, at the
// target, from the "arrow" template; air types are air units.
TEST_F(ArcherTest, EveryArcherTypeShootsOneFullArrowPerAttack) {
  const std::vector<std::pair<int, bool>> cases = {
      {102, false}, {109, false}, {111, false}, {112, false}, {113, false}, {103, false}, {302, true}, {312, true}, {307, true}};
  int id = 10;
  for (auto [ref_id, air] : cases) {
    ProjectileManager::instance().Reset();
    Unit* target = Dummy(P(0, 40), 1, id + 1);
    BaseActor* shooter = nullptr;
    switch (ref_id) {
      case 102: shooter = Sample<Archer>(ref_id, P(0, 0), 0, id); break;
      case 109: shooter = Sample<ElfArcher>(ref_id, P(0, 0), 0, id); break;
      case 111: shooter = Sample<Amazon>(ref_id, P(0, 0), 0, id); break;
      case 112: shooter = Sample<Sniper>(ref_id, P(0, 0), 0, id); break;
      case 113: shooter = Sample<GoblinTank>(ref_id, P(0, 0), 0, id); break;
      case 103: shooter = Sample<FrostEnchantress>(ref_id, P(0, 0), 0, id); break;
      case 302: shooter = Sample<Dragon>(ref_id, P(0, 0), 0, id); break;
      case 307: shooter = Sample<CarrierShip>(ref_id, P(0, 0), 0, id); break;
      default: shooter = Sample<Minion>(ref_id, P(0, 0), 0, id); break;
    }
    ASSERT_NE(shooter, nullptr) << ref_id;
    ASSERT_NE(target, nullptr) << ref_id;
    EXPECT_EQ(shooter->is_air_unit(), air) << ref_id;
    auto* character = dynamic_cast<Character*>(shooter);
    ASSERT_NE(character, nullptr);
    character->Start_Attack(target);
    ASSERT_EQ(reserved().size(), 1u) << ref_id << ": one shot, whatever the hit times";
    const DelayedProjectileData* shot = reserved()[0];
    EXPECT_EQ(shot->remain_frame, FrameTime::TimeToFrameRound(shooter->hit_delay_times()[0])) << ref_id;
    EXPECT_EQ(shot->source, Arrow()) << ref_id;
    EXPECT_EQ(shot->ctx->target, target) << ref_id;
    EXPECT_EQ(shot->ctx->attack_power, IntFloat(10)) << ref_id;
    const bool splash = RefActor::GetActor(ref_id, false)->hit_effect_range > IntFloat::zero;
    EXPECT_EQ(target->predicted_damage(), splash ? IntFloat::zero : IntFloat(10))
        << ref_id << ": a single-target shot counts on its target at once";
    EXPECT_EQ(shooter->look_dir(), Vector2(0, 1)) << ref_id;
    id += 2;
  }
  // The row with two hit times really has two.
  EXPECT_GT(RefActor::GetActor(111, false)->hit_time2, IntFloat::zero);
}

// An archer attack-moves, shoots the enemy in its range and the arrow lands.
TEST_F(ArcherTest, AnArcherOnTheFieldHitsItsTargetFromRange) {
  Rowed<Archer>* archer = Sample<Archer>(102, P(0, 0), 0, 2, IntFloat(25));
  Unit* target = Dummy(P(0, 45), 1, 3);
  ASSERT_NE(archer, nullptr);
  archer->StartCommand_AttackMove();
  for (int f = 0; f < 40 && target->hp() == IntFloat(1000); ++f) Step();
  EXPECT_EQ(target->hp(), IntFloat(975));
  EXPECT_GT(RVO::RVOMath::abs(archer->Position() - target->Position()), IntFloat(30)) << "shot from range";
  EXPECT_EQ(target->predicted_damage(), IntFloat::zero);
}

TEST_F(ArcherTest, TheSniperTakesTheFarthestCharacterAndHitsBuildingsHarder) {
  Rowed<Sniper>* sniper = Sample<Sniper>(112, P(0, 0), 0, 2, IntFloat(10));
  ASSERT_NE(sniper, nullptr);
  Hall* near_hall = SpawnHall(P(30, 20), 1, 3, 900);
  Hall* far_hall = SpawnHall(P(-30, 60), 1, 4, 901);
  EXPECT_EQ(sniper->FindAttackableActor(IntFloat(7)), near_hall) << "only buildings: the nearest";
  Unit* near_unit = Dummy(P(10, 20), 1, 5);
  Unit* far_unit = Dummy(P(-10, 70), 1, 6);
  EXPECT_EQ(sniper->FindAttackableActor(IntFloat(7)), far_unit) << "characters first, the farthest";
  (void)near_unit;
  (void)far_hall;
  EXPECT_EQ(sniper->CalcAttackPower(near_hall), IntFloat(20)) << "x param1 on buildings";
  EXPECT_EQ(sniper->CalcAttackPower(far_unit), IntFloat(10));
}

TEST_F(ArcherTest, TheGoblinTanksShotChangesOnlyItsTeamKillRatio) {
  Unit* target = Dummy(P(0, 40), 1, 3);
  Rowed<Archer>* archer = Sample<Archer>(102, P(0, 0), 0, 2);
  Rowed<GoblinTank>* tank = Sample<GoblinTank>(113, P(20, 0), 0, 4);
  ASSERT_NE(tank, nullptr);
  archer->Start_Attack(target);
  tank->Start_Attack(target);
  ASSERT_EQ(reserved().size(), 2u);
  const ProjectileContext& a = *reserved()[0]->ctx;
  const ProjectileContext& t = *reserved()[1]->ctx;
  EXPECT_EQ(a.team_kill_damage_ratio, IntFloat::one);
  EXPECT_EQ(t.team_kill_damage_ratio, IntFloat(0.5));
  EXPECT_TRUE(t.can_team_kill);
  EXPECT_EQ(t.damage_effect_range, IntFloat(1));
  EXPECT_EQ(t.attack_power, a.attack_power);
  EXPECT_EQ(t.target, a.target);
}

// Two frost hits leave one buff of each kind (renewed), also after the
// shooter is gone; the callback holds no more than a pointer.
TEST_F(ArcherTest, FrostHitsRenewOneSlowAndOneAttackSpeedBuff) {
  Rowed<FrostEnchantress>* frost = Sample<FrostEnchantress>(103, P(0, 0), 0, 2);
  Unit* target = Dummy(P(0, 40), 1, 3);
  ASSERT_NE(frost, nullptr);
  // Each hit is played by hand, and the shot then taken back, so no arrow
  // lands on its own.
  frost->Start_Attack(target);
  ASSERT_EQ(reserved().size(), 1u);
  reserved()[0]->ctx->hit_callback(target);
  ProjectileManager::instance().Reset();
  Step(3);
  frost->Start_Attack(target);
  ASSERT_EQ(reserved().size(), 1u);
  field->RemoveActorNow(frost);
  reserved()[0]->ctx->hit_callback(target);
  ProjectileManager::instance().Reset();
  const BuffManager& buffs = target->buff_manager();
  EXPECT_TRUE(buffs.HasBuff(FrostEnchantress::buff_id, Const::BuffType_AttackSpeed));
  EXPECT_TRUE(buffs.HasBuff(FrostEnchantress::buff_id, Const::BuffType_MoveSpeed));
  EXPECT_EQ(buffs.GetBuffCounts(Const::BuffType_AttackSpeed), 1);
  EXPECT_EQ(buffs.GetBuffCounts(Const::BuffType_MoveSpeed), 1);
  Step();
  EXPECT_EQ(target->GetBuffParam(Const::BuffType_MoveSpeed), IntFloat(0.7));
  Step(18);
  EXPECT_EQ(target->GetBuffParam(Const::BuffType_MoveSpeed), IntFloat(0.7))
      << "renewed: 2 s from the second hit (the first alone ends at frame 21)";
  Step();
  EXPECT_EQ(target->GetBuffParam(Const::BuffType_MoveSpeed), IntFloat::one);
}

// Both sides shoot "arrow"'s projectile; the other side's look is used only
// while it shoots alike, else both sides see "arrow" (with a warning).
TEST_F(ArcherTest, TheOtherSidesArrowLookNeverChangesTheShot) {
  Rowed<Amazon>* mine = Sample<Amazon>(111, P(0, 0), 0, 2);
  Rowed<Amazon>* theirs = Sample<Amazon>(111, P(0, 80), 1, 3);
  ASSERT_NE(theirs, nullptr);
  ActorData* red = Template("Projectile/arrow_red");
  EXPECT_EQ(mine->arrow_template(), Arrow());
  EXPECT_EQ(theirs->arrow_template(), red);
  EXPECT_EQ(red->actor_class(), Arrow()->actor_class());
}

TEST_F(ArcherTest, AnOtherSideArrowThatShootsOtherwiseIsNotUsed) {
  Template("Projectile/arrow_red")->_param_datas.push_back({"delete_delay_extra", 1.0f});
  engine::LogCapture log;
  Rowed<Amazon>* theirs = Sample<Amazon>(111, P(30, 80), 1, 4);
  ASSERT_NE(theirs, nullptr);
  EXPECT_EQ(theirs->arrow_template(), Arrow());
  EXPECT_TRUE(log.Contains(engine::LogLevel::kWarning, "shoots otherwise than arrow"));
}

TEST_F(ArcherTest, TheCastleShowShotFliesStraightDownByTheRangeWithoutTarget) {
  Rowed<Archer>* archer = Sample<Archer>(102, P(10, 20), 0, 2);
  ASSERT_NE(archer, nullptr);
  archer->ShowAttackAnimation_InCastle();
  ASSERT_EQ(reserved().size(), 1u);
  const ProjectileContext& ctx = *reserved()[0]->ctx;
  EXPECT_EQ(ctx.target, nullptr);
  const IntFloat s(static_cast<float>(IntFloat(4.5) * BaseActor::_grid_size.x));
  EXPECT_EQ(ctx.end, P(10, 20) + Vector2(IntFloat::zero, -s));
}

// A fallen flier's body sinks while a copy of its shadow stays on the ground.
TEST_F(ArcherTest, AFallenFliersShadowCopyStaysOnTheGround) {
  Rowed<Dragon>* dragon = Sample<Dragon>(302, P(0, 0), 0, 2);
  ASSERT_NE(dragon, nullptr);
  engine::GameObject* shadow = nullptr;
  engine::GameObject* ground = nullptr;
  for (int i = 0; i < dragon->gameObject()->childCount(); ++i) {
    engine::GameObject* c = dragon->gameObject()->GetChild(i);
    if (c->name() == "shadow") shadow = c;
    if (c->name() == "ds") ground = c;
  }
  ASSERT_NE(shadow, nullptr);
  ASSERT_NE(ground, nullptr);
  EXPECT_FALSE(ground->activeSelf());
  dragon->Start_Dead(nullptr);
  EXPECT_FALSE(shadow->activeSelf());
  EXPECT_TRUE(ground->activeSelf());
}

}  // namespace
}  // namespace unit_types_test
