// A fight of walking units run twice on one battlefield, the second time
// after a bigger fight on the same templates left its pooled actors, hits
// in flight and effects behind: every frame's state must be the same.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <string>
#include <vector>

#include "actors/CombatFixture.h"
#include "engine/scene/GameObjectCache.h"
#include "engine/scene/MainControl.h"

namespace combat_test {
namespace {

// Both runs share one field, one pair of templates and two rows, so a difference between them can
// only come from state left behind.
class CombatRerunTest : public CombatTest {
 protected:
  CombatRerunTest() {
    ActorData* spark = engine.templates().Create("Effect/rerun_spark")->AddComponent<ActorData>();
    spark->set_actor_class("Effect_Single");
    spark->_param_datas = {{"duration_time", 0.3f}};
    ActorData* unit = engine.templates().Create("Actor/rerun_unit")->AddComponent<ActorData>();
    unit->set_actor_class("Character");
    // Both links name the same short effect, so strikes and hits draw on one pool of effect
    // objects.
    unit->link_datas.push_back(LinkData{"hit_effect", spark->gameObject(), nullptr, nullptr});
    unit->link_datas.push_back(LinkData{"attack_effect", spark->gameObject(), nullptr, nullptr});
    melee = UnitRow(1400);
    // A second hit time splits each strike into two hits, which puts more damage in flight at
    // once.
    melee->hit_time2 = IntFloat(0.7);
    area = UnitRow(1401);
    area->hit_effect_range = IntFloat(1.5);
    area->range_hit_max = 2;
  }
  ~CombatRerunTest() override {
    // The control and the cache are reached globally and outlive the fixture, so what the fights
    // left there is cleared.
    engine::MainControl::instance().Clear();
    GameObjectCache::purgeCacheByType(3);
  }

  Unit* Put(const RefActor* row, Vector2 pos, int team, int id, IntFloat hp, IntFloat attack) {
    pending_unit = row;
    return static_cast<Unit*>(
        field->SpawnActor(Template("Actor/rerun_unit"), CardOf(team, hp, attack), pos, IntVector2(), team, id));
  }

  // Everything of each actor that decides the match.
  std::string Snapshot() {
    // Prints the raw fixed-point values, so the smallest drift shows. A missing command reads -1
    // and a missing target 0, which no actor in Run has as its id.
    std::string s;
    for (BaseActor* a : field->actors()) {
      s += fmt::format("{}:{} hp {} pred {} pos {},{} dst {},{} st {}@{} next {} cmd {} tgt {} last {}/{} res {}\n",
                       a->team_type(), a->id(), a->hp().value, a->predicted_damage().value, a->Position().x.value,
                       a->Position().y.value, a->DestinationPosition().x.value, a->DestinationPosition().y.value,
                       a->actor_state(), a->state_end_frame, a->next_attackable_frame,
                       a->cur_command() != nullptr ? static_cast<int>(a->cur_command()->type) : -1,
                       a->attack_target() != nullptr ? a->attack_target()->id() : 0, a->last_attacked_actor_team_type,
                       a->last_attacked_actor_id, a->reserved_damage_count());
    }
    return s;
  }

  void StepAndShow() {
    // The simulation steps first, then the engine advances by 0.1 seconds, so effects started in
    // the step age from that same frame on.
    Step();
    engine.Tick(0.1);
  }

  std::vector<std::string> Run() {
    // The snapshots hold absolute frame numbers such as the end of a state, so both runs must
    // count from zero.
    FrameTime::frame = 0;
    for (int i = 0; i < 3; ++i) {
      // Three pairs face each other at x -30, 0 and 30; the middle unit of team 0 uses the area
      // row.
      Put(i == 1 ? area : melee, P(-30.0 + 30.0 * i, -20), 0, 10 + i, IntFloat(120), IntFloat(30));
      Put(melee, P(-30.0 + 30.0 * i, 20), 1, 20 + i, IntFloat(90), IntFloat(20));
    }
    std::vector<std::string> frames;
    for (int f = 0; f < 120; ++f) {
      StepAndShow();
      frames.push_back(Snapshot());
    }
    while (!field->actors().empty()) field->RemoveActorNow(field->actors().back());
    return frames;
  }

  // A bigger fight cut off with hits in flight and effects pending.
  void WarmUp() {
    // Sixteen units against the six of a run, at x from -100 to 95. The row alternates with each
    // unit and the team with each two: i = 2 is a melee unit of team 1 at x -74, y 10.
    for (int i = 0; i < 16; ++i) {
      Put(i % 2 == 0 ? melee : area, P(-100.0 + 13.0 * i, i % 4 < 2 ? -10.0 : 10.0), i % 4 < 2 ? 0 : 1, 100 + i,
          IntFloat(40 + i), IntFloat(25));
    }
    for (int f = 0; f < 37; ++f) StepAndShow();
    while (!field->actors().empty()) field->RemoveActorNow(field->actors().back());
  }

  RefActor* melee = nullptr;
  RefActor* area = nullptr;
};

TEST_F(CombatRerunTest, AFightAfterAPoolWarmUpMatchesAFreshRunFrameByFrame) {
  const std::vector<std::string> fresh = Run();
  WarmUp();
  const std::vector<std::string> reused = Run();
  // Checked first, as the loop below indexes both lists by the first one's size.
  ASSERT_EQ(fresh.size(), reused.size());
  for (size_t f = 0; f < fresh.size(); ++f) ASSERT_EQ(fresh[f], reused[f]) << "frame " << f + 1;
  // The fight happened: someone was hit and someone fell.
  EXPECT_NE(fresh.front(), fresh.back());
  bool someone_fell = false;
  // Looks for state 4 in the snapshot text; the space before and the @ after keep it from matching
  // part of another number.
  for (const std::string& f : fresh) someone_fell = someone_fell || f.find(" st 4@") != std::string::npos;
  EXPECT_TRUE(someone_fell);
}

}  // namespace
}  // namespace combat_test
