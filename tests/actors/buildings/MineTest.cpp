// Mana mines: the refill interval and amounts, the boosts, and the delayed
// removal of a destroyed mine that already holds no territory.
#include <gtest/gtest.h>

#include "actors/BuildingFixture.h"
#include "actors/buildings/BuildingPresentation.h"
#include "match/territory/DominationCell.h"
#include "match/territory/DominationData.h"

namespace buildings_test {
namespace {

// Mines stand at the origin for team 0, whose gains are read from brains[0]. PlaceMine fills the
// row before the spawn, since a mine without training time becomes active inside it.
class MineTest : public BuildingTest {
 protected:
  TestMine* PlaceMine(IntFloat training = IntFloat::zero) {
    RefActor* row = BuildingRow(3, 3);
    row->training_time = training;
    row->domination_range = IntFloat(2);
    return SpawnRowed<TestMine>("Actor/test_mine", row, P(0, 0), 0, 5);
  }
};

TEST_F(MineTest, RefillsEveryIntervalCountingTheActivationStep) {
  ConfigValue refill("mana.refill.time", 5.0f);
  TestMine* mine = PlaceMine(IntFloat(1.0));
  // The interval stays 0 while the mine is being built and is set only when the activation ends.
  EXPECT_EQ(mine->refill_interval(), 0);
  Step(9);  // activation ends in this step, the tenth counting the spawn
  ASSERT_FALSE(mine->is_activating());
  // Five seconds at ten steps per second make 50.
  EXPECT_EQ(mine->refill_interval(), 50);
  // The activation step counts as the first of the fifty, so 48 more make 49 and nothing is gained
  // yet. The next step is the fiftieth.
  Step(48);
  EXPECT_EQ(brains[0].gains, 0);
  Step();
  EXPECT_EQ(brains[0].gains, 1);
  EXPECT_EQ(brains[0].gained, IntFloat(5));
  Step(50);
  EXPECT_EQ(brains[0].gains, 2);
}

TEST_F(MineTest, EnhancedFieldIsKnownBeforeAnImmediateActivation) {
  DominationCell* cell = match->domination().GetCell(12, 10);
  ASSERT_NE(cell, nullptr);
  // The cell under the origin is marked before the spawn, because the mine reads it on the way to
  // its activation. The amount is then 10 instead of the plain 5.
  cell->mine_field_index = 1;
  cell->is_enchaned_mine_field = true;
  TestMine* mine = PlaceMine();  // no training time: active inside its spawn
  EXPECT_TRUE(mine->is_enchanced());
  EXPECT_EQ(mine->current_refill_amount(), IntFloat(10));
}

TEST_F(MineTest, BoostPhasesChooseTheirAmounts) {
  TestMine* mine = PlaceMine();
  // The third argument falls from 200 to 100 to 50 against thresholds of 100 and 50. Reaching a
  // threshold exactly is enough: 5 doubles to 10 at 100 and triples to 15 at 50.
  match->SetBoost(100, 50, 200);
  EXPECT_EQ(mine->current_refill_amount(), IntFloat(5));
  match->SetBoost(100, 50, 100);
  EXPECT_EQ(mine->current_refill_amount(), IntFloat(10));
  match->SetBoost(100, 50, 50);
  EXPECT_EQ(mine->current_refill_amount(), IntFloat(15));
  // The extra is added after the boost: 5 * 3 + 2 = 17, not (5 + 2) * 3 = 21.
  mine->SetRefillExtraAddAmount(IntFloat(2), nullptr);
  EXPECT_EQ(mine->current_refill_amount(), IntFloat(17));
}

TEST_F(MineTest, DestroyedMineWaitsWithoutTerritoryThenIsReportedAsItsOwnAttacker) {
  ConfigValue delay("mine.dead_delay_time", 0.0f);
  TestMine* mine = PlaceMine();
  TestUnit* killer = SpawnUnit(UnitRow(600), P(300, 0), 1, 10);
  EXPECT_EQ(mine->domination_range(), IntFloat(2));
  engine::LogCapture quiet;
  mine->AddDamage(killer, IntFloat(5000), Const::DamageType_Melee, false);
  // The territory is given up within the blow itself, while the mine still stands on the field.
  // The report and the removal wait for the next step, even with a delay of 0.
  EXPECT_TRUE(mine->is_waiting_delete());
  EXPECT_EQ(mine->domination_range(), IntFloat::zero);
  EXPECT_TRUE(mine->need_update_fog_reveal_data());
  EXPECT_TRUE(match->destroyed.empty());
  // The gains are noted after the blow, so the comparison below shows that a waiting mine no
  // longer refills.
  const int gains = brains[0].gains;
  Step();
  ASSERT_EQ(match->destroyed.size(), 1u);
  // The second of the pair is the attacker. It is the mine and not the killer, because the delayed
  // removal is what finishes it.
  EXPECT_EQ(match->destroyed[0].second, mine);
  EXPECT_EQ(brains[0].gains, gains);
  EXPECT_EQ(std::find(field->actors().begin(), field->actors().end(), mine), field->actors().end());
}

TEST_F(MineTest, TheLocalPlayersMineShowsEachGain) {
  struct Gains : BuildingPresentation {
    void OnMineRefill(const Mine& mine, IntFloat amount, bool own) override {
      (void)mine;
      shown.emplace_back(amount, own);
    }
    std::vector<std::pair<IntFloat, bool>> shown;
  } screen;
  BuildingPresentation::Install(&screen);
  ConfigValue refill("mana.refill.time", 1.0f);
  PlaceMine();
  Step(20);
  // The screen is a local object, so it is uninstalled before the first ASSERT, which could leave
  // the test early.
  BuildingPresentation::Install(nullptr);
  // The brain's own count is the measure here: one call to the screen for each gain, none missing
  // and none doubled.
  ASSERT_EQ(screen.shown.size(), static_cast<size_t>(brains[0].gains));
  ASSERT_FALSE(screen.shown.empty());
  EXPECT_EQ(screen.shown[0], std::make_pair(IntFloat(5), true));
}

}  // namespace
}  // namespace buildings_test
