// The scarecrow on the revealed 1v1 field: planted for an owner, it draws
// only the owner's attackers, wears itself down by its share every second
// and vanishes without a death report.
#include <gtest/gtest.h>

#include "actors/UnitTypesFixture.h"
#include "actors/units/melee/ScareCrow.h"

namespace unit_types_test {
namespace {

using combat_test::P;

// A decoy whose share the test sets (an owner skill row's param5).
class ShareCrow : public ScareCrow {
 public:
  ShareCrow() = default;
  ShareCrow(const ShareCrow& other) : ScareCrow(other) {}
  IntFloat decay_share() const override { return share > IntFloat::zero ? share : ScareCrow::decay_share(); }
  static inline IntFloat share;
};

class ScareCrowTest : public UnitTypesTest {
 protected:
  ScareCrowTest() { Use<ShareCrow>("ScareCrow"); }
  ~ScareCrowTest() override { ShareCrow::share = IntFloat::zero; }
  ScareCrow* Plant(BaseActor* owner, int id = 5) {
    return ScareCrow::Plant(*field, Template("Actor/scarecrow"), CardOf(0, IntFloat(300), IntFloat(10), Const::ActorID_ScareCrow),
                            P(0, 0), IntVector2(), 0, id, owner);
  }
};

TEST_F(ScareCrowTest, OnlyTheOwnersAttackersAreDrawn) {
  Unit* owner = Dummy(P(0, 10), 0, 2);
  Unit* other = Dummy(P(20, 10), 0, 3);
  Unit* at_owner = Dummy(P(0, 30), 1, 4);
  Unit* at_other = Dummy(P(20, 30), 1, 6);
  at_owner->SetTarget(owner);
  at_other->SetTarget(other);
  ScareCrow* decoy = Plant(owner);
  ASSERT_NE(decoy, nullptr);
  EXPECT_EQ(decoy->owner(), owner);
  EXPECT_TRUE(decoy->no_population());
  EXPECT_EQ(at_owner->attack_target(), nullptr);
  const BuffEffect* provoked = at_owner->buff_manager().Find(ScareCrow::provocation_buff_id, Const::BuffType_Provocation);
  ASSERT_NE(provoked, nullptr);
  EXPECT_EQ(provoked->list_buff_info().front().remain_frame(), 5);
  EXPECT_EQ(at_other->attack_target(), other);
  EXPECT_EQ(at_other->GetBuffCounts(Const::BuffType_Provocation), 0);
}

// Self-hits of hp_max x share every ten steps: at 0.1 ten of them (100
// steps), without an owner skill 0.05 (200 steps). The match hears of no death.
TEST_F(ScareCrowTest, ItWearsItselfDownAndVanishesUnreported) {
  for (auto [share, steps] : {std::pair{0.1, 100}, std::pair{0.0, 200}}) {
    ShareCrow::share = IntFloat(share);
    ScareCrow* decoy = Plant(nullptr);
    ASSERT_NE(decoy, nullptr);
    const int deaths = match->deaths;
    Step(steps - 1);
    ASSERT_NE(field->FindActor(0, 5), nullptr) << share;
    EXPECT_GT(decoy->hp(), IntFloat::zero) << share;
    Step();
    EXPECT_EQ(field->FindActor(0, 5), nullptr) << share << ": gone at once, no corpse";
    EXPECT_EQ(match->deaths, deaths) << share;
  }
}

}  // namespace
}  // namespace unit_types_test
