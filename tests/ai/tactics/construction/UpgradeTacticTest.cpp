// When the computer raises its town hall.
#include "actors/buildings/TownHall.h"
#include "ai/AIConst.h"
#include "ai/TacticFixture.h"
#include "ai/tactics/construction/AITactic_UpgradeTownHall.h"

namespace ai_test {
namespace {

class Upgrade : public AITactic_UpgradeTownHall {
 public:
  void SetCosts(int32_t tier2, int32_t tier3) {
    _upgrade_cost_tier2 = tier2;
    _upgrade_cost_tier3 = tier3;
  }
};

class UpgradeTacticTest : public TacticFixture {
 public:
  void SetUp() override {
    TacticFixture::SetUp();
    // Enough unlocked cards for both upgrades.
    for (int32_t slot = 0; slot < 5; ++slot) AICard(slot, std::array{100, 101, 102, 104, 400}[slot]);
    tactic_.Init(ai_);
  }
  Upgrade tactic_;
};

TEST_F(UpgradeTacticTest, TheSampleCostsAreReadAsWholeNumbers) {
  EXPECT_EQ(tactic_.upgrade_cost_tier2(), 30);
  EXPECT_EQ(tactic_.upgrade_cost_tier3(), 50);
}

TEST_F(UpgradeTacticTest, MarginAboveTheCostDecidesHowMuchTheComputerWantsIt) {
  tactic_.SetCosts(100, 200);
  struct Case {
    int32_t tier;
    double mana;
    int32_t desirity;
  };
  for (Case c : {Case{1, 99, 0}, Case{1, 129, 1}, Case{1, 130, 1}, Case{1, 131, 2}, Case{1, 131.9, 2},
                 Case{2, 250, 1}, Case{2, 251, 2}, Case{3, 500, 0}}) {
    ai_->SetCurrentTier(c.tier);
    ai_->AddMana(IntFloat(c.mana) - ai_->mana_ifloat(), 0);
    tactic_.Analyze();
    EXPECT_EQ(tactic_.desirity(), c.desirity) << c.tier << " " << c.mana;
  }
  // Both costs 0: nothing to upgrade for.
  tactic_.SetCosts(0, 0);
  ai_->SetCurrentTier(1);
  tactic_.Analyze();
  EXPECT_EQ(tactic_.desirity(), 0);
}

// A hall that refills to less than cost + margin (50 against 30 + 30 on
// the sample data) wants its upgrade once the refill is done: without
// mines the mana grows no further. A cap that does not pay the cost, or
// one above the margin, leaves the margin rule alone.
TEST_F(UpgradeTacticTest, ACapBelowTheMarginIsAsMuchAsTheComputerWaitsFor) {
  const int32_t cap = AIConst::ToInt(ai_->mana_max());
  const double full = cap;
  ASSERT_GT(cap, 30);
  ai_->SetCurrentTier(1);
  struct Case {
    int32_t cost;
    double mana;
    int32_t desirity;
  };
  for (Case c : {Case{cap - 20, full - 1.0, 1}, Case{cap - 20, full, 2}, Case{cap - 30, full, 1},
                 Case{cap + 1, full + 1.0, 1}}) {
    tactic_.SetCosts(c.cost, 200);
    ai_->AddMana(IntFloat(c.mana) - ai_->mana_ifloat(), 0);
    tactic_.Analyze();
    EXPECT_EQ(tactic_.desirity(), c.desirity) << c.cost << " " << c.mana;
  }
}

TEST_F(UpgradeTacticTest, AnUpgradingHallWaitsItsWholeSecondsAsFrames) {
  using TestHall = FieldActor<TownHall>;
  ActorClassTable::Override as_hall{ActorClassEntry::Of<TestHall>("Camp")};
  auto* hall = Put<TestHall>(Row(5800, 1), Centre(1, 3), AICardForBuilding());
  ASSERT_NE(hall, nullptr);
  ai_->set_town_hall_actor(hall);
  ASSERT_TRUE(hall->StartCommand_Upgrade(95, 2));
  SetMana(50);
  tactic_.Analyze();
  EXPECT_EQ(tactic_.desirity(), 0);
  EXPECT_EQ(tactic_.cool_down_frame(), 100 + 10);
  // The command itself waits a second and a half.
  ASSERT_NE(tactic_.MakeCommand(), nullptr);
  EXPECT_EQ(tactic_.cool_down_frame(), 115);
}

TEST_F(UpgradeTacticTest, AGraphsUpgradeWaitsForManaAndGivesUpUnderAttack) {
  tactic_.SetCosts(30, 50);
  SetMana(29);
  EXPECT_TRUE(tactic_.AnalyzeCustom());
  EXPECT_EQ(tactic_.desirity(), 0);
  SetMana(30);
  EXPECT_TRUE(tactic_.AnalyzeCustom());
  EXPECT_TRUE(tactic_.is_high());
  // Once a graph drives it, the build-order analysis stays quiet.
  tactic_.Analyze();
  EXPECT_EQ(tactic_.desirity(), 0);
  // At tier 3 it waits, until a building of the computer's is attacked.
  ai_->SetCurrentTier(3);
  EXPECT_TRUE(tactic_.AnalyzeCustom());
  EXPECT_EQ(tactic_.desirity(), 0);
  Attacker(Centre(1, 3), PlayerCard(0, 100));
  status_->Process();
  ASSERT_TRUE(status_->enemy_target_our_building());
  EXPECT_FALSE(tactic_.AnalyzeCustom());
}

}  // namespace
}  // namespace ai_test
