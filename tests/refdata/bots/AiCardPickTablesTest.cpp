// The computer opponent's card scores: single-precision products in a fixed
// order, each with its trace line.

#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "refdata/bots/RefAiCardPick.h"

namespace {

// Each factor is exactly representable in binary, so products such as 0.25 * 1 * 4 * 1.5 carry no
// rounding and the tests can compare with EXPECT_EQ instead of a tolerance.
RefAiCardPick Row() {
  RefAiCardPick row;
  row.id = 104;
  row.tier1_weight = 1.0f;
  row.tier2_weight = 2.0f;
  row.tier3_weight = 3.0f;
  row.anti_ground = 1.0f;
  row.anti_air = 0.5f;
  row.anti_weenie = 4.0f;
  row.anti_non_weenie = 2.0f;
  row.card_dps = 1.5f;
  return row;
}

TEST(AiCardPickTablesTest, TierWeightsAndRelativeWeights) {
  RefAiCardPick row = Row();
  struct Case {
    int32_t tier;
    float weight;
  };
  // Only tiers 1 to 3 have a weight. The neighbours 0 and 4 must read as 0 rather than fall
  // through to a real tier.
  for (Case c : {Case{1, 1.0f}, Case{2, 2.0f}, Case{3, 3.0f}, Case{0, 0.0f}, Case{4, 0.0f}}) {
    EXPECT_EQ(row.GetTierWeight(c.tier), c.weight) << c.tier;
  }
  // Tier weight over the sum of weights: 2 / 8.
  EXPECT_EQ(row.GetRelativeWeight(2, 8.0f), 0.25f);
}

TEST(AiCardPickTablesTest, AttackScoresMultiplyClassKindAndDamage) {
  engine::LogCapture log;
  RefAiCardPick row = Row();
  EXPECT_EQ(row.GetGroundWeenieAttackScore(2, 8.0f), 1.5f);      // 0.25 * 1 * 4 * 1.5
  EXPECT_EQ(row.GetGroundNotWeenieAttackScore(2, 8.0f), 0.75f);  // 0.25 * 1 * 2 * 1.5
  EXPECT_EQ(row.GetAirWeenieAttackScore(2, 8.0f), 0.75f);        // 0.25 * 0.5 * 4 * 1.5
  EXPECT_EQ(row.GetAirNotWeenieAttackScore(2, 8.0f), 0.375f);
  // An unknown tier weighs 0, which wipes out the whole product.
  EXPECT_EQ(row.GetGroundWeenieAttackScore(4, 8.0f), 0.0f);
  // The trace prints the relative weight 0.25 under the label TierWeight, not the raw weight 2.
  EXPECT_TRUE(log.Contains(engine::LogLevel::kWarning,
                           "^^^^^^ ActorID 104 지상위니류 공격능력 TierWeight(0.25) * anti_ground(1) * "
                           "anti_weenie(4) * card_dps(1.5) = 1.5"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::kWarning,
                           "^^^^^^ ActorID 104 공중 비위니류 공격능력 TierWeight(0.25) * anti_air(0.5) * "
                           "anti_non_weenie(2) * card_dps(1.5) = 0.375"));
}

// A tier whose cards weigh nothing at all scores 0, never an infinity or a
// NaN (0 / 0) in the computer's choices.
TEST(AiCardPickTablesTest, AZeroWeightSumScoresZero) {
  engine::LogCapture quiet;
  RefAiCardPick row = Row();
  EXPECT_EQ(row.GetRelativeWeight(2, 0.0f), 0.0f);
  EXPECT_EQ(row.GetRelativeWeight(0, 0.0f), 0.0f);
  // Tier 0 exercises 0 / 0 and tier 2 exercises 2 / 0.
  for (int32_t tier : {0, 2}) {
    for (float score : {row.GetGroundWeenieAttackScore(tier, 0.0f), row.GetGroundNotWeenieAttackScore(tier, 0.0f),
                        row.GetAirWeenieAttackScore(tier, 0.0f), row.GetAirNotWeenieAttackScore(tier, 0.0f),
                        row.GetGroundWeenieActionScore(tier, 0.0f, 3.0f)}) {
      EXPECT_EQ(score, 0.0f) << tier;
    }
  }
}

TEST(AiCardPickTablesTest, ActionScoresScaleByTheOpponentsShareOrAre100WithoutOne) {
  engine::LogCapture log;
  RefAiCardPick row = Row();
  EXPECT_EQ(row.GetGroundWeenieActionScore(2, 8.0f, 3.0f), 0.5f);
  // The expected value repeats the reciprocal-then-multiply order, because 1 / 0.75 is inexact and
  // a direct division could round differently.
  EXPECT_EQ(row.GetGroundNotWeenieActionScore(2, 8.0f, 0.75f), 0.75f * (1.0f / 0.75f));
  EXPECT_TRUE(log.Contains(engine::LogLevel::kWarning, "**** ActorID 104 지상위니류 대처능력점수# 공격능력 1.5 * (1/3) = "));
  // A zero opponent score means 100 whatever the row's own score is: tier 4 would otherwise score
  // 0. Negative zero compares equal to zero and takes the same path.
  for (float score : {row.GetGroundWeenieActionScore(4, 8.0f, 0.0f), row.GetGroundNotWeenieActionScore(1, 8.0f, 0.0f),
                      row.GetAirWeenieActionScore(2, 8.0f, -0.0f), row.GetAirNotWeenieActionScore(3, 8.0f, 0.0f)}) {
    EXPECT_EQ(score, 100.0f);
  }
  EXPECT_TRUE(log.Contains(engine::LogLevel::kWarning, "**** ActorID 104 공중 비위니류 대처능력점수 : 100"));
}

}  // namespace
