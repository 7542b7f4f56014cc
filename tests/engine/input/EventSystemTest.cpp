// The pointer path: taps and the mouse reach handlers and buttons through
// Input, as a finger would.

#include "engine/input/EventSystem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../EngineTestSupport.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RaycastTarget.h"
#include "engine/ui/RectTransform.h"

namespace engine_test {
namespace {

// Writes each pointer call into the test's journal as "name:event", so one string comparison
// checks both who was called and in what order. The journal is borrowed and must outlive the
// component.
class Recorder : public engine::Component,
                 public engine::IPointerDownHandler,
                 public engine::IPointerUpHandler,
                 public engine::IPointerEnterHandler,
                 public engine::IPointerExitHandler,
                 public engine::IDragHandler,
                 public engine::IEndDragHandler {
 public:
  explicit Recorder(Journal* journal) : journal_(journal) {}
  void OnPointerDown(engine::PointerEventData&) override { Note("down"); }
  void OnPointerUp(engine::PointerEventData&) override { Note("up"); }
  void OnPointerEnter(engine::PointerEventData&) override { Note("enter"); }
  void OnPointerExit(engine::PointerEventData&) override { Note("exit"); }
  void OnDrag(engine::PointerEventData&) override { Note("drag"); }
  void OnEndDrag(engine::PointerEventData&) override { Note("enddrag"); }

 private:
  void Note(const char* what) { journal_->push_back(name() + ":" + what); }
  Journal* journal_;
};

// Drives the real input path: tests feed touches or mouse moves into Input, and nothing reaches a
// handler or a button until a Tick processes them. The event system has to exist before the first
// of those ticks, hence SetUp.
class EventSystemTest : public EngineTest {
 protected:
  void SetUp() override { events = &engine::EventSystem::Ensure(); }
  // The rect is centred on the given point, in the same coordinates as the pointer: size 100 at
  // 100 spans 50 to 150. The RaycastTarget is what lets the pointer hit it.
  engine::GameObject* Widget(const std::string& name, engine::GameObject* parent, Vector2f at, Vector2f size) {
    engine::GameObject* o = Make(name, parent);
    o->AddComponent<engine::RectTransform>()->SetSize(size);
    o->transform().SetPosition({at.x, at.y, 0});
    o->AddComponent<engine::RaycastTarget>();
    return o;
  }
  // The listener keeps the address of the counter, so the counter must live as long as taps can
  // reach the button.
  engine::Button* ButtonAt(const std::string& name, Vector2f at, int* clicks) {
    auto* b = Widget(name, nullptr, at, {100, 100})->AddComponent<engine::Button>();
    b->AddListener([clicks] { ++*clicks; });
    return b;
  }
  // Press and release get a frame each, as with a real finger. The touch is over when this
  // returns, so the next Tap can use id 1 again.
  void Tap(Vector2f at) {
    engine.input().BeginTouch(1, at);
    engine.Tick(0.02);
    engine.input().EndTouch(1);
    engine.Tick(0.02);
  }
  engine::EventSystem* events = nullptr;
};

TEST_F(EventSystemTest, ATapClicksTheButtonUnderItOnly) {
  int a = 0, b = 0;
  ButtonAt("a", {100, 100}, &a);
  ButtonAt("b", {400, 100}, &b);
  // Off centre but within a's span of 50 to 150, and far from b, which starts at 350.
  Tap({110, 90});
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 0);
  Tap({700, 700});
  EXPECT_EQ(a + b, 1);
}

// A listener may rebind its own button (a screen refreshing itself on a
// click) and still use what it holds; the new listeners wait for the next tap.
TEST_F(EventSystemTest, AListenerThatRebindsItsButtonKeepsRunning) {
  int clicks = 0;
  engine::Button* button = Widget("b", nullptr, {100, 100}, {100, 100})->AddComponent<engine::Button>();
  std::vector<std::string> seen;
  const std::string name(64, 'n');  // held on the heap by the listener
  // The lambda owns its copy of the name. If RemoveAllListeners destroyed the running lambda, the
  // last line of its body would read freed memory.
  button->AddListener([button, name, &seen, &clicks] {
    button->RemoveAllListeners();
    // Several additions make the list of listeners grow while one of them is still running.
    for (int i = 0; i < 4; ++i) button->AddListener([&clicks] { ++clicks; });
    seen.push_back(name);
  });
  Tap({100, 100});
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0], name);
  // The four new listeners must not run within the click that added them. The next tap runs each
  // once, which makes 4.
  EXPECT_EQ(clicks, 0);
  Tap({100, 100});
  EXPECT_EQ(clicks, 4);
}

TEST_F(EventSystemTest, AClickIsAReleaseOverTheObjectPressed) {
  int a = 0, b = 0;
  ButtonAt("a", {100, 100}, &a);
  ButtonAt("b", {400, 100}, &b);
  engine.input().SetMousePresent(true);
  engine.input().MoveMouse({100, 100});
  engine.input().PressMouseButton(0);
  engine.Tick(0.02);
  // The move and the release fall in one frame: the press was over a, the release is over b, and
  // neither may count a click.
  engine.input().MoveMouse({400, 100});
  engine.input().ReleaseMouseButton(0);
  engine.Tick(0.02);
  EXPECT_EQ(a + b, 0);
}

TEST_F(EventSystemTest, HandlersUpTheParentsGetEnterDownUpExitAndDrags) {
  // The panel spans 0 to 200 and the label 75 to 125, so the move to 130 leaves the label but
  // stays on the panel. That is why no exit comes in the middle of the drag.
  engine::GameObject* panel = Widget("panel", nullptr, {100, 100}, {200, 200});
  panel->AddComponent<Recorder>(&journal);
  Widget("label", panel, {100, 100}, {50, 50});  // hit first, handled by its parent
  engine.input().BeginTouch(1, {100, 100});
  engine.Tick(0.02);
  engine.input().MoveTouch(1, {130, 100});
  engine.Tick(0.02);
  engine.input().EndTouch(1);
  engine.Tick(0.02);
  // The label has no handler, so its parent gets the calls. There is one drag because the finger
  // moved in one frame only, and the exit comes last, once the lifted finger is over nothing.
  EXPECT_EQ(journal, (Journal{"panel:enter", "panel:down", "panel:drag", "panel:up", "panel:enddrag", "panel:exit"}));
}

TEST_F(EventSystemTest, GroupsStopRaycastsOrSwallowClicks) {
  int clicks = 0;
  engine::Button* button = ButtonAt("b", {100, 100}, &clicks);
  // The group sits on the button's own object, so switching interactable off affects this button
  // directly.
  auto* group = button->gameObject()->AddComponent<engine::CanvasGroup>();
  group->set_interactable(false);
  Tap({100, 100});
  EXPECT_EQ(clicks, 0);
  group->set_interactable(true);
  Tap({100, 100});
  EXPECT_EQ(clicks, 1);

  // A cover over the button takes the tap; with raycasts off it lets it through.
  engine::GameObject* cover = Widget("cover", nullptr, {100, 100}, {500, 500});
  // The cover was made later at the same spot and lies in front. It has no click handler, yet the
  // button below still gets nothing.
  Tap({100, 100});
  EXPECT_EQ(clicks, 1);
  cover->AddComponent<engine::CanvasGroup>()->set_blocksRaycasts(false);
  Tap({100, 100});
  EXPECT_EQ(clicks, 2);
}

TEST_F(EventSystemTest, AButtonShowsWhatThePointerDoes) {
  using engine::SelectionState;
  int clicks = 0;
  engine::Button* button = ButtonAt("b", {100, 100}, &clicks);
  engine::Input& input = engine.input();
  // Asks the button anew at each call, so every check sees the state after the latest Tick or
  // setter.
  auto state = [&] { return button->currentSelectionState(); };
  input.SetMousePresent(true);
  input.MoveMouse({400, 400});
  engine.Tick(0.02);
  EXPECT_EQ(state(), SelectionState::Normal);
  input.MoveMouse({100, 100});
  engine.Tick(0.02);
  EXPECT_EQ(state(), SelectionState::Highlighted);
  input.PressMouseButton(0);
  engine.Tick(0.02);
  EXPECT_EQ(state(), SelectionState::Pressed);
  // Pressed stays while the pointer is dragged off; lifting there ends it.
  input.MoveMouse({400, 400});
  engine.Tick(0.02);
  EXPECT_EQ(state(), SelectionState::Pressed);
  input.ReleaseMouseButton(0);
  engine.Tick(0.02);
  EXPECT_EQ(state(), SelectionState::Normal);
  // The press began on the button but was lifted outside it, so the whole mouse sequence made no
  // click.
  EXPECT_EQ(clicks, 0);

  // A finger is over the button only while it is down.
  input.SetMousePresent(false);
  input.BeginTouch(1, {100, 100});
  engine.Tick(0.02);
  EXPECT_EQ(state(), SelectionState::Pressed);
  input.EndTouch(1);
  engine.Tick(0.02);
  // Normal, not Highlighted as under a resting mouse: a lifted finger leaves no pointer over the
  // button.
  EXPECT_EQ(state(), SelectionState::Normal);

  button->set_interactable(false);
  input.BeginTouch(1, {100, 100});
  engine.Tick(0.02);
  EXPECT_EQ(state(), SelectionState::Disabled);
  button->set_interactable(true);
  // The finger is still down and no Tick has run. The button changes state as soon as it is
  // enabled, and shows Highlighted because the pointer is over it while the press made during the
  // disabled time was not kept.
  EXPECT_EQ(state(), SelectionState::Highlighted) << "a disabled button takes no press";
}

}  // namespace
}  // namespace engine_test
