// The hero list's selection highlight: it jumps onto its entry, follows the
// entry as a list moves it, and stays put once the entry is gone.

#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "ui/framework/widgets/hero/UISelectedHeroEffect.h"
#include "ui/widgets/EngineFrameFixture.h"

namespace {

using SelectedHeroEffectTest = uitest::EngineFrameTest;

TEST_F(SelectedHeroEffectTest, TheHighlightFollowsAMovingEntryAndStaysWhenItGoes) {
  engine::GameObject* list = engine.CreateGameObject("List");
  engine::GameObject* entry = engine.CreateGameObject("Entry", list);
  entry->transform().SetLocalPosition({40, 10, 0});
  auto* highlight = engine.CreateGameObject("Highlight")->AddComponent<UISelectedHeroEffect>();
  highlight->Setup(entry->transform());
  EXPECT_EQ(highlight->transform().position(), (Vector3f{40, 10, 0})) << "at once, before a frame";
  list->transform().SetLocalPosition({-100, 0, 0});  // the list scrolls
  Frames(1);
  EXPECT_EQ(highlight->transform().position(), (Vector3f{-60, 10, 0}));
  engine::GameObject::Destroy(entry);
  Frames(2);
  EXPECT_EQ(highlight->target(), nullptr);
  EXPECT_EQ(highlight->transform().position(), (Vector3f{-60, 10, 0}));
}

}  // namespace
