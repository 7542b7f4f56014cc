// Tweens on game time: curves, delays, completion, cancel, pooled records.

#include "engine/tween/Tween.h"

#include <gtest/gtest.h>

#include "../EngineTestSupport.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine_test {
namespace {

using engine::EaseType;
using engine::Tweens;

// Checks the easing curves as plain functions, then runs tweens on a live engine by ticking it a
// fixed number of frames and reading the target back. Tweens are started through static calls and
// advanced by a runner inside the engine, so values move only as frames pass. A frame is 0.1 s by
// default, which makes the durations and delays used here whole numbers of frames.
TEST(EasingTest, CurvesMeetTheirEndsAndBackCurvesOvershoot) {
  for (EaseType type : {EaseType::linear, EaseType::easeOutQuart, EaseType::easeInBack, EaseType::easeOutBack}) {
    EXPECT_NEAR(engine::Ease(type, 0.0f), 0.0f, 1e-6f);
    EXPECT_NEAR(engine::Ease(type, 1.0f), 1.0f, 1e-6f);
  }
  // 1 - (1 - 0.5)^4 = 0.9375.
  EXPECT_NEAR(engine::Ease(EaseType::easeOutQuart, 0.5f), 0.9375f, 1e-6f);
  EXPECT_LT(engine::Ease(EaseType::easeInBack, 0.3f), 0.0f);
  EXPECT_GT(engine::Ease(EaseType::easeOutBack, 0.7f), 1.0f);
  // More overshoot goes further past the end.
  EXPECT_GT(engine::Ease(EaseType::easeOutBack, 0.7f, 2.0f), engine::Ease(EaseType::easeOutBack, 0.7f, 1.0f));
  // Time 0.25 lies halfway between the first two keys, giving 0.5. Time 2 is past the last key,
  // whose value, also 0.5, is held.
  engine::AnimationCurve curve{{{0.0f, 0.0f}, {0.5f, 1.0f}, {1.0f, 0.5f}}};
  EXPECT_FLOAT_EQ(engine::Ease(EaseType::animationCurve, 0.25f, 1.0f, &curve), 0.5f);
  EXPECT_FLOAT_EQ(curve.Evaluate(2.0f), 0.5f);
}

class TweenTest : public EngineTest {
 protected:
  void Frames(int n, double dt = 0.1) {
    for (int i = 0; i < n; ++i) engine.Tick(dt);
  }
};

TEST_F(TweenTest, MovesFromTheValueAtStartAfterTheDelayAndCompletesOnce) {
  engine::GameObject* o = Make("o");
  int done = 0;
  Tweens::scale(*o, {2, 2, 2}, 0.4f).setDelay(0.2f).setOnComplete([&done] { ++done; });
  // The start value is read when the delay has run out, not when started.
  o->transform().SetLocalScale({0, 0, 0});
  Frames(2);  // the delay
  EXPECT_EQ(o->transform().localScale().x, 0.0f);
  Frames(1);
  // One frame is a quarter of the 0.4 s, so the scale has gone a quarter of the way from 0 to 2.
  EXPECT_NEAR(o->transform().localScale().x, 0.5f, 1e-5f);
  Frames(3);
  // Six frames make 0.6 s, the delay plus the duration, and the end value is hit exactly, not
  // approached.
  EXPECT_EQ(o->transform().localScale().x, 2.0f);
  EXPECT_EQ(done, 1);
  Frames(2);
  EXPECT_EQ(done, 1);
}

TEST_F(TweenTest, AdvancesFromTheFrameAfterItWasStarted) {
  engine::GameObject* o = Make("o");
  struct Starter : engine::Component {
    engine::GameObject* target = nullptr;
    void Update() override {
      if (engine().time().frameCount() == 1) engine::Tweens::moveLocal(*target, {10, 0, 0}, 1.0f);
    }
  };
  Make("starter")->AddComponent<Starter>()->target = o;
  Tweens::instance();  // the runner updates after the starter, in the same frame

  Frames(1);
  // The runner has already updated after the starter in this frame, yet nothing moved: a tween
  // skips the frame it was started in.
  EXPECT_EQ(o->transform().localPosition().x, 0.0f);
  Frames(1);
  EXPECT_NEAR(o->transform().localPosition().x, 1.0f, 1e-4f);
}

TEST_F(TweenTest, FollowsTheTimeScale) {
  engine::GameObject* o = Make("o");
  Tweens::moveLocal(*o, {10, 0, 0}, 1.0f);
  engine.time().setTimeScale(0.0f);
  Frames(5);
  EXPECT_EQ(o->transform().localPosition().x, 0.0f);
  engine.time().setTimeScale(1.0f);
  Frames(5);
  // Only the five frames at scale 1 count: 0.5 s of a 1 s move to 10.
  EXPECT_NEAR(o->transform().localPosition().x, 5.0f, 1e-4f);
}

TEST_F(TweenTest, CancelOfAnObjectEndsAllItsTweensWithoutCompleting) {
  engine::GameObject* a = Make("a");
  engine::GameObject* b = Make("b");
  auto* group = a->AddComponent<engine::CanvasGroup>();
  auto* rect = b->AddComponent<engine::RectTransform>();
  bool completed = false;
  const int scale = Tweens::scale(*a, {3, 3, 3}, 1.0f).setOnComplete([&] { completed = true; }).id();
  Tweens::alphaCanvas(*group, 0.0f, 1.0f);
  const int move = Tweens::move(*rect, {100, 0}, 1.0f).id();
  Frames(2);
  // The fade targets a component of this object, not the object itself, and must end too; the move
  // on the other object goes on.
  Tweens::cancel(*a);
  EXPECT_FALSE(Tweens::isTweening(scale));
  EXPECT_TRUE(Tweens::isTweening(move));
  const float alpha = group->alpha();
  // 2 s is twice the duration, so a tween that had survived the cancel would have finished and
  // shown itself.
  Frames(20);
  EXPECT_FALSE(completed);
  EXPECT_EQ(group->alpha(), alpha);
  EXPECT_EQ(rect->anchoredPosition().x, 100.0f);
}

TEST_F(TweenTest, DestroyedTargetEndsItsTweenAndRecordsAreReused) {
  engine::GameObject* o = Make("o");
  bool completed = false;
  Tweens::value(*o, 0.0f, 1.0f, 1.0f).setOnComplete([&] { completed = true; });
  engine::GameObject::Destroy(o);
  Frames(15);
  EXPECT_FALSE(completed);
  EXPECT_EQ(Tweens::instance().activeCount(), 0);

  engine::GameObject* p = Make("p");
  float last = -1.0f;
  // A completion that starts the next tween reuses the record it frees.
  Tweens::value(*p, 0.0f, 4.0f, 0.2f).setOnUpdate([&](float v) { last = v; }).setOnComplete([p] {
    Tweens::scale(*p, {2, 2, 2}, 0.1f);
  });
  // 0.2 s is two frames, and the follow-up tween needs one more after the frame that starts it, so
  // both counts leave a frame to spare.
  Frames(3);
  EXPECT_EQ(last, 4.0f);
  Frames(2);
  EXPECT_EQ(p->transform().localScale().x, 2.0f);
}

}  // namespace
}  // namespace engine_test
