// Popup and panel animations and the turn-on stack on a manual clock.

#include <gtest/gtest.h>

#include "engine/time/Clock.h"
#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "ui/framework/UIBase.h"
#include "ui/framework/anim/PopupAnimation.h"
#include "ui/framework/anim/ShowAnimation.h"
#include "ui/framework/anim/TurnOnManager.h"

namespace {

// Time moves only through Seconds, so a test can stop inside an animation and look. Popup and
// Panel build inactive objects whose end listeners record the event and deactivate the object;
// activating the object is what starts its opening.
class AnimationTest : public ::testing::Test {
 protected:
  AnimationTest() : engine(Options()) {}
  engine::EngineOptions Options() {
    engine::EngineOptions o;
    o.clock = &clock;
    return o;
  }
  // The turn-on stack is static and would otherwise carry screens of a destroyed engine into the
  // next test.
  void TearDown() override { TurnOnManager::StackClear(); }
  void Seconds(double s) {
    // The small margin keeps rounding in the sum from adding a tick: 0.6 s is 30 ticks. A time
    // that is no multiple of 0.02 is rounded up, so 0.45 s takes 23 ticks, or 0.46 s.
    for (double t = 0; t + 1e-9 < s; t += 0.02) engine.Tick(0.02);
  }
  // A popup under an active parent whose hide deactivates it, as scenes bind it.
  PopupAnimation* Popup(engine::GameObject*& object) {
    engine::GameObject* parent = engine.CreateGameObject("root");
    object = engine.CreateGameObject("popup", parent);
    object->SetActive(false);
    auto* animation = object->AddComponent<PopupAnimation>();
    animation->correct_aspect_ratio = 0.9f;
    // object is a reference to the caller's pointer; the listener outlives this call, so it
    // captures a copy of the pointer instead.
    engine::GameObject* o = object;
    animation->hide_event.AddListener([this, o] {
      ++hides;
      o->SetActive(false);
    });
    return animation;
  }
  ShowAnimation* Panel(const std::string& name, engine::GameObject* parent, float duration, float close_delay) {
    engine::GameObject* o = engine.CreateGameObject(name, parent);
    o->AddComponent<engine::RectTransform>();
    // Inactive until the positions and times below are set, so the slide cannot start with default
    // values.
    o->SetActive(false);
    auto* show = o->AddComponent<ShowAnimation>();
    show->start_local_pos = {-1000, 0};
    show->end_local_pos = {0, 0};
    show->duration = duration;
    show->closeDelay = close_delay;
    show->end_event.AddListener([this, o] {
      ends.push_back(o->name());
      o->SetActive(false);
    });
    return show;
  }

  // Declared before the engine because members are built in this order and destroyed in reverse:
  // the engine holds the clock's address for its whole life.
  engine::ManualClock clock;
  engine::Engine engine;
  int hides = 0;
  std::vector<std::string> ends;
};

TEST_F(AnimationTest, NarrowScreensCorrectTheOpenScale) {
  struct Case {
    int height;
    float scale;
  };
  // 1080 / 2160 is 0.5, which counts as narrow, so the popup opens to its correct_aspect_ratio of
  // 0.9 instead of 1.
  for (Case c : {Case{1920, 1.0f} /* 0.5625 is not narrow */, Case{2160, 0.9f}}) {
    engine.screen() = {1080, c.height};
    engine::GameObject* o = nullptr;
    Popup(o);
    o->SetActive(true);
    Seconds(0.6);
    EXPECT_FLOAT_EQ(o->transform().localScale().x, c.scale) << c.height;
  }
}

TEST_F(AnimationTest, AnOpenDuringACloseKeepsThePopupShown) {
  engine::GameObject* o = nullptr;
  PopupAnimation* animation = Popup(o);
  o->SetActive(true);
  Seconds(0.6);
  animation->close();
  Seconds(0.1);
  // The close is 0.1 s old here. Were its ending still pending, it would fire hide_event during
  // the next 0.6 s and deactivate the popup.
  animation->open();
  Seconds(0.6);
  EXPECT_EQ(hides, 0);
  EXPECT_TRUE(o->activeSelf());
  EXPECT_EQ(animation->show_state, PopupAnimation::ShowState::Open);
  EXPECT_FLOAT_EQ(o->transform().localScale().x, 1.0f);
}

TEST_F(AnimationTest, ALockedCloseDoesNothingUntilTheNextOpen) {
  engine::GameObject* o = nullptr;
  PopupAnimation* animation = Popup(o);
  o->SetActive(true);
  Seconds(0.6);
  animation->LockCloseAniProcess();
  animation->close();
  Seconds(0.6);
  EXPECT_EQ(animation->show_state, PopupAnimation::ShowState::Open);
  // open() lifts the lock, so the same close() that was ignored above works afterwards.
  animation->open();
  EXPECT_FALSE(animation->closeLocked());
  Seconds(0.6);
  animation->close();
  Seconds(0.6);
  EXPECT_GT(hides, 0);  // once at the end, once more as its disable meets the ended close
  EXPECT_FALSE(o->activeSelf());
}

TEST_F(AnimationTest, DisabledUnderAnInactiveParentHidesAtOnce) {
  engine::GameObject* o = nullptr;
  PopupAnimation* animation = Popup(o);
  o->SetActive(true);
  Seconds(0.6);
  // The popup's own active flag is still set; it is disabled only through its parent. No tick
  // follows, so the hide has to happen within this call.
  o->parent()->SetActive(false);
  EXPECT_EQ(hides, 1);
  EXPECT_EQ(animation->show_state, PopupAnimation::ShowState::Close);
}

TEST_F(AnimationTest, ClosingWithChildrenWaitsForTheSumOfTheirSlides) {
  ShowAnimation* panel = Panel("panel", nullptr, 0.5f, 0.0f);
  panel->ui_child = {Panel("a", panel->gameObject(), 0.5f, 0.0f), Panel("b", panel->gameObject(), 0.5f, 0.2f)};
  // The children are switched on under a panel that is still inactive, so their slides start
  // together with the panel's on the next line.
  for (ShowAnimation* child : panel->ui_child) child->gameObject()->SetActive(true);
  panel->gameObject()->SetActive(true);
  Seconds(1.0);
  panel->CloseChildNHide();
  EXPECT_EQ(panel->show_state, ShowAnimation::ShowState::Close_ing);
  // The wait is each child's duration plus its closeDelay, added up: 0.5 + 0.0 + 0.5 + 0.2 = 1.2
  // s. The panel is therefore still there after 1.1 s and gone after 1.3 s, although the longest
  // child alone needs only 0.7 s.
  Seconds(1.1);
  EXPECT_TRUE(panel->gameObject()->activeSelf());
  EXPECT_EQ(ends, (std::vector<std::string>{"a", "b"}));  // the children slid out meanwhile
  Seconds(0.2);
  EXPECT_EQ(ends.back(), "panel");
  EXPECT_FALSE(panel->gameObject()->activeSelf());
}

TEST_F(AnimationTest, ASlideCutShortIsSnappedToItsEnd) {
  ShowAnimation* panel = Panel("panel", nullptr, 0.5f, 0.0f);
  panel->gameObject()->SetActive(true);
  Seconds(0.1);
  // With the tween cancelled nothing moves the panel any more, so it stays partway until the check
  // made after the slide's time.
  engine::Tweens::cancel(*panel->gameObject());  // another tween of the object took over
  auto* rect = panel->GetComponent<engine::RectTransform>();
  ASSERT_GT(std::abs(rect->anchoredPosition().x), 1.0f);
  Seconds(0.45);  // 0.55 s: past the slide, before the check
  EXPECT_GT(std::abs(rect->anchoredPosition().x), 1.0f);
  // The check falls within these ticks and sets the end position itself, so x is compared with 0
  // exactly.
  Seconds(0.1);
  EXPECT_EQ(rect->anchoredPosition().x, 0.0f);
}

TEST_F(AnimationTest, TurnOnStackSkipsDestroyedScreens) {
  std::vector<engine::GameObject*> screens;
  for (const char* name : {"third", "second", "first"}) {
    engine::GameObject* s = engine.CreateGameObject(name);
    s->AddComponent<UIBase>()->PushTurnOn();
    screens.push_back(s);
  }
  EXPECT_EQ(TurnOnManager::count(), 3u);
  // Screens come off in reverse order of pushing, so the two destroyed here are the ones on top.
  // Show_UI has to discard both to reach "third", which leaves the stack empty.
  engine::GameObject::Destroy(screens[1]);
  engine::GameObject::Destroy(screens[2]);
  engine.Tick(0.02);
  TurnOnManager::Show_UI();
  EXPECT_TRUE(screens[0]->activeSelf());
  EXPECT_EQ(TurnOnManager::count(), 0u);
}

}  // namespace
