// Renderers keep their sorting layer, order and looks, and clones copy them.

#include "engine/rendering/Renderer.h"

#include <gtest/gtest.h>

#include "../EngineTestSupport.h"
#include "engine/rendering/MeshRenderer.h"
#include "engine/rendering/SkinnedMeshRenderer.h"
#include "engine/rendering/SpriteRenderer.h"

namespace engine_test {
namespace {

using engine::RenderIds;

class RendererTest : public EngineTest {
 protected:
  // The sorting layers are static and shared by all tests in the process, so a list replaced by
  // one test would otherwise leak into the next.
  void TearDown() override { RenderIds::ResetSortingLayers(); }
};

TEST_F(RendererTest, LayerNamesMapToTheProjectLayerIdsAndUnknownNamesToTheDefaultLayer) {
  auto* sprite = Make("unit")->AddComponent<engine::SpriteRenderer>();
  EXPECT_EQ(sprite->sortingLayerID(), 0);
  EXPECT_EQ(sprite->sortingLayerName(), "Default");

  sprite->set_sortingLayerName("Actor");
  EXPECT_EQ(sprite->sortingLayerID(), engine::NameHash("Actor"));
  EXPECT_EQ(sprite->sortingLayerName(), "Actor");

  // An unknown name does not leave the renderer on "Actor"; it moves it back to layer 0.
  sprite->set_sortingLayerName("NoSuchLayer");
  EXPECT_EQ(sprite->sortingLayerID(), 0);

  // Setting by id does not fall back as setting by name does: a replaced id would read "Default"
  // here.
  sprite->set_sortingLayerID(12345);
  EXPECT_EQ(sprite->sortingLayerName(), "") << "an id outside the list has no name";

  // The new list takes effect for later lookups, and the id comes from the list itself: "Top"
  // gives 7, not a hash of its name.
  RenderIds::SetSortingLayers({{"Default", 0}, {"Top", 7}});
  sprite->set_sortingLayerName("Top");
  EXPECT_EQ(sprite->sortingLayerID(), 7);
}

TEST_F(RendererTest, AClonedObjectCarriesItsRenderersValues) {
  engine::GameObject* backdrop = Make("backdrop");
  // This renderer sits on a child while the sprite and the mesh sit on the root, so the clone has
  // to carry components at both levels.
  auto* skinned = Make("model", backdrop)->AddComponent<engine::SkinnedMeshRenderer>();
  skinned->set_mesh("castle_body");
  skinned->set_sortingLayerName("UI");
  skinned->set_sortingOrder(-1);
  auto* sprite = backdrop->AddComponent<engine::SpriteRenderer>();
  sprite->set_sprite("flag_01");
  sprite->set_color(engine::Color{1, 0, 0, 0.5f});
  sprite->set_flipX(true);
  backdrop->AddComponent<engine::MeshRenderer>()->set_mesh("ground");

  engine::GameObject* clone = engine.Instantiate(*backdrop);

  auto* cloned_sprite = clone->GetComponent<engine::SpriteRenderer>();
  ASSERT_NE(cloned_sprite, nullptr);
  EXPECT_EQ(cloned_sprite->sprite(), "flag_01");
  EXPECT_EQ(cloned_sprite->color(), (engine::Color{1, 0, 0, 0.5f}));
  EXPECT_TRUE(cloned_sprite->flipX());
  auto skinned_clones = clone->GetComponentsInChildren<engine::SkinnedMeshRenderer>();
  ASSERT_EQ(skinned_clones.size(), 1u);
  EXPECT_EQ(skinned_clones[0]->mesh(), "castle_body");
  EXPECT_EQ(skinned_clones[0]->sortingLayerName(), "UI");
  EXPECT_EQ(skinned_clones[0]->sortingOrder(), -1);
  // Skinned and plain mesh renderers are separate kinds; both are renderers.
  EXPECT_EQ(clone->GetComponentsInChildren<engine::MeshRenderer>().size(), 1u);
  // Asking for the base class finds all three: the sprite and mesh renderers of the root and the
  // skinned one of the child.
  EXPECT_EQ(clone->GetComponentsInChildren<engine::Renderer>().size(), 3u);
}

// The layer and order live in a packed table: a clone's entry is its own,
// an entry freed by a destroyed renderer comes back cleared, and the entry
// handed to re-sorting code is the one the accessors read.
TEST_F(RendererTest, EachRendererOwnsItsOrderEntry) {
  engine::GameObject* unit = Make("unit");
  auto* sprite = unit->AddComponent<engine::SpriteRenderer>();
  sprite->set_sortingLayerID(7);
  sprite->set_sortingOrder(40);
  auto* clone = engine.Instantiate(*unit)->GetComponent<engine::SpriteRenderer>();
  // The clone starts with layer 7 and order 40 copied from the sprite; changing its order to 41
  // must leave the original at 40.
  clone->set_sortingOrder(41);
  EXPECT_EQ(sprite->sortingOrder(), 40);
  EXPECT_EQ(clone->sortingLayerID(), 7);
  EXPECT_EQ(clone->sortingOrder(), 41);

  // A reference into the table, not a copy: the value written here bypasses the setter and is
  // still what sortingOrder() returns.
  engine::RendererOrder& entry = sprite->orderEntry();
  entry.order = 12;
  EXPECT_EQ(sprite->sortingOrder(), 12);
  EXPECT_NE(&clone->orderEntry(), &entry);

  // Only the original is destroyed and its clone lives on, so exactly one entry is given back.
  // From here on neither sprite nor entry may be used.
  const size_t in_use = engine::RendererOrderTable::InUse();
  engine::GameObject::Destroy(unit);
  engine.Tick(0.0);
  EXPECT_EQ(engine::RendererOrderTable::InUse(), in_use - 1);
  // The destroyed renderer left layer 7 and order 12 behind; a new one must not inherit them from
  // a reused entry.
  auto* next = Make("next")->AddComponent<engine::SpriteRenderer>();
  EXPECT_EQ(next->sortingLayerID(), 0);
  EXPECT_EQ(next->sortingOrder(), 0);
}

}  // namespace
}  // namespace engine_test
