// The lobby castle's backdrop loader.

#include <vector>

#include "engine/rendering/RenderIds.h"
#include "engine/rendering/SkinnedMeshRenderer.h"
#include "field/CatalogueAssets.h"
#include "field/FieldFixture.h"
#include "ui/castle/CastleBackground.h"

namespace uitest {
namespace {

// The two backdrops in the catalogue; the normal one has a mesh.
class CastleBackgroundTest : public field_test::FieldTest {
 protected:
  void SetUp() override {
    engine::GameObject* normal = engine.templates().Create("Castle_Normal");
    // This mesh gives the draw order test a renderer to find; the other backdrop has none.
    engine::GameObject::Create("body", normal)->AddComponent<engine::SkinnedMeshRenderer>();
    engine.templates().Create("Castle_Xmas");
    castle = engine.CreateGameObject("Castle")->AddComponent<CastleBackground>();
    CastleBackground::SetFlagRootHandler([this](engine::Transform& root) { flag_roots.push_back(&root); });
  }
  // The handler is static and captures this fixture, so it must be cleared before the fixture is
  // destroyed, or a later call would use a dangling pointer.
  void TearDown() override { CastleBackground::SetFlagRootHandler({}); }

  field_test::CatalogueAssets assets{engine};
  CastleBackground* castle = nullptr;
  std::vector<engine::Transform*> flag_roots;
};

TEST_F(CastleBackgroundTest, OnlyIds0And1HaveABackdropAndOtherIdsKeepTheShownOne) {
  castle->SetBackGround(0);
  engine::GameObject* normal = castle->current_background();
  ASSERT_NE(normal, nullptr);
  // An id without a backdrop is still recorded, though the shown object stays. That is why going
  // back to 0 loads again instead of counting as a repeat.
  castle->SetBackGround(2);
  EXPECT_EQ(castle->current_id(), 2);
  EXPECT_EQ(castle->current_background(), normal);
  castle->SetBackGround(0);  // recorded id was 2: reloads
  EXPECT_EQ(assets.loads["Castle_Normal"], 2);
  // The recorded id is already 0, so nothing is loaded.
  castle->SetBackGround(0);
  EXPECT_EQ(assets.loads["Castle_Normal"], 2);
  castle->SetBackGround(1);
  EXPECT_EQ(assets.loads["Castle_Xmas"], 1);
  // One call for each load: the normal backdrop twice and the other once. Id 2 and the repeated 0
  // add none.
  ASSERT_EQ(flag_roots.size(), 3u);
  EXPECT_EQ(flag_roots.back(), &castle->current_background()->transform());
}

TEST_F(CastleBackgroundTest, BackdropMeshesAreDrawnBehindTheInterface) {
  engine::RenderIds::SetSortingLayers({{"Default", 0}, {"UI", engine::NameHash("UI")}});
  castle->SetBackGround(0);
  auto renderers = castle->current_background()->GetComponentsInChildren<engine::SkinnedMeshRenderer>(true);
  ASSERT_EQ(renderers.size(), 1u);
  EXPECT_EQ(renderers[0]->sortingLayerName(), "UI");
  // Order -1 within the UI layer puts the mesh behind anything of that layer drawn at order 0 or
  // above.
  EXPECT_EQ(renderers[0]->sortingOrder(), -1);
  // The layer table is static, so it is put back for the tests that follow.
  engine::RenderIds::ResetSortingLayers();
}

TEST_F(CastleBackgroundTest, AMissingBackdropLeavesNone) {
  castle->SetBackGround(0);
  engine.templates().Remove("Castle_Xmas");
  castle->SetBackGround(1);
  // Unlike an id that has no backdrop, a known id whose asset is gone drops the old one and is
  // still recorded.
  EXPECT_EQ(castle->current_background(), nullptr);
  EXPECT_EQ(castle->current_id(), 1);
}

}  // namespace
}  // namespace uitest
