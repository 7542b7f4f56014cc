// Hits, target choice, the walking unit's orders and its presentation on a
// revealed field between two halls.
#include <gtest/gtest.h>

#include "actors/CombatFixture.h"
#include "actors/targeting/PickActorDataList.h"
#include "actors/targeting/TargetPick.h"
#include "actors/DelayedDamage.h"
#include "actors/presentation/TeamColorData.h"
#include "match/fog/MatchFog.h"
#include "engine/rendering/Texture.h"

namespace combat_test {
namespace {

// Follows a hit through reduction and buff, then shield, then the clamp at zero hit points.
TEST_F(CombatTest, DamageFormulaShieldsClampAndShare) {
  RefActor* row = UnitRow(900);
  row->range_attack_reduction = 30;
  Unit* victim = SpawnUnit(row, P(0, 0), 1, 1);
  Unit* attacker = SpawnUnit(UnitRow(901), P(0, -30), 0, 2);
  ASSERT_NE(victim, nullptr);
  victim->SetHp(IntFloat(1000));
  // The first two arguments name the buff's source by team and id, here the attacker. The buff of
  // 0.2 multiplies the reduced hit; added to the reduction instead, it would give 90 and not 84.
  victim->AddBuffEffect(0, 2, 77, Const::BuffType_Damage, 50, IntFloat(0.2), IntFloat::zero);
  Step();  // the buff sums are taken in the step
  victim->AddDamage(attacker, IntFloat(100), Const::DamageType_Range, false);
  EXPECT_EQ(victim->hp(), IntFloat(1000 - 84));  // 100 x 0.7 = 70, x 1.2 = 84
  EXPECT_EQ(victim->last_attacked_actor, attacker);

  RefActor* wall_row = Row(902, 1);
  // Bonus and reduction are summed before they scale the hit: 100 x (1 + 0.5 - 0.2) = 130, which
  // leaves 870. Multiplied one after the other they would give 120.
  wall_row->building_attack_bonus = 50;
  wall_row->range_attack_reduction = 20;
  pending_unit = wall_row;
  Unit* building = SpawnUnit(wall_row, P(50, 0), 1, 3, IntFloat(1000));
  building->AddDamage(attacker, IntFloat(100), Const::DamageType_Range, false);
  EXPECT_EQ(building->hp(), IntFloat(870));

  struct ShieldCase {
    int shield, hit, shield_after;
    bool broken;
  };
  // A hit of 50 on a shield of 30 loses its extra 20, a hit equal to the shield still breaks it,
  // and a hit of 20 leaves 10 without a break.
  for (ShieldCase c : {ShieldCase{30, 50, 0, true}, {30, 30, 0, true}, {30, 20, 10, false}}) {
    Unit* u = SpawnUnit(UnitRow(903), P(-50, 0), 1, 10 + c.hit);
    u->SetShield(IntFloat(c.shield));
    u->AddDamage(attacker, IntFloat(c.hit), Const::DamageType_Melee, false);
    EXPECT_EQ(u->shield_now(), IntFloat(c.shield_after)) << c.hit;
    EXPECT_EQ(u->shield_broken, c.broken) << c.hit;
    EXPECT_EQ(u->hp(), IntFloat(100)) << "a shield hit never reaches the hit points";
  }

  Unit* weak = SpawnUnit(UnitRow(904), P(-80, 0), 1, 20);
  weak->SetHp(IntFloat(10));
  // The killing hit returns true and takes only the 10 points that are left, so hit points do not
  // go below zero.
  EXPECT_TRUE(weak->AddDamage(attacker, IntFloat(25), Const::DamageType_Melee, false));
  EXPECT_EQ(weak->hp(), IntFloat::zero);
  EXPECT_EQ(weak->actor_state(), Const::ActorState_Dead);
  // A hit on the dead changes nothing on it but still reveals the attacker.
  attacker->fog_revealed_cache_time = 5.0f;
  EXPECT_FALSE(weak->AddDamage(attacker, IntFloat(5), Const::DamageType_Melee, false));
  EXPECT_EQ(attacker->fog_revealed_cache_time, 0.0f);

  Unit* big = SpawnUnit(UnitRow(905), P(-110, 0), 1, 21, IntFloat(300));
  // One point out of 300 is the smallest whole remainder, and the update must leave it alone.
  big->SetHp(IntFloat(1));
  big->UpdateHp();
  EXPECT_EQ(big->hp(), IntFloat::one);
}

TEST_F(CombatTest, DelayedHitsLandInOrderAndAReusedAttackerGetsNoCredit) {
  Unit* victim = SpawnUnit(UnitRow(910), P(0, 0), 1, 1);
  Unit* attacker = SpawnUnit(UnitRow(911), P(0, -30), 0, 2);
  // The hit is due in three frames. Its 40 points count as predicted damage at once, while the hit
  // points stay as they are until it lands.
  victim->ReserveDamage(attacker, IntFloat(40), 3, Const::DamageType_Melee);
  victim->SetHp(IntFloat(40));
  EXPECT_TRUE(victim->is_dead()) << "damage in flight covers the hit points";
  // Two of the three frames pass, so the hit is still in flight.
  Step(2);
  EXPECT_EQ(victim->hp(), IntFloat(40));
  // The attacker leaves; its pooled object comes back as another actor.
  field->RemoveActorNow(attacker);
  // Same object, new id: a check by pointer alone would take this unit for the one that struck.
  Unit* reused = SpawnUnit(UnitRow(911), P(0, -30), 0, 99);
  ASSERT_EQ(reused, attacker);
  // The third frame, in which the reserved hit lands.
  Step();
  EXPECT_EQ(victim->hp(), IntFloat::zero);
  EXPECT_EQ(victim->predicted_damage(), IntFloat::zero);
  EXPECT_EQ(victim->last_attacked_actor, nullptr) << "no credit for the object's new actor";
  EXPECT_EQ(victim->reserved_damage_count(), 0u);
}

// Both teams share one line at 0.6 of the way from the lower hall to the upper one. With halls at
// 0 and 20 it lies at 12: the lower team's unit must be above it to go for the enemy hall, the
// upper team's unit at or below it.
TEST_F(CombatTest, TargetChoiceStunProvocationAndCastleFirstLine) {
  Hall* own_hall = SpawnHall(P(0, 0), 0, 100);
  Hall* enemy_hall = SpawnHall(P(0, 20), 1, 101);
  // Exactly at 0 and 20, wherever the mesh let them stand.
  own_hall->SetSimPosition(P(0, 0));
  enemy_hall->SetSimPosition(P(0, 20));
  RefActor* castle_first = UnitRow(920);
  castle_first->ai_type = Const::AIType_CastleFirst;
  Unit* low = SpawnUnit(castle_first, P(10, 11.9), 0, 1);
  BaseActor* t = nullptr;
  low->SetTargetOpponentTownhall(t);
  EXPECT_EQ(t, nullptr);
  // The line is taken in single precision: 0.6f x 20 lies a hair above 12.
  low->SetSimPosition(P(10, 12.001));
  low->SetTargetOpponentTownhall(t);
  EXPECT_EQ(t, enemy_hall);
  Unit* high = SpawnUnit(castle_first, P(10, 12.1), 1, 2);
  // The variable still holds the enemy hall from the call before, so a null result shows that the
  // call clears it.
  high->SetTargetOpponentTownhall(t);
  EXPECT_EQ(t, nullptr);
  // Exactly 12 counts as crossed from above, because the single-precision line lies slightly
  // higher.
  high->SetSimPosition(P(10, 12));
  high->SetTargetOpponentTownhall(t);
  EXPECT_NE(t, nullptr);

  // Provocation ignores range and fog, but a stunned actor finds nothing.
  Unit* unit = SpawnUnit(UnitRow(921), P(-100, -200), 0, 3);
  Unit* far = SpawnUnit(UnitRow(922), P(100, 200), 1, 4);
  // The source given here, team 1 and id 4, is the far unit, and that is how the provoked unit
  // knows whom to go for.
  unit->AddBuffEffect(1, 4, 50, Const::BuffType_Provocation, 50, IntFloat::one, IntFloat::zero);
  Step();
  // The provoker stands 200 to the side and 400 up, far beyond a range of 1.
  EXPECT_EQ(unit->FindAttackableActor(IntFloat(1)), far);
  auto& fog = match->match_fog();
  fog.player_data.fog_data.assign(fog.player_data.fog_data.size(), MatchFog::ALL);
  EXPECT_EQ(unit->FindAttackableActor(IntFloat(1)), far) << "nor does the fog stop it";
  // Comes on top of the provocation and has to win over it, even with a range of 100.
  unit->AddBuffEffect(1, 4, 51, Const::BuffType_Stun, 50, IntFloat::one, IntFloat::zero);
  Step();
  EXPECT_EQ(unit->FindAttackableActor(IntFloat(100)), nullptr);
}

TEST_F(CombatTest, AnUnreachableNearestEnemyGivesWayToTheLastReachableInRank) {
  Unit* chooser = SpawnUnit(UnitRow(935), P(0, 0), 0, 1);
  // A building with no cell to stand beside cannot be walked to.
  RefActor* r = Row(936, 1);
  r->radius = IntFloat(1);
  r->mass = 20000;
  r->move_speed = IntFloat::zero;
  pending_hall = r;
  // The cell (-100, -100) lies off the field, so the building has no neighbouring cell that a path
  // could end on.
  BaseActor* cut_off =
      field->SpawnActor(Template("Actor/test_hall"), CardOf(1, IntFloat(1000)), P(0, 15), IntVector2(-100, -100), 1, 2);
  ASSERT_NE(cut_off, nullptr);
  Unit* nearer = SpawnUnit(UnitRow(937), P(0, 30), 1, 3);
  Unit* farther = SpawnUnit(UnitRow(937), P(0, 45), 1, 4);
  ASSERT_FALSE(field->canFindPath(chooser, cut_off));
  ASSERT_TRUE(field->canFindPath(chooser, nearer));
  // Enemies stand at 15, 30 and 45. Once the first in rank proves unreachable, the choice is the
  // last reachable one and not the next, so 45 wins over 30.
  EXPECT_EQ(chooser->FindAttackableActor(chooser->sight_range()), farther);
}

// In a crowd (enough actors for the team grid) with enemies that cannot be
// walked to nearest of all, the search's choice must be the one that the
// whole pick and the chooser's own rule give, for each kind of ranking.
TEST_F(CombatTest, AChoiceInACrowdIsTheWholePicksChoice) {
  RefActor* r = Row(970, 1);
  r->radius = IntFloat(1);
  r->mass = 20000;
  r->move_speed = IntFloat::zero;
  // Set by hand because SpawnHall passes no cell of its own and would also make this building the
  // member's town hall.
  pending_hall = r;
  const Vector2 spots[] = {P(0, 0), P(40, 10), P(-30, -25), P(15, -40)};
  int id = 200;
  for (const Vector2& spot : spots) {
    // Cut off (no cell to stand beside), right next to each chooser's spot.
    ASSERT_NE(field->SpawnActor(Template("Actor/test_hall"), CardOf(1, IntFloat(1000)), spot + P(3, 0),
                                IntVector2(-100, -100), 1, id++),
              nullptr);
  }
  // Walls, harmless units and attackers, many at one distance from a spot.
  uint64_t seed = 3;
  // A fixed seed gives the same crowd on each run, so a failure can be repeated. The unsigned
  // arithmetic wraps around by rule.
  const auto next = [&seed] { return (seed = seed * 6364136223846793005ULL + 1442695040888963407ULL) >> 33; };
  // The first 16 are placed 12 to the right or left of a spot, which creates ties in distance: i =
  // 5 takes spot 1 and the left side, so (40, 10) becomes (28, 10). The other 64 are scattered
  // from -60 to 59.9 on both axes.
  for (int i = 0; i < 80; ++i) {
    const Vector2 p = i < 16 ? spots[i % 4] + P(i % 8 < 4 ? 12.0 : -12.0, 0)
                             : P(static_cast<double>(next() % 1200) / 10.0 - 60.0,
                                 static_cast<double>(next() % 1200) / 10.0 - 60.0);
    // Every fifth unit gets the wall's row id and every third has no attack, so the rankings by
    // wall and by threat both have something to sort.
    const RefActor* row = UnitRow(i % 5 == 4 ? 4 : 971);
    SpawnUnit(row, p, 1, id++, IntFloat(100), i % 3 == 0 ? IntFloat::zero : IntFloat(5));
  }
  for (int ai : {Const::AIType_Normal, Const::AIType_WallFirst, Const::AIType_NoCounterAttack}) {
    RefActor* row = UnitRow(980 + ai);
    row->ai_type = ai;
    for (const Vector2& spot : spots) {
      Unit* chooser = SpawnUnit(row, spot, 0, id++);
      // The two short ranges stop inside the row's sight range of 5, so the search is also checked
      // where it finds few enemies or none.
      for (IntFloat range : {IntFloat(2), IntFloat(4), chooser->sight_range()}) {
        PickActorDataList whole;
        // The reference result: all enemies in range are collected first, then the chooser's own
        // rule picks one.
        TargetPick::PickEnemyActors(*field, chooser->Position(), range, 0, true, true, whole);
        BaseActor* expected = whole.actor_list.empty() ? nullptr : chooser->ChooseAttackableActor(whole);
        // A choice that cannot be attacked becomes no target at all; the next in rank does not
        // step in.
        if (expected != nullptr && !chooser->CanAttack(expected)) expected = nullptr;
        EXPECT_EQ(chooser->FindAttackableActor(range), expected)
            << "ai " << ai << " at " << spot.x.value << "," << spot.y.value << " range " << range.value;
      }
      // Removed before the next spot, so that earlier choosers do not stand in the crowd.
      field->RemoveActorNow(chooser);
    }
  }
}

TEST_F(CombatTest, RankingKeepsPickOrderOnTiesAndPutsAttackersFirst) {
  Unit* chooser = SpawnUnit(UnitRow(930), P(0, 0), 0, 1);
  Unit* a = SpawnUnit(UnitRow(931), P(10, 0), 1, 2, IntFloat(100), IntFloat::zero);
  Unit* b = SpawnUnit(UnitRow(931), P(-10, 0), 1, 3, IntFloat(100), IntFloat::zero);
  Unit* c = SpawnUnit(UnitRow(931), P(0, 30), 1, 4);
  // The distances are set by hand and need not match the positions. The attacker gets the larger
  // one, 2 against 1, so it can come first only by its threat.
  PickActorData pa{a, IntFloat(1)}, pb{b, IntFloat(1)}, pc{c, IntFloat(2)};
  std::vector<PickActorData*> list{&pa, &pb, &pc};
  BaseActor::SortAttackableActors(*chooser, list);
  EXPECT_EQ(list[0], &pc) << "an attacker before harmless ones";
  EXPECT_EQ(list[1], &pa) << "equal entries keep the pick order";
  EXPECT_EQ(list[2], &pb);
}

// Long lists (a dense battle) are ranked by key: for every chooser kind the
// order must be the one the comparer's stable insertion sort gives, ties
// and categories included.
TEST_F(CombatTest, LongCandidateListsSortAsTheComparerRanksThem) {
  // Every fourth enemy a wall (the wall's id), every third harmless.
  std::vector<Unit*> enemies;
  // Walls are 3, 7 and 11 and harmless ones 0, 3, 6 and 9, so number 3 is both.
  for (int i = 0; i < 12; ++i) {
    const RefActor* row = UnitRow(i % 4 == 3 ? 4 : 940 + i);
    const IntFloat attack = i % 3 == 0 ? IntFloat::zero : IntFloat(5);
    enemies.push_back(SpawnUnit(row, P(10 * i, 20), 1, 10 + i, IntFloat(100), attack));
  }
  for (int ai : {Const::AIType_Normal, Const::AIType_WallFirst, Const::AIType_NoCounterAttack,
                 Const::AIType_BuildingFirst}) {
    RefActor* row = UnitRow(960 + ai);
    row->ai_type = ai;
    Unit* chooser = SpawnUnit(row, P(0, 0), 0, 100 + ai);
    // Sizes from short to long, so that the result is compared however the sort treats each
    // length. With 41 entries for 12 enemies, the same actor also appears more than once.
    for (size_t n : {size_t{3}, size_t{8}, size_t{41}}) {
      std::vector<PickActorData> picks;
      for (size_t k = 0; k < n; ++k) {
        // Few distinct distances, so that ties are many.
        picks.push_back({enemies[(k * 7) % enemies.size()], IntFloat(static_cast<int>((k * 5) % 4))});
      }
      std::vector<PickActorData*> sorted, expected;
      // Pointers are taken only after the list is full, since growth could move its entries.
      for (PickActorData& p : picks) sorted.push_back(&p);
      expected = sorted;
      for (size_t i = 1; i < expected.size(); ++i) {
        // Swaps only on a strictly smaller result, so equal entries keep their pick order; that
        // makes this the stable reference.
        for (size_t j = i; j > 0 && BaseActor::CompareAttackableActor(*chooser, *expected[j], *expected[j - 1]) < 0;
             --j) {
          std::swap(expected[j], expected[j - 1]);
        }
      }
      BaseActor::SortAttackableActors(*chooser, sorted);
      EXPECT_EQ(sorted, expected) << "ai type " << ai << ", " << n << " entries";
    }
  }
}

// A spawned unit gets its first order by itself, once its deploy is over.
TEST_F(CombatTest, AttackMoveStartsTwoFramesAfterSpawnAndStepsBySight) {
  SpawnHall(P(0, -250), 0, 100);
  Hall* enemy = SpawnHall(P(0, 250), 1, 101);
  Unit* unit = SpawnUnit(UnitRow(940), P(30, -200), 0, 1);
  const int spawned = FrameTime::frame;
  EXPECT_EQ(unit->deploy_end_frame, spawned + 2);
  // One frame is too early for the order; the second step brings it.
  Step();
  EXPECT_EQ(unit->cur_command(), nullptr);
  Step();
  ASSERT_NE(unit->cur_command(), nullptr);
  EXPECT_EQ(unit->cur_command()->type, Const::CommandType::AttackMove);
  const Vector2 dest = unit->cur_command()->target_position;
  EXPECT_EQ(dest.x, unit->Position().x);
  // The order goes straight ahead by the row's sight of 5 cells and keeps x, so the unit advances
  // in stretches and not directly to the hall.
  EXPECT_EQ(dest.y, IntFloat(-200) + IntFloat(5) * BaseActor::_grid_size.y);
  // Near the hall: half a cell short of its line, then the hall itself.
  const IntFloat g = BaseActor::_grid_size.y;
  // From two cells below the hall the destination is half a cell short of the hall's line; from
  // one cell below it is the hall's own position.
  const Vector2 near = Character::getAttackMoveDestination(*unit, Vector2(IntFloat(30), enemy->Position().y - g * IntFloat(2)));
  // Halves the raw fixed-point value, so that the comparison is exact.
  EXPECT_EQ(near.y, enemy->Position().y - IntFloat::makeNew(g.value / 2));
  const Vector2 at = Character::getAttackMoveDestination(*unit, Vector2(IntFloat(30), enemy->Position().y - g));
  EXPECT_EQ(at, enemy->Position());
  // Once there, it strikes the hall.
  Unit* striker = SpawnUnit(UnitRow(941), enemy->Position() - Vector2(IntFloat::zero, g * IntFloat(2)), 0, 2);
  // Stops at the first loss of hit points, so exactly one hit of 10 is seen. The 60 frames are
  // only a limit for a failing run.
  for (int i = 0; i < 60 && enemy->hp() == IntFloat(1000); ++i) Step();
  EXPECT_EQ(striker->attack_target(), enemy);
  EXPECT_EQ(enemy->hp(), IntFloat(1000 - 10));
}

TEST_F(CombatTest, ADuelEndsWithTheLoserDeadFadedAndRemoved) {
  RefActor* strong = UnitRow(950);
  // With the row's first hit at 0.5 this makes two hits 0.2 seconds apart, which is two frames.
  strong->hit_time2 = IntFloat(0.7);
  Unit* a = SpawnUnit(strong, P(0, -20), 0, 1, IntFloat(200), IntFloat(30));
  Unit* b = SpawnUnit(UnitRow(951), P(0, 0), 1, 2, IntFloat(60), IntFloat(5));
  ASSERT_EQ(a->hit_delay_times().size(), 2u);
  int removed = 0;
  // Counts only removals of the loser, to show that it leaves the field once.
  field->set_callback_remove_actor([&](BaseActor* actor) { removed += actor == b ? 1 : 0; });
  // Each strike lands as two halves, two frames apart.
  std::vector<int> drops, drop_frames;
  IntFloat last_hp = b->hp();
  int died_at = 0, faded_at = 0;
  for (int i = 0; i < 200 && field->FindActor(1, 2) != nullptr; ++i) {
    Step();
    // Logs each fall in hit points with its frame. An attack of 30 lands as 15 and 15, so 60
    // points take four drops, or two strikes.
    if (b->hp() != last_hp) {
      drops.push_back(static_cast<int>(last_hp - b->hp()));
      drop_frames.push_back(FrameTime::frame);
      last_hp = b->hp();
    }
    if (died_at == 0 && b->actor_state() == Const::ActorState_Dead) died_at = FrameTime::frame;
    // The fade has no state number to read here, so its start is found by comparing the current
    // state handler with the fading one.
    if (faded_at == 0 && b->cur_state_handle == BaseActor::StateHandle::Bind<BaseActor>(b, &BaseActor::Process_Disappear)) {
      faded_at = FrameTime::frame;
    }
  }
  EXPECT_EQ(drops, (std::vector<int>{15, 15, 15, 15}));
  ASSERT_EQ(drop_frames.size(), 4u);
  EXPECT_EQ(drop_frames[1] - drop_frames[0], 2);
  EXPECT_EQ(drop_frames[3] - drop_frames[2], 2);
  // Death comes in the same frame as the last drop, with no frame in between at zero hit points.
  EXPECT_EQ(died_at, drop_frames[3]);
  EXPECT_GT(faded_at, died_at);
  EXPECT_EQ(field->FindActor(1, 2), nullptr);
  EXPECT_EQ(removed, 1);
  EXPECT_EQ(match->deaths, 1);
  EXPECT_LT(a->hp(), IntFloat(200)) << "the loser struck back until it fell";
}

TEST_F(CombatTest, TheDeathClipSetsHowLongTheBodyLiesBeforeItFades) {
  // Frames from the killing hit to removal, by the sample units' death
  // clips: the body lies for the clip (at least until the next step), then
  // fades for a second.
  struct Case {
    int ref_id;
    float clip;
    int frames_to_removal;
  };
  // At ten frames a second the fade takes 10. Clips of 0.5 and 1.0 add 5 and 10, which gives 15
  // and 20; a clip of zero still costs one frame, which gives 11.
  for (Case c : {Case{117, 0.0f, 11}, {107, 0.5f, 15}, {108, 1.0f, 20}}) {
    Unit* u = SpawnSample(c.ref_id, P(0, 0), 1, 30);
    ASSERT_NE(u, nullptr) << c.ref_id;
    ASSERT_FLOAT_EQ(u->actor_data()->dead_animation_length(), c.clip);
    // Far more than the unit's 100 points, so this single hit kills it, and it comes from no
    // attacker.
    u->AddDamage(nullptr, IntFloat(1000), Const::DamageType_Melee, false);
    const int killed = FrameTime::frame;
    while (field->FindActor(1, 30) != nullptr && FrameTime::frame < killed + 100) Step();
    EXPECT_EQ(FrameTime::frame - killed, c.frames_to_removal) << c.clip;
  }
}

TEST_F(CombatTest, AUnitStrikingAHarmlessBuildingTurnsOnItsAttackerUnlessItNeverCounters) {
  // The goblin and the lancer differ only in that the lancer never turns.
  struct Case {
    int ref_id;
    bool turns;
  };
  for (Case c : {Case{100, true}, {105, false}}) {
    // Gives each case its own block of ids, 1000 and 1050.
    const int base = c.ref_id * 10;
    // An attack of zero makes the hall harmless, which is the condition for the striker to turn
    // away from it.
    Hall* harmless = SpawnHall(P(0, 100), 1, base, 1, IntFloat::zero);
    Unit* striker = SpawnSample(c.ref_id, P(0, 70), 0, base + 1, IntFloat(1000));
    // Waits for the first hit, so the striker is already engaged with the hall when the attacker
    // appears.
    for (int i = 0; i < 60 && harmless->hp() == IntFloat(1000); ++i) Step();
    ASSERT_EQ(striker->attack_target(), harmless) << c.ref_id;
    // Placed relative to where the striker has walked to by now. High hit points and an attack of
    // 1 keep both alive through the check.
    Unit* attacker = SpawnSample(100, striker->Position() + P(-25, 0), 1, base + 2, IntFloat(1000), IntFloat(1));
    for (int i = 0; i < 60 && striker->hp() == IntFloat(1000); ++i) Step();
    ASSERT_LT(striker->hp(), IntFloat(1000)) << "the attacker struck";
    // Leaves a few frames after the first hit for the striker to change its target.
    Step(3);
    // The cast is needed because the two pointer types have no common type of their own.
    EXPECT_EQ(striker->attack_target(), c.turns ? static_cast<BaseActor*>(attacker) : harmless) << c.ref_id;
    field->RemoveActorNow(striker);
    field->RemoveActorNow(attacker);
    field->RemoveActorNow(harmless);
  }
}

TEST_F(CombatTest, OrdersGatherReturnAndEligibility) {
  SpawnHall(P(0, -250), 0, 100);
  SpawnHall(P(0, 250), 1, 101);
  Unit* unit = SpawnUnit(UnitRow(960), P(0, -150), 0, 1);
  // Carries the unit past its two deploy frames before orders are given.
  Step(3);
  unit->StartCommand_Return(100);
  ASSERT_EQ(unit->cur_command()->type, Const::CommandType::Return);
  unit->StartCommand_Gather(P(0, 0), 50);
  EXPECT_EQ(unit->cur_command()->type, Const::CommandType::Return) << "gather ignored while returning";
  // Ends the return, after which a gather order is accepted again.
  unit->CancelCommand_Return();
  // A far gather point is kept inside the mesh.
  unit->StartCommand_Gather(Vector2(IntFloat::makeNew(int64_t(1) << 60), IntFloat::zero), 50);
  ASSERT_EQ(unit->cur_command()->type, Const::CommandType::Gather);
  EXPECT_LT(unit->cur_command()->target_position.x, IntFloat(1000));
  Unit* extra = SpawnUnit(UnitRow(961), P(20, -150), 0, 2);
  // One flag rules out both orders.
  extra->set_no_population(true);
  EXPECT_FALSE(extra->can_gather());
  EXPECT_FALSE(extra->can_return());
  // The return timeout ends it where it stands and hands the card back.
  unit->CancelCommand();
  // Two frames are too few to get home from here, so the third step runs out the time.
  unit->StartCommand_Return(2);
  Step(3);
  EXPECT_EQ(brains[0].returned, 1);
  // The unit still counts as returning after the report, and it can no longer be picked.
  EXPECT_TRUE(unit->is_returning());
  EXPECT_FALSE(unit->can_pick());
}

TEST_F(CombatTest, AnEnemyInTheFogShowsInAReplayWhenEitherSideSeesIt) {
  Unit* enemy = SpawnUnit(UnitRow(970), P(0, 100), 1, 1);
  auto& fog = match->match_fog();
  // Hides the whole field from the player's side only; the opponent's fog stays revealed from the
  // fixture's setup.
  fog.player_data.fog_data.assign(fog.player_data.fog_data.size(), MatchFog::ALL);
  // The time goes back to zero before each question, so that the answer is worked out from the
  // present fog and not taken from the cache.
  enemy->fog_revealed_cache_time = 0.0f;
  EXPECT_FALSE(enemy->IsFogRevealed());
  match->replay = true;
  enemy->fog_revealed_cache_time = 0.0f;
  EXPECT_TRUE(enemy->IsFogRevealed()) << "the other side sees it";
  // Now neither side sees the cell, so the replay hides the enemy as well.
  fog.opponent_data.fog_data.assign(fog.opponent_data.fog_data.size(), MatchFog::ALL);
  enemy->fog_revealed_cache_time = 0.0f;
  EXPECT_FALSE(enemy->IsFogRevealed());
  // The unit of the player's own team shows even though both fogs cover the field.
  Unit* own = SpawnUnit(UnitRow(971), P(0, -100), 0, 2);
  EXPECT_TRUE(own->IsFogRevealed());
}

// Needs no field or match, so it runs without the fixture.
TEST(CombatPresentation, SnapsAndMasks) {
  struct Case {
    float x, y, sx, sy;
  };
  // Each axis snaps by itself to 0 or 1.42: 0.3 and -0.38 fall to 0, while 0.5 and 0.9 rise to
  // 1.42.
  for (Case c : {Case{0.3f, 0.9f, 0.0f, 1.42f}, {0.5f, 0.5f, 1.42f, 1.42f}, {-0.38f, 0.0f, 0.0f, 0.0f}}) {
    const Vector2f s = BaseActor::SnapDirection_For_Animator({c.x, c.y});
    EXPECT_EQ(s.x, c.sx);
    EXPECT_EQ(s.y, c.sy);
  }
  TeamColorData data;
  auto mask = std::make_shared<engine::Texture>("mask_a");
  // The lists work together: a sprite's place in the first gives a number in the second, which is
  // the index of its texture in the third.
  data.sprite_ids = {engine::NameHash("unit_a")};
  data.tex_ids = {0};
  data.textures = {mask};
  EXPECT_EQ(data.GetMaskTexture(std::string("unit_a")), mask.get());
  EXPECT_EQ(data.GetMaskTexture(std::string("unit_b")), engine::Texture::black());
  EXPECT_EQ(data.GetMaskTexture(std::string("unit_b")), engine::Texture::black());
  // Three questions by name cost two lookups, one for each name; the repeated miss is answered
  // from the cache.
  EXPECT_EQ(data.name_lookups(), 2) << "a missing mask is cached";
  EXPECT_EQ(data.GetMaskTexture(nullptr), engine::Texture::black());
}

}  // namespace
}  // namespace combat_test
