// The battle map and castle backdrop loaders, the field size they decide,
// the sprite reordering by height and the designer records.

#include <map>
#include <string>

#include "engine/rendering/SkinnedMeshRenderer.h"
#include "ui/battle/views/AutoReorderChildren.h"
#include "ui/castle/CastleBackground.h"
#include "field/CastleData.h"
#include "field/FieldAssetSource.h"
#include "field/FieldBackground.h"
#include "field/FieldFixture.h"
#include "refdata/RefTablesFixture.h"

namespace field_test {
namespace {

// Finds templates by name in the engine's catalogue and counts the loads.
class CatalogueAssets : public FieldAssetSource {
 public:
  explicit CatalogueAssets(engine::Engine& engine) : engine_(engine) { Install(this); }
  ~CatalogueAssets() override { Install(nullptr); }
  engine::GameObject* LoadMap(std::string_view name) override {
    ++loads[std::string(name)];
    return engine_.templates().Find(name);
  }
  engine::GameObject* LoadCastle(std::string_view name) override {
    ++loads[std::string(name)];
    return engine_.templates().Find(name);
  }
  std::map<std::string, int> loads;

 private:
  engine::Engine& engine_;
};

const RefDataTableText kMaps = {"RefMatchMap", R"({"c":["id","map_data"],"r":[
  [1,"map_meadow"],[2,"map_lost"],[299,"map_meadow"],[300,"map_wide"]]})"};

class FieldBackgroundTest : public FieldTest {
 protected:
  void SetUp() override {
    reftest::LoadFresh({kMaps});
    engine.templates().Create("map_meadow");
    engine.templates().Create("map_wide");
    engine::GameObject* normal = engine.templates().Create("Castle_Normal");
    engine::GameObject::Create("body", normal)->AddComponent<engine::SkinnedMeshRenderer>();
    engine.templates().Create("Castle_Xmas");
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
  EXPECT_EQ(assets.loads["map_meadow"], 1);
  background->clearCurrentMap();
  EXPECT_EQ(background->current_map(), nullptr);
  EXPECT_EQ(background->current_map_id(), -1);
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
  for (const Case& c : {Case{299, false, 362.4f}, Case{300, true, 543.6f}, Case{1, false, 362.4f}}) {
    background->Setup(c.map_id);
    EXPECT_EQ(background->IsLargeMap(), c.large) << c.map_id;
    field->Reset();
    EXPECT_EQ(field->size().x, c.width) << c.map_id;
    EXPECT_EQ(field->size().y, 561.0f);
  }
  // The large map's cells: 543.6 over 37 columns, and their aspect.
  const IntFloat width = IntFloat(Field::kLargeFieldWidth) / IntFloat(37);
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

class CastleBackgroundTest : public FieldBackgroundTest {
 protected:
  void SetUp() override {
    FieldBackgroundTest::SetUp();
    castle = engine.CreateGameObject("Castle")->AddComponent<CastleBackground>();
    CastleBackground::SetFlagRootHandler([this](engine::Transform& root) { flag_roots.push_back(&root); });
  }
  void TearDown() override { CastleBackground::SetFlagRootHandler({}); }

  CastleBackground* castle = nullptr;
  std::vector<engine::Transform*> flag_roots;
};

TEST_F(CastleBackgroundTest, OnlyIds0And1HaveABackdropAndOtherIdsKeepTheShownOne) {
  castle->SetBackGround(0);
  engine::GameObject* normal = castle->current_background();
  ASSERT_NE(normal, nullptr);
  castle->SetBackGround(2);
  EXPECT_EQ(castle->current_id(), 2);
  EXPECT_EQ(castle->current_background(), normal);
  castle->SetBackGround(0);  // recorded id was 2: reloads
  EXPECT_EQ(assets.loads["Castle_Normal"], 2);
  castle->SetBackGround(0);
  EXPECT_EQ(assets.loads["Castle_Normal"], 2);
  castle->SetBackGround(1);
  EXPECT_EQ(assets.loads["Castle_Xmas"], 1);
  ASSERT_EQ(flag_roots.size(), 3u);
  EXPECT_EQ(flag_roots.back(), &castle->current_background()->transform());
}

TEST_F(CastleBackgroundTest, BackdropMeshesAreDrawnBehindTheInterface) {
  engine::RenderIds::SetSortingLayers({{"Default", 0}, {"UI", engine::NameHash("UI")}});
  castle->SetBackGround(0);
  auto renderers = castle->current_background()->GetComponentsInChildren<engine::SkinnedMeshRenderer>(true);
  ASSERT_EQ(renderers.size(), 1u);
  EXPECT_EQ(renderers[0]->sortingLayerName(), "UI");
  EXPECT_EQ(renderers[0]->sortingOrder(), -1);
  engine::RenderIds::ResetSortingLayers();
}

TEST_F(CastleBackgroundTest, AMissingBackdropLeavesNone) {
  castle->SetBackGround(0);
  engine.templates().Remove("Castle_Xmas");
  castle->SetBackGround(1);
  EXPECT_EQ(castle->current_background(), nullptr);
  EXPECT_EQ(castle->current_id(), 1);
}

// Children of the reorder root at the given heights, in sibling order.
class AutoReorderTest : public FieldTest {
 protected:
  void Make(std::initializer_list<float> heights) {
    for (float y : heights) {
      engine::GameObject* child = engine.CreateGameObject(std::to_string(static_cast<int>(y)), root->gameObject());
      child->transform().SetLocalPosition({0, y, 0});
    }
  }
  std::vector<std::string> Order() const {
    std::vector<std::string> names;
    for (int i = 0; i < root->gameObject()->childCount(); ++i) names.push_back(root->gameObject()->GetChild(i)->name());
    return names;
  }
  engine::Transform* Child(int i) { return &root->gameObject()->GetChild(i)->transform(); }

  AutoReorderChildren* root = field_object->AddComponent<AutoReorderChildren>();
};

TEST_F(AutoReorderTest, IncrementalPassesNeverTakeOrMoveTheFirstChild) {
  Make({10, 50, 40, 30});
  root->Register(Child(3));  // nothing after it, nothing lower before it
  root->Register(Child(1));  // 50 would go first, but index 0 is never taken
  root->LateUpdate();
  EXPECT_EQ(Order(), (std::vector<std::string>{"10", "50", "40", "30"}));
  root->Register(Child(0));  // the first child never moves
  root->LateUpdate();
  EXPECT_EQ(Order(), (std::vector<std::string>{"10", "50", "40", "30"}));
  root->Register(Child(3));
  root->LateUpdate();
  EXPECT_EQ(Order(), (std::vector<std::string>{"10", "50", "40", "30"}));
  EXPECT_TRUE(root->reorder_list.empty());
}

TEST_F(AutoReorderTest, AChildSlidesPastLowerOnesTowardTheFront) {
  Make({90, 10, 20, 60});
  root->Register(Child(3));
  root->LateUpdate();
  EXPECT_EQ(Order(), (std::vector<std::string>{"90", "60", "10", "20"}));
  root->Register(Child(1));  // 60 is settled; the 10 moves behind the 20
  root->Register(Child(2));
  root->LateUpdate();
  EXPECT_EQ(Order(), (std::vector<std::string>{"90", "60", "20", "10"}));
}

TEST_F(AutoReorderTest, AFullReorderSortsEveryChildByHeight) {
  Make({10, 50, 40, 30});
  root->ReserveReorderAllChildren();
  root->LateUpdate();
  EXPECT_EQ(Order(), (std::vector<std::string>{"50", "40", "30", "10"}));
  EXPECT_FALSE(root->reorder_all);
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
  EXPECT_EQ(data.actors[0], b);
  data.Create(1, 1);
  EXPECT_TRUE(data.actors.empty());
  EXPECT_EQ(data.size, (Vector2f{1, 1}));

  CastleData castle;
  FieldObstacleData wall{{{0, 0}, {1, 0}, {1, 1}}};
  castle.AddObstacle(wall);
  castle.RemoveObstacle(FieldObstacleData{});
  EXPECT_EQ(castle.obstacles.size(), 1u);
  castle.RemoveObstacle(wall);
  EXPECT_TRUE(castle.obstacles.empty());
}

}  // namespace
}  // namespace field_test
