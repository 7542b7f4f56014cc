#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <thread>
#include <vector>

#include "engine/Engine.h"
#include "field/navigation/meshing/NavMesh2D_Manager.h"
#include "field/navigation/crowd/NavWorldFixture.h"
#include "field/navigation/rvo/CountingAllocator.h"
#include "foundation/rvo/RVOMath.h"

namespace nav_test {
namespace {

using Pathfind::NavMesh2D_PathNode;
using RVO::RVOMath;

class NavMesh2D_SimulatorTest : public NavWorld {
 protected:
  // Steps until the agent stops or the frame budget runs out; every
  // position on the way is recorded.
  std::vector<Vector2> WalkUntilStopped(NavMesh2D_Agent& agent, Vector2 target, int max_frames) {
    std::vector<Vector2> trail;
    for (int i = 0; i < max_frames; ++i) {
      agent.SetDestination(target);  // as actor code does every step
      Step();
      trail.push_back(agent.Position());
      if (agent.isStopped()) break;
    }
    return trail;
  }

  static bool Inside(Vector2 p, double x0, double y0, double x1, double y1) {
    return p.x > IntFloat(x0) && p.x < IntFloat(x1) && p.y > IntFloat(y0) && p.y < IntFloat(y1);
  }

  static std::vector<Vector2> PathOf(const NavMesh2D_Agent& agent) {
    std::vector<Vector2> out;
    for (const NavMesh2D_PathNode* n = agent.current_path_start(); n != nullptr; n = n->child) {
      out.push_back(n->position);
    }
    return out;
  }
};

// A wall across the field from x = -100 to the right border.
NavMesh2D_Obstacle WallAcross() {
  NavMesh2D_Obstacle wall;
  wall.paths = {P(-100, -10), P(181.2, -10), P(181.2, 10), P(-100, 10)};
  return wall;
}

TEST_F(NavMesh2D_SimulatorTest, AGroundAgentWalksRoundAWallAndStopsWhileAFlyerCrossesIt) {
  sim.AddNaVMeshObstacles(WallAcross());
  Step();
  ASSERT_EQ(sim.nav_mesh_revision(), 2);

  const Vector2 start = P(100, -150), target = P(100, 150);
  Walker walker(11);
  walker.Spawn(&sim.nav_mesh(), start);
  std::vector<Vector2> trail = WalkUntilStopped(walker, target, 600);
  ASSERT_TRUE(walker.isStopped());
  EXPECT_LE(RVOMath::abs(walker.Position() - target), walker.move_speed * FrameTime::interval_ifloat * IntFloat(2));
  bool went_round = false;
  for (const Vector2& p : trail) {
    EXPECT_FALSE(Inside(p, -100, -10, 181.2, 10)) << "walked through the wall at " << p.ToString();
    if (p.x < IntFloat(-100)) went_round = true;
  }
  EXPECT_TRUE(went_round);
  // Stopped means it stays.
  const Vector2 rest = walker.Position();
  Step(5);
  EXPECT_EQ(walker.Position(), rest);
  walker.Despawn();

  Flyer flyer(12);
  flyer.Spawn(&sim.nav_mesh(), start);
  std::vector<Vector2> flight;
  for (int i = 0; i < 600; ++i) {
    flyer.SetDestination(target);
    Step();
    flight.push_back(flyer.Position());
    if (flyer.isStopped()) break;
  }
  ASSERT_TRUE(flyer.isStopped());
  EXPECT_LT(flight.size(), trail.size());
  for (const Vector2& p : flight) EXPECT_EQ(p.x, start.x) << "the flyer left its straight line";
  EXPECT_TRUE(flyer.Position().y > IntFloat(140));
}

// A pooled actor off the field holds no path: the nodes of its last search
// go back when it leaves, so idle clones never drain the pool a search
// later needs.
TEST_F(NavMesh2D_SimulatorTest, ADespawnedAgentGivesItsPathsNodesBackToThePool) {
  sim.AddNaVMeshObstacles(WallAcross());
  Step();
  Walker walker(11);
  walker.Spawn(&sim.nav_mesh(), P(100, -150));
  walker.SetDestination(P(100, 150));
  const size_t path_nodes = PathOf(walker).size();
  ASSERT_GE(path_nodes, 3u) << "no path round the wall";
  const size_t free_while_walking = NavMesh2D_PathNode::FreeCount();
  walker.Despawn();
  EXPECT_GE(NavMesh2D_PathNode::FreeCount(), free_while_walking + path_nodes);
  EXPECT_EQ(walker.current_path_start(), nullptr);
  EXPECT_TRUE(walker.isStopped());
}

TEST_F(NavMesh2D_SimulatorTest, ABuildingEntersTheMeshAtTheNavigationStepOfItsFrame) {
  Step();  // the bare field's obstacles are set up
  const int revision = sim.nav_mesh_revision();
  Walker walker(21);
  walker.Spawn(&sim.nav_mesh(), P(0, -150));

  // Frame N, actor step: two buildings go up on the walker's line, then the
  // walker searches its path.
  ++FrameTime::frame;
  // Off the field's diagonal, which runs through the origin.
  Building a(P(-20, -20), P(40, 20), 0, false);
  Building b(P(-20, 60), P(40, 100), 0, true);
  a.Spawn(&sim.nav_mesh(), a.centre());
  b.Spawn(&sim.nav_mesh(), b.centre());
  EXPECT_TRUE(sim.rebuild_navmesh);
  EXPECT_EQ(sim.nav_mesh_revision(), revision);
  EXPECT_NE(sim.nav_mesh().PickTriangle(a.centre()), nullptr);
  walker.SetDestination(P(0, 150));
  const std::vector<Vector2> path_before = PathOf(walker);
  ASSERT_GE(path_before.size(), 2u);
  for (const Vector2& p : path_before) {
    EXPECT_EQ(p.x, IntFloat::zero) << "a path searched before the rebuild goes straight through";
  }
  const int expiry = walker._path_expired_frame;

  // Frame N, navigation step: one rebuild for both.
  sim.doStep();
  EXPECT_EQ(sim.nav_mesh_revision(), revision + 1);
  EXPECT_FALSE(sim.rebuild_navmesh);
  EXPECT_EQ(sim.nav_mesh().PickTriangle(a.centre()), nullptr);
  EXPECT_EQ(sim.nav_mesh().PickTriangle(b.centre()), nullptr);
  // The earlier path is kept, not searched again.
  EXPECT_EQ(PathOf(walker), path_before);
  EXPECT_EQ(walker._path_expired_frame, expiry);

  // Each outline is in the ground crowd twice: its own mask, then 3.
  const auto& edges = sim.simulator.obstacles_;
  ASSERT_GE(edges.size(), 16u);
  const int own_masks[2] = {3, 1};  // a is no wall; b is team 0's wall
  for (int i = 0; i < 8; ++i) EXPECT_EQ(edges[i]->layer_mask, own_masks[i / 4]) << "edge " << i;
  for (int i = 8; i < 16; ++i) EXPECT_EQ(edges[i]->layer_mask, 3) << "edge " << i;
  EXPECT_EQ(edges[8]->point_, edges[0]->point_);
  EXPECT_TRUE(sim.sky_simulator.obstacles_.empty()) << "buildings never become sky obstacles";

  // Frame N + 1: nothing changed, no rebuild.
  Step();
  EXPECT_EQ(sim.nav_mesh_revision(), revision + 1);

  // The next search, once the path expires, goes round.
  FrameTime::frame = expiry;
  walker.SetDestination(P(0, 150));
  bool round = false;
  for (const Vector2& p : PathOf(walker)) round = round || p.x != IntFloat::zero;
  EXPECT_TRUE(round);
  a.Despawn();
  b.Despawn();
  walker.Despawn();
}

TEST_F(NavMesh2D_SimulatorTest, PlacingAndRemovingInOneStepRebuildsOnceToTheSameMesh) {
  Step();
  const size_t triangles = sim.nav_mesh().triangles.size();
  const int revision = sim.nav_mesh_revision();
  Building a(P(-20, -20), P(40, 20));
  a.Spawn(&sim.nav_mesh(), a.centre());
  a.Despawn();
  a.Despawn();  // twice: still one build
  EXPECT_TRUE(sim.nav_mesh_obstacles().empty());
  Step();
  EXPECT_EQ(sim.nav_mesh_revision(), revision + 1);
  EXPECT_EQ(sim.nav_mesh().triangles.size(), triangles);
  EXPECT_NE(sim.nav_mesh().PickTriangle(a.centre()), nullptr);
  EXPECT_EQ(a.outlines_made, 1);
}

TEST_F(NavMesh2D_SimulatorTest, TheFirstStepAfterSetupBuildsTheStaticObstaclesBeforeAnyoneMoves) {
  EXPECT_EQ(sim.nav_mesh_revision(), 1);  // the bare field
  EXPECT_TRUE(sim.nav_mesh().isValid());
  EXPECT_TRUE(sim.rebuild_rvo_obstacles);
  EXPECT_TRUE(sim.rebuild_rvo_obstacles_for_sky);
  sim.AddNaVMeshObstacles(WallAcross());
  sim.AddNaVMeshObstaclesForSky(WallAcross());
  NavMesh2D_Obstacle sky_only;
  sky_only.paths = {P(-150, 200), P(-120, 200), P(-120, 230), P(-150, 230)};
  sim.AddNaVMeshObstaclesForSky(sky_only);

  // The walker heads into the wall: in the first step it already meets it
  // as an avoidance obstacle.
  Walker walker(31);
  walker.Spawn(&sim.nav_mesh(), P(100, -40));
  walker.SetDestination(P(100, 100));  // searched on the bare mesh: straight
  Step();
  EXPECT_EQ(sim.nav_mesh_revision(), 2);
  EXPECT_EQ(sim.nav_mesh().PickTriangle(P(100, 0)), nullptr);
  EXPECT_NE(sim.nav_mesh().PickTriangle(P(-150, 215)), nullptr) << "sky obstacles stay out of the mesh";
  EXPECT_GE(sim.simulator.obstacles_.size(), 4u);
  EXPECT_GE(sim.sky_simulator.obstacles_.size(), 8u);
  EXPECT_FALSE(sim.rebuild_rvo_obstacles || sim.rebuild_rvo_obstacles_for_sky || sim.rebuild_navmesh);
  for (int i = 0; i < 100; ++i) {
    walker.SetDestination(P(100, 100));
    Step();
    EXPECT_FALSE(Inside(walker.Position(), -100, -10, 181.2, 10)) << "frame " << i;
  }
  walker.Despawn();
}

TEST_F(NavMesh2D_SimulatorTest, AnObstacleClassWithoutOutlineIsNoObstacle) {
  Step();
  const int revision = sim.nav_mesh_revision();
  Building hollow(P(-20, -20), P(40, 20), 0, false, /*with_outline=*/false);
  hollow.Spawn(&sim.nav_mesh(), hollow.centre());
  EXPECT_FALSE(sim.rebuild_navmesh);
  EXPECT_TRUE(sim.obstacle_agents().empty());
  EXPECT_TRUE(sim.nav_mesh_obstacles().empty());
  Step();
  EXPECT_EQ(sim.nav_mesh_revision(), revision);
  EXPECT_TRUE(sim.simulator.obstacles_.empty());
  EXPECT_EQ(hollow.Position(), hollow.centre());
  hollow.Despawn();
  EXPECT_TRUE(sim.agents().empty());
  EXPECT_FALSE(sim.rebuild_navmesh);
}

// Flyers and walkers live in separate crowds: a flyer in a walker's way
// changes nothing of the walker's trip.
TEST_F(NavMesh2D_SimulatorTest, FlyersAndWalkersNeverAvoidEachOther) {
  auto trip = [this](bool with_flyer) {
    SetUpField(sim);
    Step();
    Walker walker(41);
    Flyer flyer(42);
    walker.Spawn(&sim.nav_mesh(), P(0, -100));
    if (with_flyer) flyer.Spawn(&sim.nav_mesh(), P(0, 100));
    std::vector<Vector2> trail;
    for (int i = 0; i < 80; ++i) {
      walker.SetDestination(P(0, 100));
      if (with_flyer) flyer.SetDestination(P(0, -100));
      Step();
      trail.push_back(walker.Position());
    }
    walker.Despawn();
    flyer.Despawn();
    return trail;
  };
  FrameTime::frame = 0;
  const std::vector<Vector2> alone = trip(false);
  FrameTime::frame = 0;
  EXPECT_EQ(trip(true), alone);

  // Two walkers head-on do avoid each other.
  FrameTime::frame = 0;
  SetUpField(sim);
  Step();
  Walker a(43), b(44);
  a.Spawn(&sim.nav_mesh(), P(0, -100));
  b.Spawn(&sim.nav_mesh(), P(3, 100));
  bool swerved = false;
  for (int i = 0; i < 80; ++i) {
    a.SetDestination(P(0, 100));
    b.SetDestination(P(3, -100));
    Step();
    swerved = swerved || a.Position().x != IntFloat::zero;
  }
  EXPECT_TRUE(swerved);
  a.Despawn();
  b.Despawn();
}

TEST_F(NavMesh2D_SimulatorTest, SetupLetsStillRegisteredAgentsGo) {
  Walker w(51);
  w.Spawn(&sim.nav_mesh(), P(0, 0));
  ASSERT_NE(w.RVOAgent(), nullptr);
  SetUpField(sim);
  EXPECT_EQ(w.RVOAgent(), nullptr);
  EXPECT_EQ(w.RegisteredSimulator(), nullptr);
  EXPECT_TRUE(sim.agents().empty());
  w.Despawn();  // nothing left to remove
  Step();
  EXPECT_TRUE(sim.simulator.agents_.empty());
}

// A scripted skirmish: walkers of both teams cross, flyers cross above,
// a building goes up and comes down, destinations change on the way.
std::vector<uint64_t> RunScenario(NavMesh2D_Simulator& sim, void (*setup)(NavMesh2D_Simulator&, bool)) {
  FrameTime::frame = 0;
  setup(sim, false);
  sim.AddNaVMeshObstacles(WallAcross());
  std::vector<std::unique_ptr<Walker>> units;
  for (int i = 0; i < 12; ++i) {
    const int team = i % 2;
    units.push_back(std::make_unique<Walker>(1000 + i, team));
    units.back()->Spawn(&sim.nav_mesh(), P(-150 + 25 * i, team == 0 ? -200 : 200));
  }
  for (int i = 0; i < 3; ++i) {
    units.push_back(std::make_unique<Flyer>(2000 + i, i % 2));
    units.back()->Spawn(&sim.nav_mesh(), P(-60 + 60 * i, -250));
  }
  std::unique_ptr<Building> tower;
  std::vector<uint64_t> hashes;
  for (int frame = 1; frame <= 160; ++frame) {
    FrameTime::frame = frame;
    if (frame == 20) {
      tower = std::make_unique<Building>(P(-40, 100), P(0, 140), 1, true);
      tower->Spawn(&sim.nav_mesh(), tower->centre());
    }
    if (frame == 90) tower->Despawn();
    for (size_t i = 0; i < units.size(); ++i) {
      Walker& u = *units[i];
      const bool late = frame > 70;
      const IntFloat side = (i % 2 == 0) == late ? IntFloat(-1) : IntFloat(1);
      u.SetDestination(Vector2(IntFloat(-120 + 20 * static_cast<int>(i)), IntFloat(220) * side));
    }
    sim.doStep();
    uint64_t h = 1469598103934665603ull;
    for (const auto& u : units) {
      for (int64_t raw : {u->Position().x.value, u->Position().y.value}) {
        h = (h ^ static_cast<uint64_t>(raw)) * 1099511628211ull;
      }
    }
    hashes.push_back(h);
  }
  for (auto& u : units) u->Despawn();
  return hashes;
}

TEST_F(NavMesh2D_SimulatorTest, AScriptedScenarioGivesTheSamePositionsEveryRun) {
  const std::vector<uint64_t> first = RunScenario(sim, &NavWorld::SetUpField);
  // A second world, with the pools now holding the first run's leftovers.
  NavMesh2D_Simulator other;
  const std::vector<uint64_t> second = RunScenario(other, &NavWorld::SetUpField);
  ASSERT_EQ(first.size(), second.size());
  for (size_t i = 0; i < first.size(); ++i) ASSERT_EQ(first[i], second[i]) << "first difference at frame " << i + 1;
  EXPECT_NE(first.front(), first.back());
}

TEST_F(NavMesh2D_SimulatorTest, WarmFramesWithoutARebuildAllocateNothing) {
  sim.AddNaVMeshObstacles(WallAcross());
  std::vector<std::unique_ptr<Walker>> units;
  for (int i = 0; i < 10; ++i) {
    units.push_back(i < 8 ? std::make_unique<Walker>(300 + i, i % 2) : std::make_unique<Flyer>(300 + i));
    units.back()->Spawn(&sim.nav_mesh(), P(-150 + 30 * i, -200));
  }
  auto frame = [&](int f) {
    FrameTime::frame = f;
    for (size_t i = 0; i < units.size(); ++i) {
      // Destinations change every 25 frames and paths expire on their own.
      const int leg = (f / 25) % 2;
      units[i]->SetDestination(P(-140 + 30 * static_cast<int>(i), leg == 0 ? 200 : -200));
    }
    sim.doStep();
  };
  for (int f = 1; f <= 120; ++f) frame(f);  // warm: every kind of search has run
  const int revision = sim.nav_mesh_revision();
  const int64_t before = rvo_test::AllocationCount();
  for (int f = 121; f <= 170; ++f) frame(f);
  EXPECT_EQ(rvo_test::AllocationCount(), before);
  EXPECT_EQ(sim.nav_mesh_revision(), revision);
  for (auto& u : units) u->Despawn();
}

TEST(NavMesh2D_Manager, IsMadeOnFirstUseOnlyAndRunsJobsOffTheMainThread) {
  engine::Engine engine;
  {
    // A field's whole life never makes the manager.
    NavMesh2D_Simulator sim;
    NavMesh2D_Simulator::FieldCorners corners = {Vector3f{0, 0, 0}, Vector3f{0, 100, 0}, Vector3f{100, 100, 0},
                                                 Vector3f{100, 0, 0}};
    NavMesh2D_BuildParam build;
    build.grid_size = P(10, 10);
    build.grid_count_x = build.grid_count_y = 10;
    sim.Setup(corners, IntFloat(0.1), build, {}, false);
    sim.doStep();
  }
  engine.Tick(0.1);
  EXPECT_EQ(Pathfind::NavMesh2D_Manager::existing(), nullptr);
  EXPECT_EQ(engine.rootCount(), 0);

  struct Job : NavMesh2D_AsyncJob {
    std::thread::id worker, finisher;
    void DoAsync() override { worker = std::this_thread::get_id(); }
    void OnComplete() override { finisher = std::this_thread::get_id(); }
  };
  Pathfind::NavMesh2D_Manager& manager = Pathfind::NavMesh2D_Manager::instance();
  EXPECT_EQ(&Pathfind::NavMesh2D_Manager::instance(), &manager);
  EXPECT_EQ(manager.gameObject()->name(), "NavMesh2D_Manager");
  EXPECT_TRUE(manager.isRunning());
  auto job = std::make_shared<Job>();
  manager.DoAsyncJob(job);
  for (int i = 0; i < 200 && job->finisher == std::thread::id(); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    engine.Tick(0.02);
  }
  EXPECT_NE(job->worker, std::thread::id());
  EXPECT_NE(job->worker, std::this_thread::get_id());
  EXPECT_EQ(job->finisher, std::this_thread::get_id());

  engine::GameObject::Destroy(manager.gameObject());
  engine.Tick(0.02);
  EXPECT_EQ(Pathfind::NavMesh2D_Manager::existing(), nullptr);
}

}  // namespace
}  // namespace nav_test
