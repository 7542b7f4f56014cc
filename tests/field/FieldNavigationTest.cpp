// The battlefield and its navigation world together: buildings spawned in an
// actor's step enter the mesh at that frame's navigation step (once for any
// number of them), units walk round them, flyers pass over, and a scripted
// match gives the same positions frame by frame when run again.

#include <cstdint>

#include "actors/buildings/Building.h"
#include "field/FieldFixture.h"
#include "field/navigation/NavMesh2D.h"
#include "field/navigation/query/NavMesh2D_PathNode.h"

namespace field_test {
namespace {

// A building whose outline is a square of two cells around its position.
class Block : public Scripted<Building> {
 public:
  std::unique_ptr<NavMesh2D_Obstacle> CreateObstacle() override {
    auto obstacle = std::make_unique<NavMesh2D_Obstacle>();
    obstacle->team_type = team_type();
    const Vector2 h(kGridSize.x, kGridSize.y);
    const Vector2 c = Position();
    obstacle->paths = {c - h, Vector2(c.x + h.x, c.y - h.y), c + h, Vector2(c.x - h.x, c.y + h.y)};
    return obstacle;
  }
};

[[maybe_unused]] int PathPoints(const BaseActor& actor) {
  int n = 0;
  for (auto* node = actor.current_path_start(); node != nullptr; node = node->child) ++n;
  return n;
}

class FieldNavigationTest : public FieldTest {
 protected:
  void SetUp() override {
    Prepare();
    unit = UnitTemplate(Row(11, 2, 1, 0.2));
    walker_row = Row(12, 2, 1, 0.2);
    const_cast<RefActor*>(walker_row)->move_speed = IntFloat(2);
    walker = UnitTemplate(walker_row);
    block = Template<Block>("Barracks", Row(90, 1, 1, 1.0));
    block->is_obstacle = true;
  }

  ActorClassTable::Override blocks{ActorClassEntry::Of<Block>("Barracks")};
  ActorData* unit = nullptr;
  ActorData* walker = nullptr;
  ActorData* block = nullptr;
  const RefActor* walker_row = nullptr;
};

std::vector<Vector2> PathOf(const BaseActor& actor) {
  std::vector<Vector2> points;
  for (auto* node = actor.current_path_start(); node != nullptr; node = node->child) points.push_back(node->position);
  return points;
}

TEST_F(FieldNavigationTest, BuildingsSpawnedInAStepEnterTheMeshAtThatFramesNavigationStepInOneRebuild) {
  field->doStep(1);
  const int revision = field->nav_mesh_simulator().nav_mesh_revision();
  const Vector2 spot = P(5.3, 7.1);
  const Vector2 start = P(3.1, -120.7), goal = P(2.9, 130.3);
  Unit* scout = SpawnUnit(unit, start, 0, 1);
  std::vector<Vector2> searched;
  scout->on_step = [&, this](Unit& self) {
    self.on_step = nullptr;
    field->SpawnActor(block, nullptr, spot, {}, 1, 50);
    field->SpawnActor(block, nullptr, P(90.2, 7.1), {}, 1, 51);
    // Searched on the mesh of the previous step: the blocks are not there yet.
    EXPECT_NE(field->nav_mesh().PickTriangle(spot), nullptr);
    self.SetDestination(goal);
    searched = PathOf(self);
  };
  field->doStep(2);
  EXPECT_EQ(field->nav_mesh_simulator().nav_mesh_revision(), revision + 1);
  EXPECT_EQ(field->nav_mesh().PickTriangle(spot), nullptr);
  EXPECT_EQ(PathOf(*scout), searched);  // the earlier path is kept
  // The same search now goes round the block.
  Unit* late = SpawnUnit(unit, start, 0, 2);
  late->SetDestination(goal);
  EXPECT_NE(PathOf(*late), searched);
  field->doStep(3);
  EXPECT_EQ(field->nav_mesh_simulator().nav_mesh_revision(), revision + 1);  // nothing changed since
}

TEST_F(FieldNavigationTest, AWalkerGoesRoundABuildingAndStopsAFlyerPassesOver) {
  field->SpawnActor(block, nullptr, CellsUp(0), {}, 1, 50);
  field->doStep(1);
  Unit* ground = SpawnUnit(walker, CellsUp(-6), 0, 1);
  Unit* flyer = SpawnUnit(walker, Vector2(kGridSize.x * IntFloat(-8), kGridSize.y * IntFloat(-6)), 0, 2);
  flyer->set_air(true);
  const Vector2 goal = CellsUp(6);
  const Vector2 flyer_goal(kGridSize.x * IntFloat(-8), kGridSize.y * IntFloat(6));
  ground->SetDestination(goal);
  flyer->SetDestination(flyer_goal);
  EXPECT_GT(PathPoints(*ground), 2);  // round the corners
  EXPECT_EQ(PathPoints(*flyer), 2);
  IntFloat closest = IntFloat::maxValue;
  for (int frame = 2; frame < 400 && !(ground->isStopped() && flyer->isStopped()); ++frame) {
    field->doStep(frame);
    closest = std::min(closest, BaseActor::CellDistance(ground->Position()));
  }
  EXPECT_TRUE(ground->isStopped());
  EXPECT_TRUE(flyer->isStopped());
  EXPECT_LT(BaseActor::CellDistance(ground->Position() - goal), IntFloat(1));
  EXPECT_LT(BaseActor::CellDistance(flyer->Position() - flyer_goal), IntFloat(1));
  EXPECT_GE(closest, IntFloat(1));  // never inside the two-cell block
}

// Positions of every actor after each frame, hashed.
std::vector<uint64_t> RunScenario(FieldNavigationTest& t, Field& field, ActorData* unit, ActorData* block) {
  (void)t;
  std::vector<uint64_t> hashes;
  std::vector<BaseActor*> units;
  for (int i = 0; i < 24; ++i) {
    const Vector2 home(IntFloat(-150 + 13 * i), IntFloat(-200 + (i % 4) * 20));
    units.push_back(field.SpawnActor(unit, nullptr, home, {}, i % 2, i + 1));
  }
  for (int frame = 1; frame <= 120; ++frame) {
    FrameTime::frame = frame;
    for (size_t i = 0; i < units.size(); ++i) {
      if (units[i] == nullptr) continue;
      const Vector2 p = units[i]->Position();
      units[i]->SetDestination(Vector2(-p.x, IntFloat(200)));
    }
    if (frame == 30) field.SpawnActor(block, nullptr, CellsUp(2), {}, 1, 90);
    if (frame == 60) {
      field.RemoveActor(units[3]);
      units[3] = nullptr;
    }
    field.doStep(frame);
    uint64_t h = 1469598103934665603ull;
    auto mix = [&h](int64_t v) {
      for (int b = 0; b < 8; ++b) h = (h ^ static_cast<uint64_t>((v >> (8 * b)) & 0xff)) * 1099511628211ull;
    };
    for (const BaseActor* a : field.actors()) {
      mix(a->id());
      mix(a->Position().x.value);
      mix(a->Position().y.value);
    }
    hashes.push_back(h);
  }
  return hashes;
}

TEST_F(FieldNavigationTest, AScriptedMatchRunTwiceGivesEqualPositionsEveryFrame) {
  const std::vector<uint64_t> first = RunScenario(*this, *field, unit, block);
  // Pools now hold the first run's leftovers; the second run must not notice.
  Prepare();
  const std::vector<uint64_t> second = RunScenario(*this, *field, unit, block);
  ASSERT_EQ(first.size(), second.size());
  for (size_t f = 0; f < first.size(); ++f) ASSERT_EQ(first[f], second[f]) << "frame " << f + 1;
  EXPECT_NE(first.front(), first.back());  // they did move
}

}  // namespace
}  // namespace field_test
