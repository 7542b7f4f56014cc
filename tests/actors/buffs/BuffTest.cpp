// Buffs: one effect per (id, type) with one timer per attacker, expiry,
// refreshes, the provocation in map order, keys and class mismatches.
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "actors/ActorFixture.h"
#include "field/navigation/crowd/NavMesh2D_Simulator.h"
#include "field/navigation/rvo/Agent.h"

namespace actors_test {
namespace {

class OtherBuff : public BuffEffect {};

// Counts its ends: an effect of its own class must end through its own end.
class EndCountingBuff : public BuffEffect {
 public:
  void EndBuffEffect() override {
    ++ends;
    BuffEffect::EndBuffEffect();
  }
  static inline int ends = 0;
};

class BuffTest : public ActorTest {
 protected:
  TestUnit* Unit(int id = 1, RefActor* row = nullptr) {
    return Spawn("Actor/goblin", Card(100), row != nullptr ? row : Row(900), P(0, 0), 0, id);
  }
  void Provoke(TestUnit* u, int id) {
    u->AddBuffEffect(1, 5, id, Const::BuffType_Provocation, 100, IntFloat::zero, IntFloat::zero);
  }
};

TEST_F(BuffTest, TwoAttackersShareOneEffectWithTwoTimersAndItsParameterCountsOnce) {
  TestUnit* u = Unit();
  BuffEffect* a = u->AddBuffEffect(1, 5, 77, Const::BuffType_MoveSpeed, 3, IntFloat(0.5), IntFloat::zero);
  BuffEffect* b = u->AddBuffEffect(1, 6, 77, Const::BuffType_MoveSpeed, 6, IntFloat(0.5), IntFloat::zero);
  ASSERT_EQ(a, b);
  EXPECT_EQ(a->list_buff_info().size(), 2u);
  Step();
  EXPECT_EQ(u->GetBuffParam(Const::BuffType_MoveSpeed), IntFloat(1.5));
  EXPECT_EQ(u->GetBuffCounts(Const::BuffType_MoveSpeed), 1);
  Step(2);  // the 3-frame timer ends in the third step
  ASSERT_TRUE(u->buff_manager().HasBuff(77, Const::BuffType_MoveSpeed));
  EXPECT_EQ(a->list_buff_info().size(), 1u);
  Step(2);
  EXPECT_TRUE(u->buff_manager().HasBuff(77, Const::BuffType_MoveSpeed));
  Step();  // the sixth step ends the last timer
  EXPECT_FALSE(u->buff_manager().HasBuff(77, Const::BuffType_MoveSpeed));
  EXPECT_EQ(u->GetBuffParam(Const::BuffType_MoveSpeed), IntFloat::one);
}

TEST_F(BuffTest, ManyAttackersKeepTheirTimersInOrderAndAReusedEffectStartsWithOne) {
  // Seven attackers (more than an effect holds in place), each timer one
  // frame longer than the last; a refresh restarts the fourth.
  TestUnit* u = Unit();
  BuffEffect* e = nullptr;
  for (int a = 1; a <= 7; ++a) e = u->AddBuffEffect(1, a, 30, Const::BuffType_Mass, a, IntFloat(1), IntFloat::zero);
  u->AddBuffEffect(1, 4, 30, Const::BuffType_Mass, 9, IntFloat(1), IntFloat::zero);
  ASSERT_EQ(e->list_buff_info().size(), 7u);
  Step(2);
  std::vector<int> ids, remains;
  for (const BuffeffectInfo& info : e->list_buff_info()) {
    ids.push_back(info.attacker_id());
    remains.push_back(info.remain_frame());
  }
  EXPECT_EQ(ids, (std::vector<int>{3, 4, 5, 6, 7}));
  EXPECT_EQ(remains, (std::vector<int>{1, 7, 3, 4, 5}));
  Step(6);
  ASSERT_EQ(e->list_buff_info().size(), 1u);
  EXPECT_EQ(e->list_buff_info().front().attacker_id(), 4);
  Step();
  EXPECT_FALSE(u->buff_manager().HasBuff(30, Const::BuffType_Mass));
  Step();  // the ended effect goes back to its pool
  // The pooled effect serves the next buff with only its own timer.
  BuffEffect* again = u->AddBuffEffect(1, 9, 31, Const::BuffType_Mass, 2, IntFloat(1), IntFloat::zero);
  ASSERT_EQ(again->list_buff_info().size(), 1u);
  EXPECT_EQ(again->list_buff_info()[0].attacker_id(), 9);
  EXPECT_EQ(again->list_buff_info()[0].remain_frame(), 2);
}

TEST_F(BuffTest, AOneFrameBuffIsGoneAfterTheNextStepAndARefreshLeavesTheSums) {
  TestUnit* u = Unit();
  u->AddBuffEffect(1, 5, 1, Const::BuffType_AttackSpeed, 1, IntFloat(1), IntFloat::zero);
  u->AddBuffEffect(1, 5, 2, Const::BuffType_Damage, 0, IntFloat(1), IntFloat::zero);
  u->AddBuffEffect(1, 5, 3, Const::BuffType_MoveSpeed, 10, IntFloat(0.5), IntFloat::zero);
  Step();
  EXPECT_FALSE(u->buff_manager().HasBuff(1, Const::BuffType_AttackSpeed));
  EXPECT_FALSE(u->buff_manager().HasBuff(2, Const::BuffType_Damage));
  EXPECT_EQ(u->GetBuffParam(Const::BuffType_AttackSpeed), IntFloat::one);
  // The same attacker again with another parameter: the timer restarts,
  // the sum waits for the next recomputation.
  u->AddBuffEffect(1, 5, 3, Const::BuffType_MoveSpeed, 10, IntFloat(0.8), IntFloat::zero);
  Step(5);
  EXPECT_EQ(u->GetBuffParam(Const::BuffType_MoveSpeed), IntFloat(1.5));
  EXPECT_EQ(u->buff_manager().Find(3, Const::BuffType_MoveSpeed)->list_buff_info()[0].remain_frame(), 5);
  u->AddBuffEffect(1, 5, 4, Const::BuffType_Heal, 1, IntFloat::zero, IntFloat::zero);
  Step();
  EXPECT_EQ(u->GetBuffParam(Const::BuffType_MoveSpeed), IntFloat(1.8));
}

TEST_F(BuffTest, TheProvocationIsTheLastInMapOrderAndANewEntryTakesTheLastFreedSlot) {
  TestUnit* u = Unit();
  Provoke(u, 1);
  Provoke(u, 2);
  Provoke(u, 3);
  Step();
  EXPECT_EQ(u->buff_provocation()->id(), 3);
  EXPECT_EQ(u->GetBuffCounts(Const::BuffType_Provocation), 3);
  u->RemoveBuffEffect(1, Const::BuffType_Provocation);
  u->RemoveBuffEffect(2, Const::BuffType_Provocation);
  Provoke(u, 4);  // into the slot of 2, before 3
  Step();
  EXPECT_EQ(u->buff_provocation()->id(), 3);
  Provoke(u, 5);  // into the slot of 1, first
  u->RemoveBuffEffect(3, Const::BuffType_Provocation);
  Step();
  EXPECT_EQ(u->buff_provocation()->id(), 4);
  EXPECT_EQ(u->GetBuffCounts(Const::BuffType_Provocation), 2);
}

TEST_F(BuffTest, MoreEffectsThanTheManagerHoldsInPlaceKeepTheirSlotsAndFreedSlotsAreReusedLastFirst) {
  // Twelve provocations (more than the slots kept in place), then slots
  // freed on either side of the move and filled again.
  TestUnit* u = Unit();
  for (int id = 1; id <= 12; ++id) Provoke(u, id);
  Step();
  EXPECT_EQ(u->buff_provocation()->id(), 12);
  EXPECT_EQ(u->GetBuffCounts(Const::BuffType_Provocation), 12);
  u->RemoveBuffEffect(12, Const::BuffType_Provocation);
  u->RemoveBuffEffect(3, Const::BuffType_Provocation);
  u->RemoveBuffEffect(10, Const::BuffType_Provocation);
  Provoke(u, 20);  // into the slot of 10
  Step();
  EXPECT_EQ(u->buff_provocation()->id(), 11);
  Provoke(u, 21);  // into the slot of 3
  Provoke(u, 22);  // into the slot of 12, last again
  Step();
  EXPECT_EQ(u->buff_provocation()->id(), 22);
  EXPECT_EQ(u->GetBuffCounts(Const::BuffType_Provocation), 12);
  for (int id : {1, 2, 4, 9, 11, 20, 21, 22}) EXPECT_TRUE(u->buff_manager().HasBuff(id, Const::BuffType_Provocation)) << id;
  for (int id : {3, 10, 12}) EXPECT_FALSE(u->buff_manager().HasBuff(id, Const::BuffType_Provocation)) << id;
}

TEST_F(BuffTest, ATimerRestartedLaterOrSoonerMovesItsEffectsEnd) {
  // Three effects; the first one's timer is restarted longer, the third's
  // shorter, after the manager noted their first ends.
  TestUnit* u = Unit();
  u->AddBuffEffect(1, 5, 1, Const::BuffType_MoveSpeed, 2, IntFloat(0.5), IntFloat::zero);
  u->AddBuffEffect(1, 5, 2, Const::BuffType_AttackSpeed, 4, IntFloat(0.5), IntFloat::zero);
  u->AddBuffEffect(1, 5, 3, Const::BuffType_Mass, 9, IntFloat(1), IntFloat::zero);
  Step();
  u->AddBuffEffect(1, 5, 1, Const::BuffType_MoveSpeed, 6, IntFloat(0.5), IntFloat::zero);
  u->AddBuffEffect(1, 5, 3, Const::BuffType_Mass, 2, IntFloat(2), IntFloat::zero);
  struct Expect {
    int steps;
    bool first, second, third;
  };
  for (Expect e : {Expect{1, true, true, true}, Expect{1, true, true, false}, Expect{1, true, false, false},
                   Expect{2, true, false, false}, Expect{1, false, false, false}}) {
    Step(e.steps);
    EXPECT_EQ(u->buff_manager().HasBuff(1, Const::BuffType_MoveSpeed), e.first) << FrameTime::frame;
    EXPECT_EQ(u->buff_manager().HasBuff(2, Const::BuffType_AttackSpeed), e.second) << FrameTime::frame;
    EXPECT_EQ(u->buff_manager().HasBuff(3, Const::BuffType_Mass), e.third) << FrameTime::frame;
  }
  EXPECT_EQ(u->GetBuffParam(Const::BuffType_MoveSpeed), IntFloat::one);
}

TEST_F(BuffTest, KeysJoinIdsOfEitherSignAndAnotherClassUnderAKeyIsRefused) {
  EXPECT_EQ(BuffEffect::MakeKey(INT_MIN, 3), static_cast<int64_t>((uint64_t{1} << 63) + 3));
  EXPECT_EQ(BuffEffect::MakeKey(INT_MAX, 3), (int64_t{INT_MAX} << 32) + 3);
  EXPECT_EQ(BuffEffect::MakeKey(-7, 2), BuffEffect::MakeKey(7, 2));
  EXPECT_NE(BuffEffect::MakeKey(7, 2), BuffEffect::MakeKey(7, 3));
  TestUnit* u = Unit();
  BuffEffect* plain = u->AddBuffEffect(1, 5, -9, Const::BuffType_Mass, 10, IntFloat(1), IntFloat::zero);
  EXPECT_EQ(u->AddBuffEffect(1, 6, 9, Const::BuffType_Mass, 10, IntFloat(1), IntFloat::zero), plain);
  engine::LogCapture log;
  EXPECT_EQ(u->AddBuffEffect<OtherBuff>(1, 5, 9, Const::BuffType_Mass, 10, IntFloat(1), IntFloat::zero), nullptr);
  ASSERT_FALSE(log.lines().empty());
  EXPECT_EQ(log.lines().back().text, "reset buff : type different BuffEffect <> OtherBuff");
  EXPECT_NE(u->AddBuffEffect<OtherBuff>(1, 5, 9, Const::BuffType_Stun, 10, IntFloat(1), IntFloat::zero), nullptr);
}

TEST_F(BuffTest, AProvocationEndingOnABuildingFirstUnitDropsItsTarget) {
  RefActor* row = Row(900);
  row->ai_type = Const::AIType_BuildingFirst;
  TestUnit* u = Unit(1, row);
  TestUnit* other = Unit(2);
  u->SetAttackTarget(other);
  u->AddBuffEffect(1, 5, 1, Const::BuffType_Provocation, 1, IntFloat::zero, IntFloat::zero);
  Step();
  EXPECT_EQ(u->attack_target(), nullptr);
  // An ordinary unit keeps its target.
  other->SetAttackTarget(u);
  other->AddBuffEffect(1, 5, 1, Const::BuffType_Provocation, 1, IntFloat::zero, IntFloat::zero);
  Step();
  EXPECT_EQ(other->attack_target(), u);
}

TEST_F(BuffTest, AnEffectOfItsOwnClassEndsThroughItsOwnEndAndAReusedEffectHasNoDirection) {
  TestUnit* u = Unit();
  EndCountingBuff::ends = 0;
  u->AddBuffEffect<EndCountingBuff>(1, 5, 1, Const::BuffType_Mass, 2, IntFloat(1), IntFloat::zero);
  u->AddBuffEffect<EndCountingBuff>(1, 6, 1, Const::BuffType_Mass, 2, IntFloat(1), IntFloat::zero);
  Step();
  EXPECT_EQ(EndCountingBuff::ends, 0);
  Step();  // both timers end together
  EXPECT_EQ(EndCountingBuff::ends, 1);
  EXPECT_FALSE(u->buff_manager().HasBuff(1, Const::BuffType_Mass));
  // A plain effect turned towards a point, ended and handed out again.
  BuffEffect* e = u->AddBuffEffect(1, 5, 2, Const::BuffType_MoveSpeed, 1, IntFloat(0.5), IntFloat::zero);
  e->SetDir(P(10, 0));
  EXPECT_NE(e->look_dir(), Vector2());
  Step(2);
  BuffEffect* again = u->AddBuffEffect(1, 5, 3, Const::BuffType_MoveSpeed, 1, IntFloat(0.5), IntFloat::zero);
  ASSERT_EQ(again, e);
  EXPECT_EQ(again->look_dir(), Vector2());
}

TEST_F(BuffTest, AHealSumHealsEveryFrameAndDeathEndsEveryBuff) {
  TestUnit* u = Unit();
  u->SetHp(IntFloat(40));
  u->AddBuffEffect(1, 5, 1, Const::BuffType_Heal, 100, IntFloat(5), IntFloat::zero);
  Step(3);
  EXPECT_EQ(u->hp(), IntFloat(55));
  u->Start_Dead(nullptr);
  EXPECT_EQ(u->buff_manager().effect_map().Count(), 0);
  EXPECT_EQ(u->buff_provocation(), nullptr);
}

TEST_F(BuffTest, TheMassBuffReachesTheCrowdAgentAgainAfterItRegistersAnew) {
  // A mass of 1 + 2: the agent weighs 1 + 2. Registering again sets the
  // agent's own mass; the next recalculation, with the mass sum unchanged,
  // must still write the buffed one. The agent goes back to the pool in
  // the step between, and the pool hands the same one out again.
  TestUnit* u = Unit();
  ASSERT_NE(u->rvo_agent, nullptr);
  u->AddBuffEffect(1, 5, 1, Const::BuffType_Mass, 100, IntFloat(2), IntFloat::zero);
  Step();
  EXPECT_EQ(u->rvo_agent->mass_, 3);
  RVO::Simulator& crowd = field->nav_mesh_simulator().simulator;
  RVO::Agent* const before = u->rvo_agent;
  u->UnregisterFromRVO(crowd);
  Step();
  u->RegisterToRVO(crowd);
  ASSERT_EQ(u->rvo_agent, before);
  EXPECT_EQ(u->rvo_agent->mass_, 1);
  u->AddBuffEffect(1, 5, 2, Const::BuffType_MoveSpeed, 100, IntFloat(0.5), IntFloat::zero);
  Step();
  EXPECT_EQ(u->rvo_agent->mass_, 3);
}

}  // namespace
}  // namespace actors_test
