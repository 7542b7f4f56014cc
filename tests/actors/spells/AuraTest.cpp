// Auras: how long they apply, whom they pick and in which order, and how
// they end with their owner.
#include <gtest/gtest.h>

#include "actors/BuildingFixture.h"
#include "actors/spells/AuraField.h"

namespace buildings_test {
namespace {

// An owner that records what its auras hand it.
class Owner : public TestUnit {
 public:
  // One entry per application, so the size of this list is also the number of steps in which the
  // aura applied.
  std::vector<IntFloat> ratios;
  std::vector<std::vector<BaseActor*>> picked;
  int ended = 0;
  void ApplyAuraEffect(AuraField* aura, std::vector<BaseActor*>& list) override {
    ratios.push_back(aura->time_ratio());
    // Stores a copy of the list, so later changes to the aura's own list do not alter what was
    // recorded.
    picked.push_back(list);
  }
  void OnAuraEnd(AuraField* aura) override {
    (void)aura;
    ++ended;
  }
};

class AuraTest : public BuildingTest {
 protected:
  Owner* SpawnOwner(Vector2 pos, int id) {
    // The row has to be set before the spawn, because the functions in owner_class read it while
    // the actor is being made. The cast below relies on that same entry making every "Character"
    // an Owner.
    pending_row = UnitRow(700);
    return static_cast<Owner*>(field->SpawnActor(Template("Actor/viking"), CardOf(0, IntFloat(100), IntFloat(10)),
                                                 pos, IntVector2(), 0, id));
  }
  // Puts Owner in place of the "Character" class while the fixture lives. The first function finds
  // an Owner already on the object and may return null; the second adds one. Both assign the row.
  ActorClassTable::Override owner_class{ActorClassEntry{
      "Character",
      [](engine::GameObject& o) -> BaseActor* {
        auto* u = o.GetComponent<Owner>();
        if (u != nullptr) u->row = pending_row;
        return u;
      },
      [](engine::GameObject& o) -> BaseActor* {
        auto* u = o.AddComponent<Owner>();
        u->row = pending_row;
        return u;
      }}};
};

TEST_F(AuraTest, DurationDAppliesInDMinusOneStepsAndOneOrLessAppliesNothing) {
  Owner* owner = SpawnOwner(P(0, 0), 1);
  for (int duration : {1, 0, -3}) {
    owner->ratios.clear();
    AuraField* aura = AuraFieldManager::CreateAuraField(owner, AuraType::Normal, duration, IntFloat(3), 0);
    // Durations of 1, 0 and -3 all end up as 1, which leaves no step to apply in.
    EXPECT_EQ(aura->duration(), 1);
    Step(2);
    EXPECT_TRUE(owner->ratios.empty()) << duration;
  }
  owner->ratios.clear();
  AuraFieldManager::CreateAuraField(owner, AuraType::Normal, 4, IntFloat(3), 0);
  Step(6);
  // The ratio is the elapsed share of the duration: 1/4, 2/4 and 3/4. The fourth step ends the
  // aura instead of applying it, and the two extra steps show that nothing follows.
  EXPECT_EQ(owner->ratios, (std::vector<IntFloat>{IntFloat(0.25), IntFloat(0.5), IntFloat(0.75)}));
  // Three auras from the loop plus this one, each ended exactly once.
  EXPECT_EQ(owner->ended, 4);
}

TEST_F(AuraTest, BothTeamsAreListedTeamZeroFirstAndReturningOnesOnlyForAddReturn) {
  Owner* owner = SpawnOwner(P(0, 0), 1);
  // The enemy is spawned before the ally, so a list in spawn order would fail the check below.
  TestUnit* enemy = SpawnUnit(UnitRow(601), P(5, 0), 1, 10);
  TestUnit* ally = SpawnUnit(UnitRow(602), P(-5, 0), 0, 2);
  SpawnUnit(UnitRow(603), P(300, 0), 0, 3);  // outside the circle
  // The -1 lists both teams. The radius of 3 is in cells, about 43 units, so the units 5 away are
  // inside and the one 300 away is not.
  AuraFieldManager::CreateAuraField(owner, AuraType::Normal, 5, IntFloat(3), -1);
  Step();
  ASSERT_EQ(owner->picked.size(), 1u);
  EXPECT_EQ(owner->picked[0], (std::vector<BaseActor*>{owner, ally, enemy}));
}

TEST_F(AuraTest, OwnerDeathEndsTheAuraAtTheNextStepWithoutApplying) {
  Owner* owner = SpawnOwner(P(0, 0), 1);
  AuraFieldManager::CreateAuraField(owner, AuraType::Normal, 10, IntFloat(3), 0);
  Step();
  ASSERT_EQ(owner->ratios.size(), 1u);
  // Predicted damage that covers the hit points counts as dead already.
  owner->SetPredicted(IntFloat(100));
  Step();
  // Still the single application from the first step: the owner's state is checked before the aura
  // applies.
  EXPECT_EQ(owner->ratios.size(), 1u);
  EXPECT_EQ(owner->ended, 1);
  Step();
  EXPECT_TRUE(AuraFieldManager::instance().aura_list().empty());
}

TEST_F(AuraTest, DetachedAuraKeepsItsCentreAndResetRestartsIds) {
  Owner* owner = SpawnOwner(P(0, 0), 1);
  AuraField* aura = AuraFieldManager::CreateAuraField(owner, AuraType::Normal, 10, IntFloat(3), 0);
  // Must come before the owner moves, or the aura would follow it to the new place.
  aura->set_attached_to_owner(false);
  owner->SetSimPosition(P(50, 0));
  Step();
  EXPECT_EQ(aura->position(), P(0, 0));
  EXPECT_TRUE(owner->ratios.empty()) << "the owner stands outside the circle it left";
  EXPECT_EQ(aura->id(), 1);
  // Queues the aura for removal just before the reset. If that entry outlived the reset, it could
  // hit the new aura, which has the same id 1.
  AuraFieldManager::Unregister(aura);
  AuraFieldManager::instance().Reset();
  AuraField* next = AuraFieldManager::CreateAuraField(owner, AuraType::Normal, 10, IntFloat(3), 0);
  EXPECT_EQ(next->id(), 1);
  // The queue of ended auras went with the reset: the new one steps.
  Step();
  EXPECT_EQ(owner->ratios.size(), 1u);
}

}  // namespace
}  // namespace buildings_test
