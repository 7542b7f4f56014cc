// The battle map loader, the field size it decides and the designer records.

#include "field/CastleData.h"
#include "field/CatalogueAssets.h"
#include "field/FieldBackground.h"
#include "field/FieldFixture.h"
#include "refdata/RefTablesFixture.h"

namespace field_test {
namespace {

// Maps are set up by id from a small reference table, and the tests check which map object stays
// current, how often its template is loaded and how wide the field becomes. SetUp loads the table
// and creates the templates before a test calls Setup, and it links the background to the field,
// so that calls on the field can reach it. Row 2 names a template that SetUp does not create, and
// id 7 has no row, which gives two separate ways to fail. The last test covers plain designer
// records and needs neither table nor engine.
const RefDataTableText kMaps = {"RefMatchMap", R"({"c":["id","map_data"],"r":[
  [1,"map_meadow"],[2,"map_lost"],[299,"map_meadow"],[300,"map_wide"]]})"};

class FieldBackgroundTest : public FieldTest {
 protected:
  void SetUp() override {
    reftest::LoadFresh({kMaps});
    engine.templates().Create("map_meadow");
    engine.templates().Create("map_wide");
    background = engine.CreateGameObject("Background", field_object)->AddComponent<FieldBackground>();
    field->field_background = background;
  }

  CatalogueAssets assets{engine};
  FieldBackground* background = nullptr;
};

TEST_F(FieldBackgroundTest, TheSameMapIsNotReloadedUntilCleared) {
  background->Setup(1);
  engine::GameObject* first = background->current_map();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->parent(), background->gameObject());
  background->Setup(1);
  // Still one load after two calls, so the second Setup(1) kept the map it had.
  EXPECT_EQ(assets.loads["map_meadow"], 1);
  background->clearCurrentMap();
  EXPECT_EQ(background->current_map(), nullptr);
  EXPECT_EQ(background->current_map_id(), -1);
  // Clearing set the id to -1, so id 1 counts as new again and is loaded a second time.
  background->Setup(1);
  EXPECT_EQ(assets.loads["map_meadow"], 2);
  EXPECT_NE(background->current_map(), nullptr);
}

TEST_F(FieldBackgroundTest, AMissingRowOrTemplateKeepsThePreviousMap) {
  background->Setup(1);
  engine::GameObject* shown = background->current_map();
  engine::LogCapture log;
  background->Setup(7);
  background->Setup(2);
  EXPECT_TRUE(log.Contains(engine::LogLevel::kError, "can't find map_data : 7"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::kError, "load map data fail : map_lost"));
  EXPECT_EQ(background->current_map(), shown);
  EXPECT_EQ(background->current_map_id(), 1);
}

TEST_F(FieldBackgroundTest, MapsFrom300OnAreLargeAndWidenTheField) {
  struct Case {
    int map_id;
    bool large;
    float width;
  };
  // 299 and 300 sit on either side of the limit; going back to 1 shows that a wide field becomes
  // narrow again.
  for (const Case& c : {Case{299, false, 362.4f}, Case{300, true, 543.6f}, Case{1, false, 362.4f}}) {
    background->Setup(c.map_id);
    EXPECT_EQ(background->IsLargeMap(), c.large) << c.map_id;
    field->Reset();
    EXPECT_EQ(field->size().x, c.width) << c.map_id;
    EXPECT_EQ(field->size().y, 561.0f);
  }
  // The large map's cells: 543.6 over 37 columns, and their aspect.
  const IntFloat width = IntFloat(Field::kLargeFieldWidth) / IntFloat(37);
  // 543.6 / 37 is 14.69189..., and the fixed-point value drops the digits after the fourth instead
  // of rounding up to 14.6919.
  EXPECT_EQ(width, IntFloat(14.6918));
  field->PrepareField(false, IntFloat(0.1f), kFieldBegin, Vector2(width, kGridSize.y), IntVector2(37, 45), {}, {});
  EXPECT_EQ(Pathfind::NavMesh2D_Agent::_axis_aspect, IntFloat(1.1784));
}

TEST_F(FieldBackgroundTest, HideAndShowSwitchFieldAndBackground) {
  Prepare();
  EXPECT_TRUE(field_object->activeSelf());
  EXPECT_TRUE(background->gameObject()->activeSelf());
  field->Hide();
  EXPECT_FALSE(field_object->activeSelf());
  EXPECT_FALSE(background->gameObject()->activeSelf());
  field->Show();
  EXPECT_TRUE(field_object->activeSelf());
}

TEST(FieldRecordsTest, EditingRemovesTheFirstEqualEntry) {
  FieldData data;
  data.Create(10, 20);
  FieldActorData a{"a", {1, 2}, nullptr, 5, 0};
  FieldActorData b{"b", {3, 4}, nullptr, 6, 1};
  data.AddActor(a);
  data.AddActor(b);
  data.AddActor(a);
  data.RemoveActor(a);
  ASSERT_EQ(data.actors.size(), 2u);
  // Removing one a from a, b, a leaves b, a; taking the last copy would have left a in front.
  EXPECT_EQ(data.actors[0], b);
  data.Create(1, 1);
  EXPECT_TRUE(data.actors.empty());
  EXPECT_EQ(data.size, (Vector2f{1, 1}));

  CastleData castle;
  FieldObstacleData wall{{{0, 0}, {1, 0}, {1, 1}}};
  castle.AddObstacle(wall);
  // An empty obstacle equals no entry, so the list stays as it was.
  castle.RemoveObstacle(FieldObstacleData{});
  EXPECT_EQ(castle.obstacles.size(), 1u);
  castle.RemoveObstacle(wall);
  EXPECT_TRUE(castle.obstacles.empty());
}

}  // namespace
}  // namespace field_test
