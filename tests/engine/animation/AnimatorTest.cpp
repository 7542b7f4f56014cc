#include "engine/animation/Animator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/time/Clock.h"
#include "engine/Engine.h"
#include "engine/scene/GameObject.h"

namespace {

using engine::Animator;

// A pooled actor rebinds its animator at every new life: what it set in
// the last life must read as never set.
TEST(AnimatorTest, RebindForgetsParametersTriggersAndState) {
  Animator animator;
  animator.SetFloat(7, 2.5f);
  animator.SetTrigger(3);
  animator.Play("attack");
  animator.Rebind();
  EXPECT_EQ(animator.GetFloat(7), 0.0f);
  EXPECT_FALSE(animator.IsTriggerSet(3));
  EXPECT_EQ(animator.current_state(), "");
  animator.SetFloat(7, 1.0f);
  animator.SetTrigger(3);
  EXPECT_EQ(animator.GetFloat(7), 1.0f);
  EXPECT_TRUE(animator.IsTriggerSet(3));
  EXPECT_EQ(animator.GetFloat(8), 0.0f);
}

// Parameters beyond the room held in place read back like the first ones,
// through a Rebind too.
TEST(AnimatorTest, ManyParametersKeepTheirOwnValuesAndRebindClearsThemAll) {
  Animator animator;
  constexpr int kCount = 40;
  for (int id = 0; id < kCount; ++id) {
    animator.SetFloat(id * 7, static_cast<float>(id) + 0.5f);
    if (id % 3 == 0) animator.SetTrigger(id * 7);
  }
  for (int id = 0; id < kCount; ++id) {
    EXPECT_EQ(animator.GetFloat(id * 7), static_cast<float>(id) + 0.5f) << id;
    EXPECT_EQ(animator.IsTriggerSet(id * 7), id % 3 == 0) << id;
    EXPECT_EQ(animator.GetFloat(id * 7 + 1), 0.0f) << id;
  }
  animator.ResetTrigger(21);
  EXPECT_FALSE(animator.IsTriggerSet(21));
  animator.Rebind();
  for (int id = 0; id < kCount; ++id) {
    EXPECT_EQ(animator.GetFloat(id * 7), 0.0f) << id;
    EXPECT_FALSE(animator.IsTriggerSet(id * 7)) << id;
  }
}

// The journal of calls keeps the latest ones in order within a fixed
// capacity, however many calls a long pooled life makes.
TEST(AnimatorTest, TheCallJournalStaysBoundedAndKeepsTheLatestCalls) {
  Animator animator;
  animator.SetFloat(1, 0.0f);
  const size_t capacity = animator.calls().capacity();
  for (int i = 1; i <= 10000; ++i) animator.SetFloat(1, static_cast<float>(i));
  animator.SetTrigger(9);
  EXPECT_EQ(animator.calls().capacity(), capacity);
  ASSERT_GE(animator.calls().size(), 2u);
  EXPECT_EQ(animator.calls().back().kind, Animator::CallKind::SetTrigger);
  const Animator::Call& before = animator.calls()[animator.calls().size() - 2];
  EXPECT_EQ(before.kind, Animator::CallKind::SetFloat);
  EXPECT_EQ(before.value, 10000.0f);
}

// A Play in the journal names the state it asked for, however often the
// few names of a controller come back.
TEST(AnimatorTest, PlayCallsReadBackTheirStates) {
  Animator animator;
  for (const char* state : {"walk", "attack", "walk", "a state name too long to sit inline", "attack"}) {
    animator.Play(state);
    animator.SetFloat(2, static_cast<float>(animator.calls().size()));
  }
  std::vector<std::string> played;
  for (const Animator::Call& call : animator.calls()) {
    if (call.kind == Animator::CallKind::Play) played.push_back(animator.played_state(call));
  }
  EXPECT_EQ(played, (std::vector<std::string>{"walk", "attack", "walk", "a state name too long to sit inline",
                                              "attack"}));
  EXPECT_EQ(animator.current_state(), "attack");
  EXPECT_EQ(animator.played_state(animator.calls().back()), "");  // not a Play
}

// A clip that has played out holds, and the frame's pass leaves its
// animator alone; a Play starts it again from its beginning, a Rebind stops it.
TEST(AnimatorTest, AClipPlaysAgainAfterItHeldAtItsEnd) {
  engine::ManualClock clock;
  engine::EngineOptions options;
  options.clock = &clock;
  engine::Engine engine(options);
  auto* animator = engine.CreateGameObject("a")->AddComponent<Animator>();
  animator->set_clips({{"walk", 0.25f, {}}, {"still", 0.0f, {}}});
  animator->Play("walk");
  for (int i = 0; i < 5; ++i) engine.Tick(0.1);
  EXPECT_FLOAT_EQ(animator->stateTime(), 0.25f);

  animator->Play("walk");
  engine.Tick(0.1);
  EXPECT_FLOAT_EQ(animator->stateTime(), 0.1f);
  animator->Play("still");
  engine.Tick(0.1);
  EXPECT_FLOAT_EQ(animator->stateTime(), 0.0f);
  animator->Play("walk");
  animator->Rebind();
  engine.Tick(0.1);
  EXPECT_FLOAT_EQ(animator->stateTime(), 0.0f);
  animator->Play("walk");
  engine.Tick(0.1);
  engine.Tick(0.1);
  EXPECT_FLOAT_EQ(animator->stateTime(), 0.2f);
}

// Bools read back, are journalled only when they change and are cleared by
// Rebind; the normalized time keeps counting past a clip that holds at its
// end (a screen waits for its opening to have played once).
TEST(AnimatorTest, BoolsAndTheNormalizedTimeOfAHeldClip) {
  engine::ManualClock clock;
  engine::EngineOptions options;
  options.clock = &clock;
  engine::Engine engine(options);
  auto* animator = engine.CreateGameObject("a")->AddComponent<Animator>();
  animator->SetBool(5, true);
  const size_t calls = animator->calls().size();
  animator->SetBool(5, true);
  EXPECT_EQ(animator->calls().size(), calls);
  EXPECT_TRUE(animator->GetBool(5));
  EXPECT_FALSE(animator->GetBool(6));

  animator->set_clips({{"open", 0.5f, {}}});
  animator->Play("open");
  for (int i = 0; i < 4; ++i) engine.Tick(0.125);
  EXPECT_NEAR(animator->normalizedTime(), 1.0f, 1e-4f);
  for (int i = 0; i < 4; ++i) engine.Tick(0.125);
  EXPECT_NEAR(animator->normalizedTime(), 2.0f, 1e-4f) << "held at its end, still counting";
  EXPECT_FLOAT_EQ(animator->stateTime(), 0.5f);
  animator->Rebind();
  EXPECT_FALSE(animator->GetBool(5));
}

}  // namespace
