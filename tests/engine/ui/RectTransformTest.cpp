// Rectangles: sizes kept as set, anchored positions kept through layout
// changes, corners through rotated and scaled parents.

#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include "../EngineTestSupport.h"

namespace engine_test {
namespace {

using engine::RectTransform;

class RectTransformTest : public EngineTest {
 protected:
  RectTransform* MakeRect(const std::string& name, engine::GameObject* parent, Vector2f size) {
    auto* rect = Make(name, parent)->AddComponent<RectTransform>();
    rect->SetSize(size);
    return rect;
  }
  static void ExpectNear(Vector3f got, Vector3f want) {
    EXPECT_NEAR(got.x, want.x, 1e-3f);
    EXPECT_NEAR(got.y, want.y, 1e-3f);
    EXPECT_NEAR(got.z, want.z, 1e-3f);
  }
};

TEST_F(RectTransformTest, SizesComeBackExactlyAsSetWithPointAndStretchedAnchors) {
  RectTransform* field = MakeRect("field", nullptr, {362.4f, 561.0f});
  EXPECT_EQ(field->size(), (Vector2f{362.4f, 561.0f}));
  EXPECT_EQ(field->rect(), (engine::Rect{-181.2f, -280.5f, 362.4f, 561.0f}));

  RectTransform* parent = MakeRect("parent", nullptr, {123.7f, 77.3f});
  RectTransform* stretched = MakeRect("stretched", parent->gameObject(), {1, 1});
  stretched->SetAnchorMin({0.1f, 0.0f});
  stretched->SetAnchorMax({0.9f, 1.0f});
  stretched->SetSize({543.6f, 13.3f});
  EXPECT_EQ(stretched->size(), (Vector2f{543.6f, 13.3f}));

  // Once the parent changes, the size follows the anchors' new span.
  Vector2f delta = stretched->sizeDelta();
  parent->SetSize({223.7f, 77.3f});
  EXPECT_NEAR(stretched->size().x, delta.x + 223.7f * 0.8f, 1e-3f);
  EXPECT_NEAR(stretched->size().y, 13.3f, 1e-4f);

  stretched->SetSizeDelta({-10.0f, -10.0f});
  EXPECT_NEAR(stretched->size().x, 223.7f * 0.8f - 10.0f, 1e-3f);
}

TEST_F(RectTransformTest, AnchoredPositionIsThePivotsOffsetFromTheAnchorsAndSurvivesLayoutChanges) {
  RectTransform* panel = MakeRect("panel", nullptr, {200, 100});
  RectTransform* badge = MakeRect("badge", panel->gameObject(), {20, 10});
  badge->SetAnchorMin({0, 0});
  badge->SetAnchorMax({0, 0});
  badge->SetPivot({0, 0});
  badge->SetAnchoredPosition({10, 5});
  EXPECT_EQ(badge->transform().localPosition(), (Vector3f{-90, -45, 0}));

  // The panel grows about its centre: the badge stays at its bottom-left anchor.
  panel->SetSize({400, 100});
  EXPECT_EQ(badge->anchoredPosition(), (Vector2f{10, 5}));
  EXPECT_EQ(badge->transform().localPosition(), (Vector3f{-190, -45, 0}));

  // A new pivot of the panel moves its rectangle, and the badge with it.
  panel->SetPivot({0, 0});
  EXPECT_EQ(panel->rect(), (engine::Rect{0, 0, 400, 100}));
  EXPECT_EQ(badge->transform().localPosition(), (Vector3f{10, 5, 0}));

  // Moving the transform moves the anchored position: the two never disagree.
  badge->transform().SetLocalPosition({30, 40, 7});
  EXPECT_EQ(badge->anchoredPosition(), (Vector2f{30, 40}));
  badge->SetAnchoredPosition({1, 2});
  EXPECT_EQ(badge->transform().localPosition(), (Vector3f{1, 2, 7})) << "depth is left alone";
}

TEST_F(RectTransformTest, CornersRunBottomLeftTopLeftTopRightBottomRightInLocalAndWorldSpace) {
  engine::GameObject* holder = Make("holder");
  holder->transform().SetLocalPosition({100, 0, 0});
  holder->transform().SetLocalRotationZ(90);
  holder->transform().SetLocalScale({2, 2, 1});
  RectTransform* rect = MakeRect("rect", holder, {40, 20});
  rect->SetPivot({0, 0});

  auto local = rect->GetLocalCorners();
  EXPECT_EQ(local[0], (Vector3f{0, 0, 0}));
  EXPECT_EQ(local[1], (Vector3f{0, 20, 0}));
  EXPECT_EQ(local[2], (Vector3f{40, 20, 0}));
  EXPECT_EQ(local[3], (Vector3f{40, 0, 0}));

  auto world = rect->GetWorldCorners();
  ExpectNear(world[0], {100, 0, 0});
  ExpectNear(world[1], {60, 0, 0});
  ExpectNear(world[2], {60, 80, 0});
  ExpectNear(world[3], {100, 80, 0});
}

}  // namespace
}  // namespace engine_test
