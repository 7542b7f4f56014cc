// The town hall: upgrades (and which ones it refuses), sudden death, the
// aimed outline, its fall, and the challenge castle.
#include <gtest/gtest.h>

#include <array>

#include "actors/BuildingFixture.h"
#include "actors/buildings/BuildingPresentation.h"
#include "refdata/actors/RefActorBasePower.h"

namespace buildings_test {
namespace {

class TownHallTest : public BuildingTest {
 protected:
  RefActor* HallRow() {
    RefActor* r = TowerRow(1);
    r->domination_type = 1;
    return r;
  }
  const IntFloat kCell = actors_test::kGridSize.x;
};

TEST_F(TownHallTest, UpgradeHoldsFireForItsFramesThenGuardsAgain) {
  TestHall* hall = SpawnHall(HallRow(), P(0, 0), 0, 1);
  // The enemy is spawned after the upgrade has begun, so the hall has a target in reach all the
  // time and its silence comes from the upgrade alone.
  ASSERT_TRUE(hall->StartCommand_Upgrade(300, 2));
  SpawnUnit(UnitRow(600), Vector2(kCell * IntFloat(3), IntFloat::zero), 1, 10, IntFloat(100000));
  // The upgrade takes exactly its 300 frames: it still runs after each of the first 299 steps and
  // ends in the next one, which also reports tier 2 and gives the guard command back.
  for (int i = 0; i < 299; ++i) {
    Step();
    ASSERT_TRUE(hall->is_upgrading()) << i;
  }
  EXPECT_TRUE(ProjectileManager::instance().reserved_list().empty());
  EXPECT_TRUE(match->upgraded.empty());
  Step();
  EXPECT_FALSE(hall->is_upgrading());
  ASSERT_EQ(match->upgraded.size(), 1u);
  EXPECT_EQ(match->upgraded[0].second, 2);
  EXPECT_EQ(hall->cur_command()->type, Const::CommandType::Guard);
  // The end of the upgrade and the first shot are one step apart: guarding starts only in the step
  // after the command is restored.
  Step();
  EXPECT_FALSE(ProjectileManager::instance().reserved_list().empty());
}

TEST_F(TownHallTest, UpgradeTakesOnlyTheOwnersNextTierOverPositiveFrames) {
  TestHall* hall = SpawnHall(HallRow(), P(0, 0), 0, 1);
  engine::LogCapture quiet;
  struct Case {
    int frames, tier;
    bool taken;
  };
  // The owner is at tier 1, so tier 3 skips one and tier 1 is no advance. The accepted case stands
  // last, so each refusal is asked of a hall that is not upgrading.
  for (Case c : {Case{0, 2, false}, Case{-5, 2, false}, Case{100, 3, false}, Case{100, 1, false},
                 Case{100, 2, true}}) {
    EXPECT_EQ(hall->StartCommand_Upgrade(c.frames, c.tier), c.taken) << c.frames << " " << c.tier;
  }
  // Tier 4 would follow directly on 3 and is refused all the same. The hall is also still busy
  // with the upgrade taken in the last case, as no step has run.
  brains[0].SetTier(3);
  EXPECT_FALSE(hall->StartCommand_Upgrade(100, 4));
}

TEST_F(TownHallTest, SuddenDeathBurnsTheTierThreeHitPointsOverItsTime) {
  RefActor* row = HallRow();
  row->id = 1;  // the sample's hall rows give the tier-3 hit points
  // The expected value is read from the tier 3 row although the hall itself is not upgraded,
  // because the burn is measured by those hit points and not by the hall's own 1000.
  const RefActorBasePower* power = RefActorBasePower::Get(*row, 3, 1, false);
  ASSERT_NE(power, nullptr);
  match->SetSuddenDeathTime(600);
  TestHall* hall = SpawnHall(row, P(0, 0), 0, 1);
  hall->StartSuddenDeathMode();
  // The burn falls every ten frames, so 600 frames hold 60 portions.
  EXPECT_EQ(hall->sudden_death_mode_damage(), power->hp / IntFloat(60));
  const IntFloat before = hall->hp();
  // Nine steps change nothing, the tenth takes one portion and the twentieth the second, each of
  // the same size.
  Step(9);
  EXPECT_EQ(hall->hp(), before);
  Step();
  EXPECT_EQ(hall->hp(), before - hall->sudden_death_mode_damage());
  Step(10);
  EXPECT_EQ(hall->hp(), before - hall->sudden_death_mode_damage() * IntFloat(2));
}

TEST_F(TownHallTest, AttackersAimAtTheOutlineClampedWithItsOffset) {
  ActorData* tmpl = Template("Actor/test_hall");
  // The sizes are set on the template before the spawn, so that the hall is created with them.
  tmpl->col_size_x = 20.0f;
  tmpl->col_size_y = 15.0f;
  TestHall* hall = SpawnHall(HallRow(), P(10, 20), 0, 1);
  // The reach is the collision size plus ten on both axes. From x = 10 that is 10 + 20 + 10 = 40,
  // which is where 110 is clamped.
  EXPECT_EQ(hall->GetClosestOutline(P(110, 20), false), P(40, 20));
  // Downward the limit is 20 - 15 - 10 = -5, which stops -100. The x of 15 already lies inside the
  // outline and stays as it is.
  EXPECT_EQ(hall->GetClosestOutline(P(15, -100), true), P(15, -5));
}

TEST_F(TownHallTest, FallenHallIsReportedOnceAndStaysDead) {
  TestHall* hall = SpawnHall(HallRow(), P(0, 0), 0, 1);
  TestUnit* killer = SpawnUnit(UnitRow(600), P(300, 0), 1, 10);
  hall->AddDamage(killer, IntFloat(5000), Const::DamageType_Melee, false);
  // The second blow hits a hall that is already dead and must not produce another report.
  hall->AddDamage(killer, IntFloat(5000), Const::DamageType_Melee, false);
  Step(40);
  ASSERT_EQ(match->destroyed.size(), 1u);
  EXPECT_EQ(match->destroyed[0].first, hall);
  EXPECT_EQ(match->destroyed[0].second, killer);
  EXPECT_EQ(hall->actor_state(), Const::ActorState_Dead);
  // Even forty steps after its death the hall is still among the actors. Unlike a mine it does not
  // leave by itself: EndDestroyEffect takes it off the field.
  EXPECT_NE(std::find(field->actors().begin(), field->actors().end(), hall), field->actors().end());
  EXPECT_EQ(hall->ShowDestroyEffect(), 0.0f);
  hall->EndDestroyEffect();
  EXPECT_EQ(std::find(field->actors().begin(), field->actors().end(), hall), field->actors().end());
}

TEST_F(TownHallTest, ChallengeCastleIgnoresDamageButRemembersTheAttacker) {
  auto* castle = SpawnRowed<TestOrcHall>("Actor/test_orc_hall", HallRow(), P(0, 0), 1, 1);
  TestUnit* attacker = SpawnUnit(UnitRow(600), P(30, 0), 0, 10);
  // The blow is refused and the hit points stay, but the attacker is recorded all the same, so
  // code that reads last_attacked_actor works for this castle too.
  EXPECT_FALSE(castle->AddDamage(attacker, IntFloat(999999), Const::DamageType_Melee, false));
  EXPECT_EQ(castle->hp(), IntFloat(1000));
  EXPECT_EQ(castle->last_attacked_actor, attacker);
}

TEST_F(TownHallTest, ModeCastleSightRangeLivesOnTheHallNotTheRow) {
  RefActor* row = HallRow();
  TestHall* hall = SpawnHall(row, P(0, 0), 1, 1);
  hall->SetCastleSightRange(IntFloat(20));
  EXPECT_EQ(hall->guard_sight_range(), IntFloat(20));
  EXPECT_EQ(row->sight_range, IntFloat(8));
  // Both halls are spawned from one row. Had the setter written to it, the second hall would see
  // 20 cells as well.
  TestHall* next = SpawnHall(row, P(100, 0), 0, 2);
  EXPECT_EQ(next->guard_sight_range(), IntFloat(8));
}

// What the battle screen is told, and when.
class WatchedBuildings : public BuildingPresentation {
 public:
  void OnTownHallHit(const TownHall& hall) override { hits.push_back(hall.id()); }
  void OnTownHallUpgradeStart(TownHall& hall, int tier) override { starts.emplace_back(hall.id(), tier); }
  void OnMatchStatusAnimation(int index) override { status.push_back(index); }
  void OnTownHallCrash(Vector2f point, float shake_time, bool blur) override {
    // The flag is stored as 1 or 0 so that a whole call fits in one array of floats and can be
    // compared at once.
    crashes.push_back({point.x, point.y, shake_time, blur ? 1.0f : 0.0f});
  }
  std::vector<int> hits, status;
  std::vector<std::array<float, 4>> crashes;
  std::vector<std::pair<int, int>> starts;
};

TEST_F(TownHallTest, TheScreenHearsOfTheLocalHallsHitsAndUpgradeStartsOnly) {
  WatchedBuildings screen;
  BuildingPresentation::Install(&screen);
  TestHall* own = SpawnHall(HallRow(), P(0, -200), 0, 1);
  TestHall* theirs = SpawnHall(HallRow(), P(0, 200), 1, 2);
  own->AddDamage(theirs, IntFloat(1), 0, false);
  theirs->AddDamage(own, IntFloat(1), 0, false);
  // Both halls were hit, but only id 1, the local player's, is passed on.
  EXPECT_EQ(screen.hits, std::vector<int>{1});
  // The local player's upgrade waits for the deck's animation; the
  // opponent's shows its start at once.
  ASSERT_TRUE(own->StartCommand_Upgrade(50, 2));
  ASSERT_TRUE(theirs->StartCommand_Upgrade(50, 2));
  // The single entry is the local hall, id 1, going to tier 2. The opponent's upgrade shows its
  // effect without a call to the screen.
  EXPECT_EQ(screen.starts, (std::vector<std::pair<int, int>>{{1, 2}}));
  EXPECT_FALSE(own->upgrade_effect_shown());
  EXPECT_TRUE(theirs->upgrade_effect_shown());
  own->SpawnUpgradeEffect();
  EXPECT_TRUE(own->upgrade_effect_shown());
  // A killing blow flashes nothing; no status animation outside sudden death.
  own->AddDamage(theirs, own->hp() + IntFloat(1), 0, false);
  EXPECT_EQ(screen.hits, std::vector<int>{1});
  EXPECT_TRUE(screen.status.empty());
  BuildingPresentation::Install(nullptr);
}

// The crash asks the screen for its blur and shake once, before the hall
// leaves the field; without a camera the blur sits mid-screen.
TEST_F(TownHallTest, TheCrashAsksTheScreenForItsBlurAndShake) {
  WatchedBuildings screen;
  BuildingPresentation::Install(&screen);
  TestHall* hall = SpawnHall(HallRow(), P(0, 0), 0, 1);
  hall->ShowDestroyEffect(1.5f, 1.0f, true);
  hall->EndDestroyEffect();
  BuildingPresentation::Install(nullptr);
  // The record reads as the middle of the screen, the 1.5 given as shake time, and 1 for the blur
  // flag. A second entry would mean that the crash was announced twice.
  EXPECT_EQ(screen.crashes, (std::vector<std::array<float, 4>>{{0.5f, 0.5f, 1.5f, 1.0f}}));
  EXPECT_EQ(std::find(field->actors().begin(), field->actors().end(), hall), field->actors().end());
}

}  // namespace
}  // namespace buildings_test
