// The touch lock: the highlight's size over a target, its shrink on narrow
// screens, the touch test's order, the battlefield rectangles, and the
// blocker's surfaces after a drag; and the click gate behind the marked
// targets.
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/widgets/Button.h"
#include "ui/framework/popup/PopupSamples.h"
#include "ui/framework/widgets/WidgetSamples.h"
#include "ui/screens/tutorial/TutorialFixture.h"

namespace tutorialtest {
namespace {

// The tests read the highlight from the lock's centre piece, whose local scale serves as its size:
// a scale of (120, 80, 1) covers 120 by 80.
class TutorialLockTest : public TutorialTest {
 protected:
  engine::GameObject* Target(Vector2f at, Vector2f size) { return WidgetSamples::Rect("Target", ui_root, at, size); }
  Vector3f HighlightScale() const { return screens.lock->tr_center->localScale(); }
  Vector3f HighlightAt() const { return screens.lock->tr_center->localPosition(); }
  // The tutorial running, the lock in place.
  void Running() {
    // Progress 0 resumes the lobby stage, which leaves the whole screen locked. Tests that need a
    // highlight set it after this call.
    SetStored(0);
    Director().Show();
    Step();
  }
};

TEST_F(TutorialLockTest, TheHighlightTakesTheTargetsSizeOrFiftyPixels) {
  Lock().SetTarget(&Target({0, 0}, {120, 80})->transform());
  EXPECT_EQ(HighlightScale(), (Vector3f{120, 80, 1}));
  EXPECT_FALSE(Lock().IsLock());
  // A target without a size would give a highlight of nothing, so 50 by 50 is used instead.
  engine::GameObject* flat = Target({0, 0}, {0, 0});
  Lock().SetTarget(&flat->transform());
  EXPECT_EQ(HighlightScale(), (Vector3f{50, 50, 1})) << "no size and a scale of 1";
}

TEST_F(TutorialLockTest, NarrowScreensShrinkTheHighlight) {
  struct Case {
    int width, height;
    float factor;
  };
  // A width to height ratio of 0.5 turns a 100 wide target into a highlight of 83.8, while 0.5625
  // leaves it at 100.
  for (const Case c : {Case{1000, 2000, 0.838f}, Case{1080, 1920, 1.0f}}) {
    engine.screen().width = c.width;
    engine.screen().height = c.height;
    // The lock is initialised again after the screen changes and before the target is set, so the
    // highlight is worked out for the new size.
    Lock().InitSingleton();
    Lock().SetTarget(&Target({0, 0}, {100, 100})->transform());
    EXPECT_NEAR(HighlightScale().x, 100 * c.factor, 1e-3) << c.width << "x" << c.height;
  }
}

TEST_F(TutorialLockTest, TheTouchTestPassesOnlyThroughTheHighlights) {
  engine::GameObject* target = Target({-200, 300}, {160, 160});
  const Vector2f inside = ui.Centre(*target);
  // The target stands at x = -200, so 400 to the right is x = 200. That is where the second target
  // is placed later, which turns the same point from blocked to passing.
  const Vector2f outside = inside + Vector2f{400, 0};
  EXPECT_TRUE(UITargetLock::RectangleContainsScreenPoint(outside)) << "no tutorial shown: everything passes";
  Running();
  EXPECT_FALSE(UITargetLock::RectangleContainsScreenPoint(inside)) << "the whole screen locked";
  Lock().SetTarget(&target->transform());
  Step();
  EXPECT_TRUE(UITargetLock::RectangleContainsScreenPoint(inside));
  EXPECT_FALSE(UITargetLock::RectangleContainsScreenPoint(outside));
  engine::GameObject* second = Target({200, 300}, {100, 100});
  Lock().SetTargetSecond(&second->transform());
  EXPECT_TRUE(UITargetLock::RectangleContainsScreenPoint(outside)) << "the second highlight is over it now";
  Lock().gameObject()->SetActive(false);
  EXPECT_TRUE(UITargetLock::RectangleContainsScreenPoint(outside)) << "the lock hidden";
  // Shows the lock again after it was hidden above. The pass that follows then comes from the
  // finished tutorial and not from a hidden lock.
  Lock().ScreenLock();
  SetStored(-1);
  Director().Show();
  EXPECT_TRUE(UITargetLock::RectangleContainsScreenPoint(outside)) << "the tutorial done, the lock still shown";
}

TEST_F(TutorialLockTest, FieldRectanglesAreMeasuredOnTheBattlefield) {
  engine::GameObject* field = WidgetSamples::Rect("Field", ui_root, {100, 50}, {800, 1000});
  // The lock asks this function for the battlefield's rectangle, so it has to be set before any of
  // the field locks is called.
  Lock().field_rect = [field] { return field->GetComponent<engine::RectTransform>(); };
  struct Case {
    const char* name;
    std::function<void()> lock;
    Vector3f at, scale;
  };
  // Positions are offsets from the field's centre (100, 50) in shares of its 800 by 1000. The left
  // half is 400 wide and centred at 100 - 200 = -100. For the given rectangle x is 100 + 0.5 * 800
  // = 500 and y is 50 - 0.1 * 1000 = -50, but both sizes are shares of the width: 0.25 * 800 = 200
  // and 0.5 * 800 = 400.
  const Case cases[] = {
      {"center", [this] { Lock().TouchLockOthersFieldCenter(); }, {100, 100, 0}, {200, 250, 1}},
      {"center right", [this] { Lock().TouchLockOthersFieldCenterRight(); }, {208, -200, 0}, {120, 150, 1}},
      {"left", [this] { Lock().TouchLockOthersFieldLeft(); }, {-156, -200, 0}, {192, 250, 1}},
      {"down", [this] { Lock().TouchLockOthersFieldDown(); }, {100, -200, 0}, {240, 250, 1}},
      {"half left", [this] { Lock().TouchLockHalfField(true); }, {-100, 50, 0}, {400, 1000, 1}},
      {"half right", [this] { Lock().TouchLockHalfField(false); }, {300, 50, 0}, {400, 1000, 1}},
      // The vertical terms of these are in the field's width.
      {"stage 3", [this] { Lock().TouchLockStage3Zuzi(); }, {-68, -286, 0}, {112, 112, 1}},
      {"berserker", [this] { Lock().TouchLockLupineBerserker(); }, {-68, -126, 0}, {120, 120, 1}},
      {"given", [this] { Lock().TouchLockOthersField({0.5f, -0.1f}, {0.25f, 0.5f}); }, {500, -50, 0}, {200, 400, 1}},
  };
  // The same lock serves all rows without a reset, so each call has to overwrite the position and
  // size of the one before.
  for (const Case& c : cases) {
    c.lock();
    EXPECT_NEAR(HighlightAt().x, c.at.x, 1e-2) << c.name;
    EXPECT_NEAR(HighlightAt().y, c.at.y, 1e-2) << c.name;
    EXPECT_NEAR(HighlightScale().x, c.scale.x, 1e-2) << c.name;
    EXPECT_NEAR(HighlightScale().y, c.scale.y, 1e-2) << c.name;
    EXPECT_TRUE(Lock().gameObject()->activeSelf()) << c.name;
    EXPECT_FALSE(Lock().IsLock()) << c.name;
    EXPECT_EQ(Lock().tr_target, nullptr) << c.name << ": the highlight follows no object";
  }
}

TEST_F(TutorialLockTest, AFieldLockFromTheStepNeedsThreePositions) {
  Running();
  engine::GameObject* field = WidgetSamples::Rect("Field", ui_root, {0, 0}, {800, 1000});
  Lock().field_rect = [field] { return field->GetComponent<engine::RectTransform>(); };
  // With the full lock set first, a call that does nothing is visible: IsLock stays true.
  Lock().ScreenLock();
  Director().GetCurrentSubStep()->array_target_fieldPos = {{0, 0}, {0.1f, 0.1f}};
  Director().TouchLockOthersFieldInputData();
  EXPECT_TRUE(Lock().IsLock()) << "two positions: nothing";
  // The third position is the size, and 0.5 of the 800 wide field gives the 400 checked below.
  Director().GetCurrentSubStep()->array_target_fieldPos.push_back({0.5f, 0.5f});
  Director().TouchLockOthersFieldInputData();
  EXPECT_FALSE(Lock().IsLock());
  EXPECT_NEAR(HighlightScale().x, 400, 1e-2);
}

TEST_F(TutorialLockTest, TheSurfacesCatchTouchesAgainASecondAfterADrag) {
  Lock().SetTarget(&Target({0, 0}, {100, 100})->transform());
  // Switches off the touch surfaces of the current lock, as during a drag.
  UITargetLock::UpdateRayCast(false);
  EXPECT_FALSE(Lock().lock_graphics[0]->raycastTarget());
  Step(40);
  EXPECT_FALSE(Lock().active_raycast()) << "0.8 s";
  // Fifteen more frames make 55, or 1.1 s, just past the second after which the surfaces return.
  Step(15);
  EXPECT_TRUE(Lock().active_raycast());
  EXPECT_TRUE(Lock().lock_graphics[0]->raycastTarget());
  // Over a battlefield rectangle they stay off until the next touch down.
  engine::GameObject* field = WidgetSamples::Rect("Field", ui_root, {0, 0}, {800, 1000});
  Lock().field_rect = [field] { return field->GetComponent<engine::RectTransform>(); };
  Lock().TouchLockOthersFieldCenter();
  UITargetLock::UpdateRayCast(false);
  // 100 frames are 2 s, twice the time that was enough over an ordinary target.
  Step(100);
  EXPECT_FALSE(Lock().active_raycast());
}

// ---- the click gate ----

class TutorialClickTest : public TutorialLockTest {
 protected:
  // The button's own click action is empty; any advance comes from the handler that a test adds
  // through the director.
  engine::Button* Button(Vector2f at) {
    return PopupSamples::BuildTapButton("TargetButton", ui_root, at, {200, 100}, [] {}, "Go", {0.3f, 0.5f, 0.8f, 1});
  }
  // Stage 1 sub step 0 pointed at `button`, applied.
  void PointAt(engine::Button* button, float start_delay = 0.0f) {
    // Running has to come before SetStep, because Show picks the stage from the stored progress
    // and would replace stage 1 with the lobby.
    Running();
    Director().SetStep(1, 0);
    TutorialSubStep& step = *Director().GetCurrentSubStep();
    // The target is given directly instead of through a target type, so no lookup on another
    // screen is involved.
    step.tr_target = &button->transform();
    step.start_delay = start_delay;
    Director().UpdateCurrentStep();
  }
};

TEST_F(TutorialClickTest, TwoListenersOnOneButtonAdvanceOnce) {
  engine::Button* button = Button({0, 0});
  PointAt(button);
  Director().SetTargetTutorialHandler(button->gameObject());
  // The second call leaves the button with two listeners, so one tap reports two clicks. Counting
  // both would end at sub step 2.
  Director().SetTargetTutorialHandler(button->gameObject());
  Step();
  ui.Tap(*button->gameObject());
  Step(3);
  EXPECT_EQ(Director().cur_sub_step_index(), 1);
}

TEST_F(TutorialClickTest, AClickDuringADelayIsIgnoredAndNotRemembered) {
  engine::Button* button = Button({0, 0});
  // The start delay of 1 s is still running when the first tap comes, right after the step was
  // started.
  PointAt(button, 1.0f);
  Director().SetTargetTutorialHandler(button->gameObject());
  ui.Tap(*button->gameObject());
  Step(3);
  EXPECT_EQ(Director().cur_sub_step_index(), 0);
  // With the 3 frames before it this makes 63, or 1.26 s, so the second tap meets a step whose
  // delay is over.
  Step(60);
  ui.Tap(*button->gameObject());
  Step(3);
  EXPECT_EQ(Director().cur_sub_step_index(), 1) << "the same button counts once the step is applied";
}

TEST_F(TutorialClickTest, AClickOnAnotherObjectIsRememberedAndChangesNothing) {
  engine::Button* button = Button({0, 0});
  engine::Button* other = Button({0, 300});
  PointAt(button);
  Step();
  // The click is handed straight to the director, so the other button needs no tutorial listener.
  Director().OnClickTargetButton(other->gameObject());
  Step(3);
  EXPECT_EQ(Director().cur_sub_step_index(), 0);
  // The right target still advances the step afterwards: the wrong click did not use it up.
  Director().OnClickTargetButton(button->gameObject());
  Step(3);
  EXPECT_EQ(Director().cur_sub_step_index(), 1);
}

}  // namespace
}  // namespace tutorialtest
