// A short scenario run twice on one battlefield, the second time after many
// actors were made, buffed, ordered and destroyed from the same templates:
// every frame's actor state must be the same, so nothing leaks from a pooled
// clone's earlier life into the match.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <string>
#include <vector>

#include "actors/ActorFixture.h"

namespace actors_test {
namespace {

// Run() plays a fixed 40-frame script and returns one snapshot per frame, Churn() dirties pooled
// clones in between, and the test compares two runs as text. Both helpers empty the field before
// they return, so the next one starts without leftover actors and can get the same objects from
// the pool.
class ScenarioTest : public ActorTest {
 protected:
  // One line per actor per frame with everything that decides the match.
  std::string Snapshot() {
    std::string s;
    // The order of field->actors() is part of the text, so a changed order fails the comparison
    // too. The cast is unchecked: everything on the field must be a TestUnit.
    for (BaseActor* a : field->actors()) {
      auto* u = static_cast<TestUnit*>(a);
      // Numbers are written as their raw stored value, so even the smallest difference shows. A
      // missing command prints -1 and a missing target 0, which no unit of the script can have as
      // its id, since those start at 10.
      s += fmt::format("{}:{} hp {}/{} atk {} spd {} pos {},{} st {}@{} dep {} cmd {}:{} tgt {} att {}/{}", u->team_type(),
                       u->id(), u->hp().value, u->hp_max().value, u->attack_power().value, u->move_speed.value,
                       u->Position().x.value, u->Position().y.value, u->actor_state(), u->state_end_frame,
                       u->deploy_end_frame, u->cur_command() != nullptr ? static_cast<int>(u->cur_command()->type) : -1,
                       u->command_steps, u->attack_target() != nullptr ? u->attack_target()->id() : 0,
                       u->last_attacked_actor_team_type, u->last_attacked_actor_id);
      for (int t = 0; t < Const::BuffType_Count; ++t) s += fmt::format(" {}", u->GetBuffParam(t).value);
      s += fmt::format(" prov {}\n", u->buff_provocation() != nullptr ? u->buff_provocation()->id() : 0);
    }
    return s;
  }

  std::vector<std::string> Run() {
    // The snapshot holds absolute end frames, so both runs must count from 0 or they would differ
    // in these alone.
    FrameTime::frame = 0;
    std::vector<TestUnit*> units;
    // Units 0 to 2 are team 0 at y -100, units 3 to 5 team 1 at y 100. Odd ones are vikings, which
    // gives three of each template.
    for (int i = 0; i < 6; ++i) {
      const bool viking = i % 2 == 1;
      units.push_back(Spawn(viking ? "Actor/viking" : "Actor/goblin", Card(viking ? 101 : 100), nullptr,
                            P(-60.0 + 24.0 * i, i < 3 ? -100.0 : 100.0), i < 3 ? 0 : 1, 10 + i));
    }
    std::vector<std::string> frames;
    for (int f = 1; f <= 40; ++f) {
      if (f == 3) {
        units[0]->AddBuffEffect(1, 13, 501, Const::BuffType_MoveSpeed, 6, IntFloat(-0.3), IntFloat::zero);
        units[1]->AddBuffEffect(1, 14, 502, Const::BuffType_AttackSpeed, 4, IntFloat(0.5), IntFloat::zero);
        units[4]->AddBuffEffect(0, 10, 503, Const::BuffType_Stun, 5, IntFloat(1), IntFloat::zero);
      }
      if (f == 5) {
        // Two provocations overlap on one unit, and the snapshot records which one is in force.
        units[3]->AddBuffEffect(0, 11, 601, Const::BuffType_Provocation, 20, IntFloat::zero, IntFloat::zero);
        units[3]->AddBuffEffect(0, 12, 602, Const::BuffType_Provocation, 10, IntFloat::zero, IntFloat::zero);
        // The three fields must agree with units[0], which is team 0, id 10; a mismatch would be
        // cleared in the next step.
        units[3]->last_attacked_actor = units[0];
        units[3]->last_attacked_actor_team_type = 0;
        units[3]->last_attacked_actor_id = 10;
      }
      if (f == 8) units[2]->Start_Dead(nullptr);
      if (f == 20) {
        for (TestUnit* u : units) {
          // The unit killed at frame 8 must not be given an order while it is dead.
          if (u->actor_state() != Const::ActorState_Dead) u->StartCommand_AttackMove();
        }
      }
      // Orders for frame f come before this line, so they take effect in the step that runs as
      // frame f.
      ++FrameTime::frame;
      field->doStep(FrameTime::frame);
      frames.push_back(Snapshot());
    }
    while (!field->actors().empty()) field->RemoveActorNow(field->actors().back());
    return frames;
  }

  // Many lives on the same templates: buffs, orders, targets, deaths.
  void Churn() {
    std::vector<TestUnit*> units;
    // Fourteen vikings and 26 goblins, well above the three of each that a run needs.
    for (int i = 0; i < 40; ++i) {
      TestUnit* u = Spawn(i % 3 == 0 ? "Actor/viking" : "Actor/goblin", Card(i % 3 == 0 ? 101 : 100), nullptr,
                          P(-150.0 + 7.0 * i, 30.0 - i), i % 3, 100 + i);
      u->AddBuffEffect(1, 3, 700 + i % 5, i % Const::BuffType_Count, 50, IntFloat(0.7), IntFloat::one);
      u->AddBuffEffect(1, 3, 800, Const::BuffType_Provocation, 50, IntFloat::zero, IntFloat::zero);
      u->StartCommand_AttackMove();
      u->SetPredicted(IntFloat(3));
      // Each unit points at the one before it, so clones go back to the pool with references to
      // other clones. The first has nobody to point at.
      if (!units.empty()) {
        u->SetAttackTarget(units.back());
        u->last_attacked_actor = units.back();
        u->last_attacked_actor_team_type = units.back()->team_type();
        u->last_attacked_actor_id = units.back()->id();
      }
      units.push_back(u);
    }
    for (int f = 0; f < 5; ++f) {
      ++FrameTime::frame;
      field->doStep(FrameTime::frame);
    }
    // Every second unit starts dying and gets just one more step, so both living and dying clones
    // are removed.
    for (size_t i = 0; i < units.size(); i += 2) units[i]->Start_Dead(nullptr);
    ++FrameTime::frame;
    field->doStep(FrameTime::frame);
    while (!field->actors().empty()) field->RemoveActorNow(field->actors().back());
  }
};

TEST_F(ScenarioTest, ARunAfterManyPooledLivesMatchesAFreshRunFrameByFrame) {
  const std::vector<std::string> fresh = Run();
  Churn();
  const std::vector<std::string> reused = Run();
  ASSERT_EQ(fresh.size(), reused.size());
  // Stops at the first frame that differs, since later differences would mostly follow from it.
  for (size_t f = 0; f < fresh.size(); ++f) ASSERT_EQ(fresh[f], reused[f]) << "frame " << f + 1;
  // Index 1 is frame 2 and index 2 is frame 3. Without a visible change here, equal runs would
  // prove little.
  EXPECT_NE(fresh[1], fresh[2]);  // the buffs of frame 3 show
}

}  // namespace
}  // namespace actors_test
