// Commands and states: the stale last attacker, the deploy gate, the trace
// line of a command step, cancelling, the tutorial's rush, and the command
// of a removed actor.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include "actors/ActorFixture.h"
#include "engine/animation/Animator.h"
#include "field/desync/SyncDebugger.h"
#include "refdata/constants/AnimationIds.h"

namespace actors_test {
namespace {

// Each test spawns units, drives the field with Step() and reads back command_steps, the current
// command and the actor state. The destructor switches SyncDebugger off because that switch is
// static: left on by the tracing test, it would carry over into whatever runs next in the same
// process.
class CommandTest : public ActorTest {
 protected:
  ~CommandTest() override { SyncDebugger::SetEnabled(false); }
  TestUnit* Unit(int team, int id, RefActor* row = nullptr) {
    return Spawn("Actor/goblin", Card(100), row != nullptr ? row : Row(900), P(0, 0), team, id);
  }
};

TEST_F(CommandTest, AReusedCloneOfAnotherTeamOrIdIsForgottenAsLastAttacker) {
  // Each pass changes one half of the identity. With other_team 0 the clone returns as team 0, id
  // 2 (same id, other team); with 1 it returns as team 1, id 3 (same team, other id). Either
  // mismatch alone must clear the record.
  for (int other_team : {0, 1}) {
    TestUnit* victim = Unit(0, 1);
    TestUnit* attacker = Unit(1, 2);
    victim->last_attacked_actor = attacker;
    victim->last_attacked_actor_team_type = 1;
    victim->last_attacked_actor_id = 2;
    Step();
    // While team and id still match the live attacker, a step must leave the record alone.
    EXPECT_EQ(victim->last_attacked_actor, attacker);
    field->RemoveActor(attacker);
    Step();
    // The pooled object comes back as another actor.
    TestUnit* reused = Unit(other_team, other_team == 1 ? 3 : 2);
    // The test depends on getting the same object back. With a different one, the victim's pointer
    // would not lead to a live actor with another identity.
    ASSERT_EQ(reused, attacker);
    Step();
    EXPECT_EQ(victim->last_attacked_actor, nullptr) << other_team;
    EXPECT_EQ(victim->last_attacked_actor_team_type, -1);
    EXPECT_EQ(victim->last_attacked_actor_id, -1);
    // Both go at once so that the next pass can spawn ids 1 and 2 again on an empty field.
    field->RemoveActorNow(victim);
    field->RemoveActorNow(reused);
  }
}

TEST_F(CommandTest, ADeployingActorRunsItsStateButNotItsCommand) {
  RefActor* row = Row(900);
  // One second of deploying gives an end frame of 10, so the field runs ten frames a second.
  row->deploy_time = 1.0f;
  TestCard* card = Card(100);
  TestUnit* unit = Spawn("Actor/goblin", card, row, P(0, 0), 0, 1);
  TestUnit* dying = Spawn("Actor/goblin", Card(100), row, P(0, 0), 0, 2);
  EXPECT_EQ(unit->deploy_end_frame, 10);
  unit->StartCommand_AttackMove();
  dying->StartCommand_AttackMove();
  dying->Start_Dead(nullptr);  // 0.8 s clip: fades from frame 8
  // Read before any step, so the one increase expected below can only come from the end of
  // deploying.
  const int revision = card->revision();
  // Frame 9 is one short of the deploy end but past frame 8, where the dying unit starts to fade.
  // So the state has run while the command counter is still 0.
  Step(9);
  EXPECT_EQ(unit->command_steps, 0);
  EXPECT_TRUE(unit->is_deploying());
  EXPECT_TRUE(dying->main_animator()->IsTriggerSet(Const::Trigger_FadeOut));
  EXPECT_EQ(dying->command_steps, 0);
  EXPECT_EQ(card->revision(), revision);
  // Frame 10 does everything in one step: the end frame goes back to 0, the card's revision rises
  // by one and the command takes its first step.
  Step();
  EXPECT_EQ(unit->command_steps, 1);
  EXPECT_EQ(unit->deploy_end_frame, 0);
  EXPECT_EQ(card->revision(), revision + 1);
  EXPECT_EQ(unit->cur_command()->process_step, 7);
}

TEST_F(CommandTest, ATracedStepWritesTheCommandLine) {
  brain.Set(1, 1);
  TestUnit* unit = Spawn("Actor/goblin", Card(100), Row(900), P(1.5, -2.25), 1, 4);
  TestUnit* target = Spawn("Actor/goblin", Card(100), Row(900), P(100, 150), 0, 9);
  unit->StartCommand_AttackMove();
  // Switched on only after spawning and ordering. The target is given no command, so two steps
  // yield exactly two lines, both from unit 4.
  SyncDebugger::SetEnabled(true);
  Step();
  // Taken before the second step, because the line shows the position the unit had going into it.
  // The second pair of coordinates stays at the spawn point.
  const Vector2 moved = unit->Position();  // the crowd step may have nudged it
  unit->SetAttackTarget(target);
  Step();
  const auto& lines = SyncDebugger::GetWriter().lines();
  ASSERT_EQ(lines.size(), 2u);
  // One prefix, built after both steps, serves both lines, so brain.frame() must not advance with
  // Step().
  const std::string member = fmt::format("{}\t{}", brain.frame(), brain.member_id());
  EXPECT_EQ(lines[0], member + "\t4\t900\t(1.5,-2.25)\t(1.5,-2.25)\tcmd\t1\tstep\t7");
  EXPECT_EQ(lines[1], member + fmt::format("\t4\t900\t({},{})\t(1.5,-2.25)\tcmd\t1\tstep\t7\ttarget\t9",
                                           static_cast<float>(moved.x), static_cast<float>(moved.y)));
  // Cancelling the state drops the target with its own line.
  unit->CancelState();
  EXPECT_EQ(SyncDebugger::GetWriter().lines().back(),
            fmt::format("{}\t{}\t4\t900\trelease target (CancelState)", brain.frame(), brain.member_id()));
  EXPECT_EQ(unit->attack_target(), nullptr);
  EXPECT_EQ(unit->actor_state(), Const::ActorState_Normal);
}

TEST_F(CommandTest, CancelAndTheTutorialRushLeaveNoRunningCommand) {
  TestUnit* unit = Unit(0, 1);
  unit->StartCommand_AttackMove();
  Step();
  EXPECT_EQ(unit->command_steps, 1);
  // The counter staying at 1 over the next step shows that the command no longer runs.
  unit->CancelCommand();
  Step();
  EXPECT_EQ(unit->command_steps, 1);
  EXPECT_EQ(unit->cur_command(), nullptr);
  // The rush sets a current command but leaves cur_command_handle empty, so three more steps still
  // do not move the counter.
  unit->RushToTargetTutorial(P(0, 50));
  ASSERT_NE(unit->cur_command(), nullptr);
  EXPECT_EQ(unit->cur_command()->type, Const::CommandType::DropShip_Transport);
  EXPECT_FALSE(unit->cur_command_handle);
  Step(3);
  EXPECT_EQ(unit->command_steps, 1);
  EXPECT_FALSE(unit->is_returning());
}

// A removed actor gives its command back with itself: kept until its next
// life, it would be out of the pool for a later match.
TEST_F(CommandTest, ARemovedActorGivesItsCommandBackToThePool) {
  TestUnit* unit = Unit(0, 1);
  unit->StartCommand_AttackMove();
  // Kept to compare addresses after the removal, when the actor itself no longer holds it.
  Command* command = unit->cur_command();
  ASSERT_NE(command, nullptr);
  field->RemoveActorNow(unit);
  EXPECT_EQ(unit->cur_command(), nullptr);
  EXPECT_FALSE(unit->cur_command_handle);
  // Asking for a different type than the one given back shows that the pool reuses records across
  // command types.
  Command* next = Command::Create(Const::CommandType::DropShip_Transport, 0);
  EXPECT_EQ(next, command);  // the pool's last in
  Command::Release(next);
}

TEST(CommandRecordTest, ConstructorsAndTargets) {
  Command c(Const::CommandType::Gather, 3, "gather", true);
  c.SetTargetPosition(P(1, 2));
  c.process_step = 5;
  EXPECT_EQ(c.target_type, Const::TargetType_Position);
  // Copying takes over the type, name, need_target and target position but not the progress:
  // process_step was 5 and starts again at 0.
  Command copy(c);
  EXPECT_EQ(copy.type, Const::CommandType::Gather);
  EXPECT_EQ(copy.name, "gather");
  EXPECT_TRUE(copy.need_target);
  EXPECT_EQ(copy.target_position, P(1, 2));
  EXPECT_EQ(copy.process_step, 0);
  // With no actor given, the target falls back to the position passed alongside.
  copy.SetTarget(nullptr, P(4, 4));
  EXPECT_EQ(copy.target_type, Const::TargetType_Position);
  EXPECT_EQ(copy.target_position, P(4, 4));
}

}  // namespace
}  // namespace actors_test
