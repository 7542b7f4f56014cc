// The hero skin holder cut by a rectangle: the cut follows a list that
// scrolls the holder under a still window at the end of that frame, and a
// frame in which nothing moved costs nothing.

#include <gtest/gtest.h>

#include <array>

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "refdata/RefDataManager.h"
#include "refdata/RefTablesFixture.h"
#include "ui/framework/preview/HeroSkin_Pivot.h"
#include "ui/widgets/EngineFrameFixture.h"

namespace {

class HeroSkinHolderTest : public uitest::EngineFrameTest {
 protected:
  HeroSkinHolderTest() {
    reftest::LoadFresh({{"RefActor", R"({"c":["id","type","portrait_main","icon"],"r":[[1008,3,"p_verodi","i_verodi"]]})"}});
  }
  ~HeroSkinHolderTest() override { RefDataManager::Clear(); }
  static engine::RectTransform* Rect(engine::GameObject* o, Vector2f size) {
    auto* rect = o->AddComponent<engine::RectTransform>();
    rect->SetSize(size);
    return rect;
  }
};

TEST_F(HeroSkinHolderTest, AScrolledHolderIsCutAgainByItsStillWindowAndAStillFrameCostsNothing) {
  engine::GameObject* list = engine.CreateGameObject("List");
  Rect(list, {600, 600});
  engine::GameObject* viewport = engine.CreateGameObject("Viewport", list);
  engine::RectTransform* window = Rect(viewport, {200, 200});
  engine::GameObject* content = engine.CreateGameObject("Content", list);
  Rect(content, {600, 600});
  engine::GameObject* hero = engine.CreateGameObject("Hero", content);
  Rect(hero, {300, 300});
  auto* holder = hero->AddComponent<HeroSkin_Pivot>();
  holder->rt_mask = window;
  ASSERT_TRUE(holder->Setup(1008, 0, HeroSkin_Pivot::kUITypeBasic));
  const auto cut_matches_window = [&] {
    const std::array<Vector3f, 4> a = holder->mask_window()->GetWorldCorners();
    const std::array<Vector3f, 4> b = window->GetWorldCorners();
    return a[0] == b[0] && a[2] == b[2];
  };
  EXPECT_TRUE(cut_matches_window());
  Frames(10);
  EXPECT_EQ(holder->mask_refreshes(), 0) << "nothing moved";
  content->transform().SetLocalPosition({0, 120, 0});  // the list scrolls
  Frames(1);
  EXPECT_EQ(holder->mask_refreshes(), 1);
  EXPECT_TRUE(cut_matches_window()) << "the cut stays on the window";
  Frames(10);
  EXPECT_EQ(holder->mask_refreshes(), 1);
}

}  // namespace
