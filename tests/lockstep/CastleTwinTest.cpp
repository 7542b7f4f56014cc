// The lobby castle's field and its own actors, made, stepped and asked
// between matches on a kept engine (its mesh built from the pools the
// matches use, its walls cut out), change nothing that a later match
// computes.

#include <gtest/gtest.h>

#include "LockstepFixture.h"
#include "actors/templates/ActorData.h"
#include "actors/units/Character.h"
#include "engine/Engine.h"
#include "engine/assets/TemplateCatalogue.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/MainControl.h"
#include "refdata/actors/RefActor.h"
#include "app/headless/KeptEngine.h"
#include "field/CastleData.h"
#include "field/castle/CastleNavigation.h"
#include "field/castle/CastleActors.h"
#include "field/ShownField.h"

namespace lockstep_test {
namespace {

void CastleActivity() {
  CastleData walls;
  walls.AddObstacle({{{-360, -360}, {-360, 360}, {-320, 360}, {-320, -360}}});
  walls.AddObstacle({{{-140, 260}, {-140, 360}, {140, 360}, {140, 260}}});
  CastleNavigation castle;
  castle.Prepare({720, 720}, &walls);
  RVO::Vector2 safe;
  for (int i = 0; i < 50; ++i) castle.ClosestSafe(RVO::Vector2(IntFloat(-350 + 14 * i), IntFloat(300 - 12 * i)), safe);
}

TEST(CastleTwinTest, AMatchAfterTheCastlesFieldWasMadeEqualsOneWithoutAtEveryFrame) {
  const RecordedRun without = PlayRecorded(Options(5, 514), true);
  KeptEngine kept(PROJECT_DATA_DIR);
  PlayRecordedOn(kept, Options(12, 300), false);
  CastleActivity();
  const RecordedRun after_castle = PlayRecordedOn(kept, Options(5, 514), true);
  EXPECT_EQ(Disagreement(without, after_castle), "");
}

// The castle's own actors between matches: the battle's actors made in the
// castle's world, walking on its mesh, one tapped for its attack show, some
// released (one through its own leaving). Some are left mid-walk, frozen
// under the hidden castle, while the next match runs; afterwards they walk
// on, a released clone serves a new actor, and a third match follows.
TEST(CastleTwinTest, AMatchWithTheCastlesOwnActorsAroundEqualsOneWithoutAtEveryFrame) {
  const RecordedRun without = PlayRecorded(Options(5, 514), true);
  KeptEngine kept(PROJECT_DATA_DIR);
  PlayRecordedOn(kept, Options(12, 300), false);
  CastleData walls;
  walls.AddObstacle({{{-360, -360}, {-360, 360}, {-320, 360}, {-320, -360}}});
  walls.AddObstacle({{{-250, -20}, {-250, 20}, {250, 20}, {250, -20}}});
  CastleNavigation castle;
  castle.Prepare({720, 720}, &walls);
  CastleActors cast(castle, 9);
  // The castle stands in the lobby's scene, which a match leaves standing.
  engine::GameObject* root = kept.engine().CreateGameObject("Castle");
  root->SetParent(kept.control().gameObject(), false);
  int frame = 0;
  const auto tick = [&](int ticks) {
    for (int i = 0; i < ticks; ++i) {
      CastleActors::Scope scope(cast, ++frame);
      cast.StepActors();
      cast.StepNavigation();
    }
  };
  const auto spawn = [&](int ref_id, int id, RVO::Vector2 at, RVO::Vector2 to) {
    CastleActors::Scope scope(cast, frame);
    const RefActor* row = RefActor::GetActor(ref_id, false);
    engine::GameObject* t = kept.engine().templates().Find("Actor/" + row->actor_data);
    Character* actor = cast.Spawn(t->GetComponent<ActorData>(), *row, 1, at, id, &root->transform());
    if (actor != nullptr) actor->StartCommand_InCastle_ForceMove(to);
    return actor;
  };
  std::vector<Character*> actors;
  const int refs[] = {1000, 1001, 1002, 1003, 1005, 311};
  for (int i = 0; i < 6; ++i) {
    actors.push_back(spawn(refs[i], i + 1, RVO::Vector2(IntFloat(-60 + 20 * i), IntFloat(200)),
                           RVO::Vector2(IntFloat(40 * i - 100), IntFloat(-250))));
    ASSERT_NE(actors.back(), nullptr) << refs[i];
  }
  tick(30);
  {
    CastleActors::Scope scope(cast, frame);
    actors[0]->StartCommand_InCastle_ShowAttackAnimation();
    cast.RemoveNow(actors[1]);
    cast.RemoveActor(actors[2]);  // its own leaving, after the next step
  }
  tick(5);
  ASSERT_EQ(cast.actors().size(), 4u);
  // Shown, the castle is the field on show; hidden for the match, it
  // freezes, and the match's field takes over.
  ShownField::set_nav_mesh(&castle.simulator().nav_mesh());
  ShownField::set_is_castle(true);
  root->SetActive(false);
  const RecordedRun after_castle = PlayRecordedOn(kept, Options(5, 514), true);
  EXPECT_EQ(Disagreement(without, after_castle), "");
  root->SetActive(true);
  tick(40);
  ASSERT_NE(spawn(1001, 7, RVO::Vector2(IntFloat(0), IntFloat(200)), RVO::Vector2(IntFloat(200), IntFloat(-200))),
            nullptr);
  tick(10);
  {
    CastleActors::Scope scope(cast, frame);
    cast.Clear();
  }
  ShownField::set_is_castle(true);
  root->SetActive(false);
  const RecordedRun after_more = PlayRecordedOn(kept, Options(5, 514), true);
  EXPECT_EQ(Disagreement(without, after_more), "");
  ShownField::Reset();
}

}  // namespace
}  // namespace lockstep_test
