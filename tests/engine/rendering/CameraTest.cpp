// The camera maps world, viewport and screen points; screen points reach
// rectangles through it.

#include "engine/rendering/Camera.h"

#include <gtest/gtest.h>

#include <optional>

#include "../EngineTestSupport.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenToRect.h"

namespace engine_test {
namespace {

using engine::Camera;

class CameraTest : public EngineTest {
 protected:
  void SetUp() override {
    engine.screen() = {1000, 500};
    camera = Make("camera")->AddComponent<Camera>();
    camera->set_orthographicSize(5);  // a view of 20 x 10
    camera->set_main(true);
  }
  static void ExpectNear(Vector3f got, Vector3f want) {
    EXPECT_NEAR(got.x, want.x, 1e-3f);
    EXPECT_NEAR(got.y, want.y, 1e-3f);
    EXPECT_NEAR(got.z, want.z, 1e-3f);
  }
  Camera* camera = nullptr;
};

TEST_F(CameraTest, WorldViewportAndScreenPointsMapBothWays) {
  struct Case {
    Vector3f camera_position;
    float camera_rotation;
    Vector3f world;
    Vector3f viewport;
    Vector3f screen;
  } cases[] = {
      {{0, 0, -10}, 0, {0, 0, 0}, {0.5f, 0.5f, 10}, {500, 250, 10}},
      {{0, 0, -10}, 0, {10, 5, 0}, {1, 1, 10}, {1000, 500, 10}},
      {{0, 0, -10}, 0, {-10, -5, 0}, {0, 0, 10}, {0, 0, 10}},
      {{2, 1, 0}, 0, {2, 1, 0}, {0.5f, 0.5f, 0}, {500, 250, 0}},
      // Turned a quarter to the left, the camera sees world up as its right.
      {{0, 0, 0}, 90, {0, 5, 0}, {0.75f, 0.5f, 0}, {750, 250, 0}},
  };
  for (const Case& c : cases) {
    camera->transform().SetPosition(c.camera_position);
    camera->transform().SetRotationZ(c.camera_rotation);
    ExpectNear(camera->WorldToViewportPoint(c.world), c.viewport);
    ExpectNear(camera->WorldToScreenPoint(c.world), c.screen);
    ExpectNear(camera->ScreenToViewportPoint(c.screen), c.viewport);
    ExpectNear(camera->ScreenToWorldPoint(c.screen), c.world);
  }
}

TEST_F(CameraTest, MainIsTheFirstActiveEnabledMainCameraAndDegenerateViewsDoNotMapScreens) {
  EXPECT_EQ(Camera::main(), camera);
  Camera* other = Make("other")->AddComponent<Camera>();
  other->set_main(true);
  camera->set_enabled(false);
  EXPECT_EQ(Camera::main(), other);
  other->gameObject()->SetActive(false);
  EXPECT_EQ(Camera::main(), nullptr);
  camera->set_enabled(true);

  // The engine's list of marked cameras follows unmarking, clones (marked
  // once in the scene), pre-order among several and destruction.
  camera->set_main(false);
  EXPECT_EQ(Camera::main(), nullptr);
  other->gameObject()->SetActive(true);
  engine::GameObject* copy = engine.Instantiate(*other->gameObject());
  other->set_main(false);
  EXPECT_EQ(Camera::main(), copy->GetComponent<Camera>());
  camera->set_main(true);
  EXPECT_EQ(Camera::main(), camera);  // first in pre-order
  engine.Destroy(camera->gameObject());
  engine.Tick(0.0);
  EXPECT_EQ(Camera::main(), copy->GetComponent<Camera>());
  engine.Destroy(copy);
  engine.Tick(0.0);
  EXPECT_EQ(Camera::main(), nullptr);
  camera = Make("camera again")->AddComponent<Camera>();
  camera->set_main(true);
  EXPECT_EQ(Camera::main(), camera);

  auto* rect = Make("rect")->AddComponent<engine::RectTransform>();
  EXPECT_TRUE(camera->CanMapScreen());
  engine.screen().height = 0;
  EXPECT_FALSE(camera->CanMapScreen());
  EXPECT_EQ(engine::ScreenPointToLocalPoint(*rect, {1, 1}, camera), std::nullopt);
  engine.screen().height = 500;
  camera->set_orthographicSize(0);
  EXPECT_FALSE(engine::RectangleContainsScreenPoint(*rect, {500, 250}, camera));
}

TEST_F(CameraTest, ScreenPointsReachRectanglesThroughTheCameraOrStraightWithout) {
  auto* rect = Make("field")->AddComponent<engine::RectTransform>();
  rect->SetSize({8, 4});
  rect->transform().SetPosition({2, 1, 0});

  // Screen centre is world (0, 0): two left and one below the rectangle's pivot.
  std::optional<Vector2f> local = engine::ScreenPointToLocalPoint(*rect, {500, 250}, camera);
  ASSERT_TRUE(local.has_value());
  EXPECT_NEAR(local->x, -2.0f, 1e-4f);
  EXPECT_NEAR(local->y, -1.0f, 1e-4f);
  EXPECT_TRUE(engine::RectangleContainsScreenPoint(*rect, {500, 250}, camera));
  EXPECT_FALSE(engine::RectangleContainsScreenPoint(*rect, {100, 250}, camera));

  // Without a camera a pixel is a world unit.
  local = engine::ScreenPointToLocalPoint(*rect, {5, 2}, nullptr);
  ASSERT_TRUE(local.has_value());
  EXPECT_EQ(*local, (Vector2f{3, 1}));
}

}  // namespace
}  // namespace engine_test
