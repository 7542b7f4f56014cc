// A warm idle frame with the tutorial's director, its touch lock over a
// target, a message and a following effect and the circle shown allocates
// nothing. A program of its own: it replaces the global allocator.
#include "../../bench/CountingAllocator.h"

#include "engine/ui/graphics/Image.h"
#include "ui/framework/widgets/WidgetSamples.h"
#include "ui/screens/tutorial/TutorialFixture.h"

namespace tutorialtest {
namespace {

TEST_F(TutorialTest, AnIdleFrameWithTheLockAMessageAndEffectsAllocatesNothing) {
  SetStored(0);
  Director().Show();
  Director().SetStep(1, 0);
  engine::GameObject* target = WidgetSamples::Rect("Target", ui_root, {0, -600}, {120, 160});
  TutorialSubStep& step = *Director().GetCurrentSubStep();
  step.tr_target = &target->transform();
  step.target_lock = true;
  step.step_type = TutorialSubStep::StepType::Message;
  step.message_type = TutorialSubStep::MessageType::NpcMessage;
  step.str_type = 90;
  step.str_id = 1;
  Director().UpdateCurrentStep();
  step.prod_type = TutorialSubStep::ProductionType::FocusNormal_CicleFade;
  step.circle_fade_scale = 1.0f;
  Director().production_manager.SetUpEffect(step);
  Step(80);  // warm: the circle's shrink has ended
  ASSERT_TRUE(Lock().gameObject()->activeSelf());
  ASSERT_TRUE(Director().production_manager.Effect(0)->gameObject()->activeSelf());
  g_allocations = 0;
  g_counting = true;
  Step(30);
  g_counting = false;
  EXPECT_EQ(g_allocations.load(), 0);
  // The count works: a moving target's frames allocate nothing either, but
  // a new step does.
  g_counting = true;
  Director().UpdateCurrentStep();
  g_counting = false;
  EXPECT_GT(g_allocations.load(), 0);
}

}  // namespace
}  // namespace tutorialtest
