#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "field/navigation/crowd/NavWorldFixture.h"
#include "foundation/rvo/RVOMath.h"

namespace nav_test {
namespace {

using Pathfind::NavMesh2D_PathNode;
using RVO::RVOMath;

class NavMesh2D_AgentTest : public NavWorld {
 protected:
  // Gives the agent a path through the points, made from the pool the way
  // its finder would make it.
  static void GivePath(NavMesh2D_Agent& agent, const std::vector<Vector2>& points) {
    Pathfind::NavMesh2D_PathNodeList& list = agent.nav_mesh_pathfinder->AllocatedList();
    NavMesh2D_PathNode* start = NavMesh2D_PathNode::create(agent.Position(), nullptr, list);
    NavMesh2D_PathNode* last = start;
    for (const Vector2& p : points) {
      NavMesh2D_PathNode* n = NavMesh2D_PathNode::create(p, nullptr, list);
      last->child = n;
      n->parent = last;
      last = n;
    }
    agent.OnPathFindComplete(start, last);
    agent.destination_pos = points.back();
  }
};

TEST_F(NavMesh2D_AgentTest, TheSameDestinationIsSearchedAgainOnlyOnceThePathExpires) {
  Walker w(77);
  w.Spawn(&sim.nav_mesh(), P(0, -100));
  PrivateRandom ref(77);

  FrameTime::frame = 10;
  w.SetDestination(P(0, 100));
  const int expiry = 10 + ref.Next(5, 15);
  ASSERT_EQ(w._path_expired_frame, expiry);
  ASSERT_NE(w.current_path_end(), nullptr);

  // Before the expiry frame: no search, no draw.
  for (FrameTime::frame = 11; FrameTime::frame < expiry; ++FrameTime::frame) w.SetDestination(P(0, 100));
  EXPECT_EQ(w._path_expired_frame, expiry);
  PrivateRandom probe = *w._random;
  PrivateRandom ref_probe = ref;
  EXPECT_EQ(probe.NextRaw(), ref_probe.NextRaw()) << "a repeated destination drew from the generator";

  // At the expiry frame the same destination is searched again: one draw.
  w.SetDestination(P(0, 100));
  EXPECT_EQ(w._path_expired_frame, expiry + ref.Next(5, 15));

  // A new destination searches at once.
  const int before = w._path_expired_frame;
  ++FrameTime::frame;
  w.SetDestination(P(10, 100));
  EXPECT_EQ(w._path_expired_frame, FrameTime::frame + ref.Next(5, 15));
  EXPECT_NE(w._path_expired_frame, before);
  EXPECT_EQ(w.DestinationPosition(), P(10, 100));
}

TEST_F(NavMesh2D_AgentTest, PreferredVelocityFollowsThePath) {
  // Speed 20: one frame's travel is 2 field units.
  struct Case {
    const char* name;
    std::vector<Vector2> path;  // after the start at (0, 0); empty for no path
    int step_code;
    Vector2 heading;  // expected direction before the aspect; zero: no velocity
    bool stopped;
  };
  const std::vector<Case> cases = {
      {"no path", {}, 5, Vector2::zero, true},
      {"last point within one frame's travel", {P(0, 1.5)}, 201, Vector2::zero, true},
      {"last point exactly one frame's travel away", {P(0, 2)}, 201, Vector2::zero, true},
      // Lengths are truncated to four decimals: 2.0001 still measures 2.
      {"last point a hair beyond, measured as exactly one frame's travel", {P(0, 2.0001)}, 201, Vector2::zero, true},
      {"last point just beyond", {P(0, 2.001)}, 301, P(0, 1), false},
      {"corner within reach is passed", {P(0, 1), P(0, -50)}, 101, P(0, -1), false},
      {"far point straight ahead", {P(0, 50)}, 301, P(0, 1), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Walker w(1, 0, IntFloat(20));
    w.Spawn(&sim.nav_mesh(), P(0, 0));
    if (!c.path.empty()) GivePath(w, c.path);
    const Vector2 v = w.BuildPreferredVelocity();
    EXPECT_EQ(w.build_preferred_velocity_step, c.step_code);
    EXPECT_EQ(v.x, c.heading.x * IntFloat(20) * NavMesh2D_Agent::_axis_aspect);
    EXPECT_EQ(v.y, c.heading.y * IntFloat(20));
    EXPECT_EQ(w.isStopped(), c.stopped);
    // Arriving never steps onto the point: the agent stops where it stands.
    EXPECT_EQ(w.Position(), P(0, 0));
    if (c.stopped) {
      EXPECT_EQ(w.DestinationPosition(), w.Position());
    }
  }
}

TEST_F(NavMesh2D_AgentTest, WideCellsStretchTheSidewaysVelocity) {
  Walker w(1, 0, IntFloat(20));
  w.Spawn(&sim.nav_mesh(), P(0, 0));
  GivePath(w, {P(100, 100)});
  const Vector2 v = w.BuildPreferredVelocity();
  const Vector2 n = RVOMath::normalize(P(100, 100));
  ASSERT_GT(NavMesh2D_Agent::_axis_aspect, IntFloat::one);
  EXPECT_GT(v.x, n.x * IntFloat(20));
  EXPECT_EQ(v.y, n.y * IntFloat(20));
  EXPECT_GT(v.x, v.y);
}

TEST_F(NavMesh2D_AgentTest, MirroredDisplayNegatesOnlyTheShownPosition) {
  NavMesh2D_Simulator mirrored;
  SetUpField(mirrored, true);
  ASSERT_TRUE(NavMesh2D_Agent::_mirror);
  Walker w(1);
  w.Spawn(&mirrored.nav_mesh(), P(30, -40));
  EXPECT_EQ(w.Position(), P(30, -40));
  EXPECT_EQ(w.VisualPosition().x, -30.0f);
  EXPECT_EQ(w.VisualPosition().y, 40.0f);
  mirrored.doStep();
  EXPECT_EQ(w.visual_target_pos.x, -static_cast<float>(w.Position().x));
  EXPECT_EQ(w.visual_target_pos.y, -static_cast<float>(w.Position().y));
  w.Despawn();
}

TEST_F(NavMesh2D_AgentTest, GroundAvoidanceRadiusIsCappedAndFlyersKeepTheirs) {
  const IntFloat big = NavMesh2D_Agent::_rvo_max_radius + IntFloat(50);
  Walker ground(1);
  Flyer air(2);
  ground.radius = air.radius = big;
  ground.Spawn(&sim.nav_mesh(), P(-50, 0));
  air.Spawn(&sim.nav_mesh(), P(50, 0));
  ASSERT_NE(ground.RVOAgent(), nullptr);
  ASSERT_NE(air.RVOAgent(), nullptr);
  EXPECT_EQ(ground.RVOAgent()->radius_, NavMesh2D_Agent::_rvo_max_radius);
  EXPECT_EQ(air.RVOAgent()->radius_, big);
  EXPECT_EQ(air.RVOAgent()->owner_, &sim.sky_simulator);
  EXPECT_EQ(ground.RVOAgent()->owner_, &sim.simulator);

  // A radius the actor changes takes effect at the next step.
  ground.radius = IntFloat(7);
  Step();
  EXPECT_EQ(ground.RVOAgent()->radius_, IntFloat(7));
}

TEST_F(NavMesh2D_AgentTest, AgentOutsideCrowdAvoidanceMovesItsVelocityTimesOneFrame) {
  Walker w(1);
  w._is_none_rvo = true;
  w.Spawn(&sim.nav_mesh(), P(0, 0));
  EXPECT_EQ(w.RVOAgent(), nullptr);
  w.SetDestination(P(0, 200));
  Vector2 expected = w.Position();
  for (int i = 0; i < 5; ++i) {
    Step();
    expected = Vector2(expected.x, expected.y + w.move_speed * FrameTime::interval_ifloat);
    EXPECT_EQ(w.Position(), expected) << "step " << i;
  }
}

TEST_F(NavMesh2D_AgentTest, SpawnWithoutMeshLogsAndRegistersNothing) {
  LogCapture log;
  Walker w(1);
  w.Spawn(nullptr, P(10, 10));
  EXPECT_TRUE(log.has("nav_mesh is null"));
  EXPECT_EQ(w.NavMesh(), nullptr);
  EXPECT_EQ(w.RegisteredSimulator(), nullptr);
  EXPECT_EQ(w.RVOAgent(), nullptr);
  EXPECT_TRUE(sim.agents().empty());
  w.Despawn();  // harmless
  w.SetDestination(P(0, 0));
  EXPECT_EQ(w._random->NextRaw(), PrivateRandom(1).NextRaw()) << "no search without a mesh";
}

TEST_F(NavMesh2D_AgentTest, DestinationsAreIgnoredWhileTheMeshIsNotBuilt) {
  NavMesh2D_Simulator unprepared;  // never set up: its mesh is empty
  Walker w(5);
  w.Spawn(&unprepared.nav_mesh(), P(0, 0));
  w.SetDestination(P(0, 50));
  EXPECT_EQ(w.DestinationPosition(), P(0, 0));
  EXPECT_EQ(w.current_path_end(), nullptr);
  EXPECT_EQ(w._random->NextRaw(), PrivateRandom(5).NextRaw());

  // Its crowd had no defaults, so it has no avoidance agent: the steps skip
  // it quietly, and a direct pre-step names the class in the error.
  ASSERT_EQ(w.RVOAgent(), nullptr);
  LogCapture log;
  unprepared.doStep();
  EXPECT_TRUE(log.lines.empty());
  EXPECT_EQ(w.Position(), P(0, 0));
  w.RVO_Preprocess();
  ASSERT_EQ(log.lines.size(), 1u);
  EXPECT_EQ(log.lines[0], "rvo_agent is null !! : Walker");
}

TEST_F(NavMesh2D_AgentTest, SpawningTwiceOrGoingAwayNeverLeavesAStaleRegistration) {
  {
    Walker gone(3);
    gone.Spawn(&sim.nav_mesh(), P(0, 0));
    ASSERT_EQ(sim.agents().size(), 1u);
    Walker again(4);
    again.Spawn(&sim.nav_mesh(), P(10, 0));
    again.Spawn(&sim.nav_mesh(), P(20, 0));
    EXPECT_EQ(sim.agents().size(), 2u);
    Step();
    EXPECT_EQ(sim.simulator.agents_.size(), 2u);
  }
  // Both went out of scope while registered.
  EXPECT_TRUE(sim.agents().empty());
  Step();
  EXPECT_TRUE(sim.simulator.agents_.empty());
}

TEST_F(NavMesh2D_AgentTest, DespawnAfterItsSimulatorIsGoneTouchesNothingFreed) {
  Walker w(5);
  {
    auto other = std::make_unique<NavMesh2D_Simulator>();
    SetUpField(*other);
    w.Spawn(&other->nav_mesh(), P(0, 0));
    ASSERT_EQ(other->agents().size(), 1u);
  }
  // The simulator and its mesh are freed; the sanitizer build fails here if
  // the agent still reads the mesh to find whom to leave.
  w.Despawn();
  EXPECT_EQ(w.RegisteredSimulator(), nullptr);
}

TEST_F(NavMesh2D_AgentTest, ACloneTakesTheSettingsButNotThePlacement) {
  Walker w(9);
  w._is_air_unit = true;
  w.radius = IntFloat(11);
  w.Spawn(&sim.nav_mesh(), P(5, 5));
  NavMesh2D_Agent copy(w);
  EXPECT_EQ(copy.radius, IntFloat(11));
  EXPECT_TRUE(copy.is_air_unit());
  EXPECT_EQ(copy._wall_mask, w._wall_mask);
  EXPECT_EQ(copy.RVOAgent(), nullptr);
  EXPECT_EQ(copy.RegisteredSimulator(), nullptr);
  EXPECT_EQ(copy.NavMesh(), nullptr);
  EXPECT_NE(copy.nav_mesh_pathfinder.get(), w.nav_mesh_pathfinder.get());
  EXPECT_EQ(copy._random->NextRaw(), w._random->NextRaw());
  EXPECT_EQ(sim.agents().size(), 1u);
}

TEST_F(NavMesh2D_AgentTest, DisplayCatchesUpInProportionToTheGapAndSnaps) {
  engine::Engine engine;
  engine::GameObject* object = engine::GameObject::Create("unit");
  auto* w = object->AddComponent<Walker>(1);
  object->transform().SetLocalScale({2, 2, 1});
  w->Spawn(&sim.nav_mesh(), P(10, 20));
  EXPECT_EQ(object->transform().localPosition().x, 10.0f);
  EXPECT_EQ(object->transform().localPosition().y, 20.0f);
  EXPECT_EQ(w->visual_cur_scale.x, 2.0f);

  w->visual_target_pos = {14, 20};  // 4 units away: closes 4 x 0.1 of the gap
  w->UpdateTransformBy(0.1f);
  EXPECT_NEAR(w->VisualPosition().x, 11.6f, 1e-4);
  EXPECT_NEAR(object->transform().localPosition().x, 11.6f, 1e-4);
  w->UpdateTransformBy(1.0f);  // fraction above 1: snaps
  EXPECT_NEAR(w->VisualPosition().x, 14.0f, 1e-5);
  // A tiny gap still closes at the least rate 0.1 x dt.
  w->visual_target_pos = {14.001f, 20};
  const float before = w->VisualPosition().x;
  w->UpdateTransformBy(0.5f);
  EXPECT_NEAR(w->VisualPosition().x - before, 0.001f * 0.05f, 1e-6);
  w->Despawn();
}

}  // namespace
}  // namespace nav_test
