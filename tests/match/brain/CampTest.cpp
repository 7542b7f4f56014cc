// A camp on the 1v1 battlefield with the sample data: its owner's population
// limit grows by "population.camp" when the camp's construction ends and
// shrinks again when it falls.

#include <gtest/gtest.h>

#include "actors/buildings/Camp.h"
#include "match/SpawnFixture.h"
#include "refdata/constants/ConstKeys.h"
#include "refdata/match/RefMatchConfig.h"

namespace spawn_test {
namespace {

using CampTest = SpawnTest;

TEST_F(CampTest, ThePopulationComesWithTheActivationAndGoesWithTheCamp) {
  MatchCardDeck& deck = *brains[0].card_deck();
  const IntFloat before = deck.population_max();
  MatchCard& card = brains[0].MakeExtraCard(Const::ActorID_Camp, 1);
  auto* camp = dynamic_cast<Camp*>(brains[0].SpawnCard(card, Vector2(IntFloat(12), IntFloat(8))));
  ASSERT_NE(camp, nullptr);
  ASSERT_TRUE(camp->is_activating());
  EXPECT_EQ(deck.population_max(), before) << "nothing while it is built";
  for (int i = 0; i < 100 && camp->is_activating(); ++i) field->doStep(++FrameTime::frame);
  EXPECT_EQ(deck.camp_count(), 1);
  EXPECT_EQ(deck.population_max(), before + RefMatchConfig::GetValueIntFloat(Const::MatchConfig_Population_Camp));
  camp->AddDamage(nullptr, camp->hp_max() * IntFloat(2), Const::DamageType_Melee, false);
  EXPECT_EQ(deck.camp_count(), 0);
  EXPECT_EQ(deck.population_max(), before);
}

}  // namespace
}  // namespace spawn_test
