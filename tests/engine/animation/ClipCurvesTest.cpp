// The curves of an animator's clips: each property a curve names is set to
// the curve's value at the clip's time, on the object the curve's path
// leads to, from the first frame of a play to the clip's end, where it holds.

#include <gtest/gtest.h>

#include "../EngineTestSupport.h"
#include "engine/animation/Animator.h"
#include "engine/animation/ClipSampler.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine_test {
namespace {

using engine::ClipProperty;

// Two keys, at times 0 and 1, so a linear curve reads from + (to - from) * t. Width from 100 to
// 300 gives 200 at 0.5.
engine::AnimationClipCurve Curve(std::string path, ClipProperty p, float from, float to,
                                 engine::EaseType ease = engine::EaseType::linear) {
  return {std::move(path), p, {{{0.0f, from}, {1.0f, to}}}, ease};
}

// Builds notice > Box > Badge, with the animator on notice, so an empty path means notice itself
// and "Box/Badge" leads to the grandchild. The canvas group sits on notice and the image on Box,
// which gives an Alpha curve two different places to land.
class ClipCurvesTest : public EngineTest {
 protected:
  void SetUp() override {
    self = Make("notice");
    self->AddComponent<engine::RectTransform>()->SetSize({100, 50});
    group = self->AddComponent<engine::CanvasGroup>();
    engine::GameObject* box = Make("Box", self);
    box->AddComponent<engine::RectTransform>();
    image = box->AddComponent<engine::Image>();
    badge = Make("Badge", box);
    animator = self->AddComponent<engine::Animator>();
  }
  void Play(std::vector<engine::AnimationClipCurve> curves) {
    // The clip lasts 1 second, so the keys Curve sets at 0 and 1 fall on its start and its end.
    animator->set_clips({{"Show", 1.0f, {}, std::move(curves)}});
    animator->Play("Show");
  }
  void Seconds(float s) {
    // Adding 0.5 before the cast rounds to the nearest frame count, so a quotient just under 25
    // still makes 25 ticks for half a second.
    for (int i = 0; i < static_cast<int>(s / 0.02f + 0.5f); ++i) engine.Tick(0.02);
  }

  engine::GameObject* self = nullptr;
  engine::CanvasGroup* group = nullptr;
  engine::Image* image = nullptr;
  engine::GameObject* badge = nullptr;
  engine::Animator* animator = nullptr;
};

TEST_F(ClipCurvesTest, EachPropertyFollowsItsCurveHalfWayThrough) {
  Play({Curve("", ClipProperty::PositionX, 0, 100), Curve("", ClipProperty::PositionY, 0, -40),
        Curve("", ClipProperty::Scale, 0.5f, 1.5f), Curve("", ClipProperty::ScaleY, 0.5f, 1.5f),
        Curve("", ClipProperty::Width, 100, 300), Curve("", ClipProperty::Height, 50, 150),
        Curve("", ClipProperty::Alpha, 0, 1), Curve("Box", ClipProperty::ColorR, 1, 0),
        Curve("Box", ClipProperty::Alpha, 1, 0.5f),
        {"Box/Badge", ClipProperty::Active, {{{0.0f, 0.0f}, {0.4f, 1.0f}}}, engine::EaseType::linear}});
  // No Tick has run yet, so these two values must come from the Play call itself.
  EXPECT_EQ(group->alpha(), 0.0f) << "set on the frame it starts";
  EXPECT_FALSE(badge->activeSelf());
  Seconds(0.5f);
  auto* rect = self->GetComponent<engine::RectTransform>();
  EXPECT_NEAR(rect->anchoredPosition().x, 50, 1e-3);
  EXPECT_NEAR(rect->anchoredPosition().y, -20, 1e-3);
  EXPECT_NEAR(self->transform().localScale().x, 1.0f, 1e-4);
  EXPECT_NEAR(self->transform().localScale().y, 1.0f, 1e-4);
  EXPECT_NEAR(rect->size().x, 200, 1e-3);
  EXPECT_NEAR(rect->size().y, 100, 1e-3);
  EXPECT_NEAR(group->alpha(), 0.5f, 1e-4) << "a canvas group takes the alpha";
  EXPECT_NEAR(image->color().r, 0.5f, 1e-4);
  // Box's own curve runs from 1 to 0.5, so half way it reads 1 - 0.5 * 0.5 = 0.75.
  EXPECT_NEAR(image->color().a, 0.75f, 1e-4) << "without a group, the graphic's alpha";
  // This curve climbs to 1 at 0.4 and stays flat after its last key, so it reads 1 at 0.5. It
  // crossed a half at 0.2.
  EXPECT_TRUE(badge->activeSelf()) << "on once its curve passes a half";
  // Brings the total to 1.5 seconds, past the clip's length, so the end values can be compared
  // exactly.
  Seconds(1.0f);
  EXPECT_EQ(group->alpha(), 1.0f) << "held at the end";
  EXPECT_EQ(rect->size().x, 300);
}

TEST_F(ClipCurvesTest, KeysAreJoinedAlongTheCurvesEaseAndFlatOutside) {
  engine::AnimationClipCurve c{"", ClipProperty::Alpha, {{{0.2f, 0.0f}, {0.6f, 1.0f}, {0.8f, 1.0f}}},
                               engine::EaseType::easeOutQuart};
  EXPECT_EQ(engine::EvaluateClipCurve(c, 0.0f), 0.0f);
  // 0.4 lies midway between the keys at 0.2 and 0.6. The ease therefore gets 0.5 and gives 1 -
  // 0.5^4 = 0.9375, where a linear join would give 0.5.
  EXPECT_NEAR(engine::EvaluateClipCurve(c, 0.4f), 1.0f - 0.5f * 0.5f * 0.5f * 0.5f, 1e-5);
  EXPECT_EQ(engine::EvaluateClipCurve(c, 0.7f), 1.0f);
  EXPECT_EQ(engine::EvaluateClipCurve(c, 5.0f), 1.0f);
  // A curve whose object is missing does nothing.
  Play({Curve("Nobody", ClipProperty::Scale, 2, 2)});
  Seconds(0.1f);
  // Had the lost path fallen back to the animator's own object, the scale would read 2 here.
  EXPECT_EQ(self->transform().localScale().x, 1.0f);
}

}  // namespace
}  // namespace engine_test
