// The UI raycast finds every hit target under a screen point, front-most first.

#include "engine/ui/UIRaycaster.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../EngineTestSupport.h"
#include "engine/rendering/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RaycastTarget.h"
#include "engine/ui/RectTransform.h"

namespace engine_test {
namespace {

// Button builds the targets and HitsAt runs the query. The raw hits of the latest query stay in
// results, so a test can compare names first and then read the depths behind them.
class UIRaycasterTest : public EngineTest {
 protected:
  // A hit target of the given size whose pivot stands at position.
  engine::GameObject* Button(const std::string& name, engine::GameObject* parent, Vector2f position,
                             Vector2f size) {
    engine::GameObject* object = Make(name, parent);
    auto* rect = object->AddComponent<engine::RectTransform>();
    rect->SetSize(size);
    // This is a world position even for a child: "icon" sits under "panel" and both are given 50,
    // 50, yet both are hit at that point.
    object->transform().SetPosition({position.x, position.y, 0});
    object->AddComponent<engine::RaycastTarget>();
    return object;
  }
  std::vector<std::string> HitsAt(Vector2f screen) {
    // The vector goes in with the previous query's hits still in it, so RaycastAll has to start it
    // afresh; otherwise the empty result expected at 500, 500 would still hold "back".
    engine::UIRaycaster::RaycastAll(engine, screen, results);
    std::vector<std::string> names;
    for (const auto& hit : results) names.push_back(hit.gameObject->name());
    return names;
  }
  std::vector<engine::RaycastResult> results;
};

TEST_F(UIRaycasterTest, HitsComeFrontMostFirstInDrawingOrder) {
  engine::GameObject* canvas = Make("canvas");
  engine::GameObject* back = Button("back", canvas, {50, 50}, {100, 100});
  engine::GameObject* panel = Button("panel", canvas, {50, 50}, {60, 60});
  Button("icon", panel, {50, 50}, {10, 10});
  Button("elsewhere", canvas, {300, 300}, {10, 10});
  Button("later root", nullptr, {50, 50}, {20, 20});

  // Without a camera, screen and world units coincide. On both axes "back" covers 0 to 100,
  // "panel" 20 to 80, "icon" 45 to 55 and "later root" 40 to 60, so 50, 50 lies in all four. A
  // child comes before its parent, a later sibling before an earlier one, and a later root before
  // the whole earlier tree.
  EXPECT_EQ(HitsAt({50, 50}), (std::vector<std::string>{"later root", "icon", "panel", "back"}));
  EXPECT_GT(results[0].depth, results[1].depth);
  EXPECT_EQ(HitsAt({5, 5}), (std::vector<std::string>{"back"}));
  EXPECT_TRUE(HitsAt({500, 500}).empty());

  // Moving a sibling last draws it over the others.
  back->SetAsLastSibling();
  // "icon" moves behind "back" along with its parent, since a subtree is ordered as a whole; the
  // separate root keeps its place in front.
  EXPECT_EQ(HitsAt({50, 50}), (std::vector<std::string>{"later root", "back", "icon", "panel"}));
}

TEST_F(UIRaycasterTest, InactiveDisabledSwitchedOffAndRectlessTargetsAreNotHit) {
  // Five targets share one spot, and each of the first four lacks a single condition, so a check
  // that is dropped shows up as an extra name.
  Button("inactive", nullptr, {0, 0}, {10, 10})->SetActive(false);
  Button("disabled", nullptr, {0, 0}, {10, 10})->GetComponent<engine::RaycastTarget>()->set_enabled(false);
  Button("off", nullptr, {0, 0}, {10, 10})->GetComponent<engine::RaycastTarget>()->set_raycastTarget(false);
  Make("no rect")->AddComponent<engine::RaycastTarget>();
  Button("on", nullptr, {0, 0}, {10, 10});
  EXPECT_EQ(HitsAt({0, 0}), (std::vector<std::string>{"on"}));
  // Lower edges are inside, upper edges outside.
  EXPECT_EQ(HitsAt({-5, -5}), (std::vector<std::string>{"on"}));
  EXPECT_TRUE(HitsAt({5, 0}).empty());
}

TEST_F(UIRaycasterTest, TheMainCameraMapsTheScreenOntoTheRectangles) {
  engine.screen() = {1000, 500};
  auto* camera = Make("camera")->AddComponent<engine::Camera>();
  camera->set_main(true);
  camera->set_orthographicSize(5);
  Button("button", nullptr, {5, 0}, {2, 2});
  // An orthographic size of 5 is half the view's height, so 500 pixels show 10 units, or 50 pixels
  // a unit, with the world's origin at pixel 500, 250. Pixel 750 is then (750 - 500) / 50 = 5, the
  // button's centre.
  EXPECT_EQ(HitsAt({750, 250}), (std::vector<std::string>{"button"}));
  EXPECT_TRUE(HitsAt({5, 0}).empty());
}

TEST_F(UIRaycasterTest, AnOverlayCanvasTakesScreenPixelsWhileTheCameraMapsTheRest) {
  engine.screen() = {1000, 500};
  auto* camera = Make("camera")->AddComponent<engine::Camera>();
  camera->set_main(true);
  camera->set_orthographicSize(5);
  engine::GameObject* overlay = Make("overlay");
  auto* canvas = overlay->AddComponent<engine::Canvas>();
  Button("on overlay", overlay, {100, 100}, {20, 20});
  Button("in world", nullptr, {5, 0}, {2, 2});
  // Through the camera this pixel would be world -8, -3, far from the overlay button's 90 to 110,
  // so the hit proves that pixels were used directly.
  EXPECT_EQ(HitsAt({100, 100}), (std::vector<std::string>{"on overlay"}));
  EXPECT_EQ(HitsAt({750, 250}), (std::vector<std::string>{"in world"}));
  // A canvas in the world, or a switched-off one, is seen through the camera.
  canvas->set_renderMode(engine::RenderMode::WorldSpace);
  EXPECT_TRUE(HitsAt({100, 100}).empty());
  canvas->set_renderMode(engine::RenderMode::ScreenSpaceOverlay);
  canvas->set_enabled(false);
  EXPECT_TRUE(HitsAt({100, 100}).empty());
}

}  // namespace
}  // namespace engine_test
