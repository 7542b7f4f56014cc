// The magic cat on the revealed 1v1 field: one chained shot whose payload
// lists the attack target and the enemies around it with their shares,
// nearest to the cat first, ties in the order they were found.
#include <gtest/gtest.h>

#include <vector>

#include "actors/UnitTypesFixture.h"
#include "actors/units/archers/MagicCat.h"

namespace unit_types_test {
namespace {

using combat_test::P;

class MagicCatTest : public UnitTypesTest {
 protected:
  MagicCatTest() { Use<MagicCat>("MagicCat"); }
  Rowed<MagicCat>* SpawnCat(int team = 0, Vector2 at = P(0, 0)) {
    return SpawnTyped<MagicCat>("Actor/magic_cat", Const::ActorID_MagicCat, nullptr, at, team, 2, IntFloat(100),
                                IntFloat(10));
  }
  // The payload of the one reserved shot.
  const std::vector<Projectile_Chain::TargetInfo>* Chain() const {
    if (reserved().size() != 1) return nullptr;
    auto* chain = dynamic_cast<const Projectile_Chain::CustomParam*>(reserved()[0]->ctx->custom_data);
    return chain != nullptr ? &chain->target_list : nullptr;
  }
};

// Shares 0.5 / 0.25 / 0.25 (the third and later keep the last); the enemy
// nearer the cat than the attack target is visited first.
TEST_F(MagicCatTest, TheChainListsEveryTargetWithItsShareNearestFirst) {
  Rowed<MagicCat>* cat = SpawnCat();
  ASSERT_NE(cat, nullptr);
  Unit* target = Dummy(P(0, 40), 1, 3);
  Unit* nearer = Dummy(P(0, 30), 1, 4);
  Unit* beyond = Dummy(P(0, 52), 1, 5);
  Unit* far_off = Dummy(P(0, 120), 1, 6);
  cat->Start_Attack(target);
  const auto* chain = Chain();
  ASSERT_NE(chain, nullptr);
  ASSERT_EQ(chain->size(), 3u) << "the one out of reach is left out";
  EXPECT_EQ((*chain)[0].target_actor, nearer);
  EXPECT_EQ((*chain)[1].target_actor, target);
  EXPECT_EQ((*chain)[2].target_actor, beyond);
  EXPECT_EQ((*chain)[0].target_ratio, IntFloat(0.25));
  EXPECT_EQ((*chain)[1].target_ratio, IntFloat(0.5));
  EXPECT_EQ((*chain)[2].target_ratio, IntFloat(0.25));
  EXPECT_EQ(target->predicted_damage(), IntFloat(5));
  EXPECT_EQ(nearer->predicted_damage(), IntFloat(2.5));
  EXPECT_EQ(far_off->predicted_damage(), IntFloat::zero);
}

TEST_F(MagicCatTest, AloneTheTargetTakesItsOwnShare) {
  Rowed<MagicCat>* cat = SpawnCat();
  Unit* target = Dummy(P(0, 40), 1, 3);
  ASSERT_NE(cat, nullptr);
  cat->Start_Attack(target);
  const auto* chain = Chain();
  ASSERT_NE(chain, nullptr);
  ASSERT_EQ(chain->size(), 1u);
  EXPECT_EQ((*chain)[0].target_ratio, IntFloat(0.5));
}

// Two enemies as far from the cat keep the order they were listed in,
// whichever comes first; a library sort may leave ties to its own choice.
TEST_F(MagicCatTest, EqualDistancesKeepTheirListedOrder) {
  Unit* left = Dummy(P(-12, 40), 1, 3);
  Unit* right = Dummy(P(12, 40), 1, 4);
  Unit* close = Dummy(P(0, 20), 1, 5);
  for (bool left_first : {true, false}) {
    std::vector<Projectile_Chain::TargetInfo> list;
    for (Unit* u : left_first ? std::vector<Unit*>{left, right, close} : std::vector<Unit*>{right, left, close}) {
      list.push_back({u, IntFloat::one, u->team_type(), u->id()});
    }
    MagicCat::SortByDistance(list, P(0, 0));
    EXPECT_EQ(list[0].target_actor, close);
    EXPECT_EQ(list[1].target_actor, left_first ? left : right);
    EXPECT_EQ(list[2].target_actor, left_first ? right : left);
  }
}

}  // namespace
}  // namespace unit_types_test
