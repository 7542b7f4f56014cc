// The skin stand of the preview: an object found by a part of its skin's
// name, shown alone and placed by its first preset, the stand put away by
// -1, and an object given another item's presets.
#include "tools/skinpreview/scene/RenderTextureCamera_Work.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "ui/framework/preview/UIHero_Skin_Item.h"

namespace {

class RenderTextureCameraWorkTest : public ::testing::Test {
 protected:
  void SetUp() override {
    stand = engine.CreateGameObject("Stand")->AddComponent<RenderTextureCamera_Work>();
    // Each prepared object holds its model, whose item carries the presets.
    const char* names[] = {"skin_basic_1000", "skin_winter_1000", "skin_pirate_1001"};
    for (int i = 0; i < 3; ++i) {
      engine::GameObject* holder = engine.CreateGameObject(names[i], stand->gameObject());
      auto* item = engine.CreateGameObject("Model", holder)->AddComponent<UIHero_Skin_Item>();
      item->arr_skin_transform = {RenderTransform("basic", {1.0f * i, 2, -20}, {0.5f + i, 0.5f + i, 1})};
      stand->tr_obj.push_back(holder);
    }
  }
  bool Shown(int i) const { return stand->tr_obj[static_cast<size_t>(i)]->activeSelf(); }
  engine::Engine engine;
  RenderTextureCamera_Work* stand = nullptr;
};

TEST_F(RenderTextureCameraWorkTest, AnObjectIsFoundByAPartOfItsNameShownAloneAndPlacedByItsFirstPreset) {
  struct Case {
    const char* name;
    int index;
  };
  for (const Case& c : {Case{"winter", 1}, Case{"1001", 2}, Case{"skin_", 0}, Case{"knight", -1}}) {
    EXPECT_EQ(stand->GetIndex(c.name), c.index) << c.name;
  }
  stand->gameObject()->SetActive(false);
  stand->Show("winter");
  EXPECT_TRUE(stand->gameObject()->activeSelf()) << "the stand comes out";
  EXPECT_EQ(stand->cur_index(), 1);
  EXPECT_FALSE(Shown(0));
  EXPECT_TRUE(Shown(1));
  EXPECT_FALSE(Shown(2));
  const engine::Transform& holder = stand->tr_obj[1]->transform();
  EXPECT_EQ(holder.localPosition(), (Vector3f{1, 2, -20}));
  EXPECT_EQ(holder.localScale(), (Vector3f{1.5f, 1.5f, 1}));

  stand->Show(2);
  EXPECT_FALSE(Shown(1));
  EXPECT_TRUE(Shown(2));
  // An index past the objects shows none; -1 puts the stand away.
  stand->Show(7);
  EXPECT_EQ(stand->cur_index(), -1);
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(Shown(i)) << i;
  stand->Show(0);
  stand->Show("knight");
  EXPECT_FALSE(stand->gameObject()->activeSelf());
  EXPECT_TRUE(Shown(0)) << "putting the stand away leaves its objects as they were";
}

TEST_F(RenderTextureCameraWorkTest, TheShownObjectTakesAnotherItemsPresetsAndAnItemWithoutPresetsMovesNothing) {
  auto* other = engine.CreateGameObject("Other")->AddComponent<UIHero_Skin_Item>();
  other->arr_skin_transform = {RenderTransform("basic", {5, 6, -30}, {2, 2, 2}), RenderTransform("snapshot", {}, {})};
  stand->SetTransformNewArr(other);  // nothing shown yet
  EXPECT_EQ(stand->tr_obj[0]->transform().localPosition(), (Vector3f{}));
  stand->Show(0);
  stand->SetTransformNewArr(other);
  const engine::Transform& holder = stand->tr_obj[0]->transform();
  EXPECT_EQ(holder.localPosition(), (Vector3f{5, 6, -30}));
  EXPECT_EQ(holder.localScale(), (Vector3f{2, 2, 2}));
  auto* bare = engine.CreateGameObject("Bare")->AddComponent<UIHero_Skin_Item>();
  bare->arr_skin_transform.clear();
  stand->SetTransformNewArr(bare);
  EXPECT_EQ(holder.localPosition(), (Vector3f{5, 6, -30})) << "no preset to take";
}

}  // namespace
