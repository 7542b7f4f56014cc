// Touches and mouse: events reported between frames become the next frame's
// phases and button states in the engine's input step.

#include "engine/input/Input.h"

#include <gtest/gtest.h>

#include <vector>

#include "../EngineTestSupport.h"
#include "engine/log/Log.h"

namespace engine_test {
namespace {

using engine::TouchPhase;

// Events go straight into input(), but a test sees them only after Frame() has run the engine's
// input step, so every check reads the state the last step left.
class InputTest : public EngineTest {
 protected:
  engine::Input& input() { return engine.input(); }
  // Lists the phases in the order of touches(), so one comparison checks the number of touches,
  // their order and their phases together.
  std::vector<TouchPhase> Phases() {
    std::vector<TouchPhase> phases;
    for (const engine::Touch& t : input().touches()) phases.push_back(t.phase);
    return phases;
  }
  void Frame() { engine.Tick(0.02); }
};

TEST_F(InputTest, AFingerGoesThroughBeganStationaryMovedEndedAndIsThenGone) {
  input().BeginTouch(7, {10, 20});
  EXPECT_EQ(input().touchCount(), 0) << "nothing changes before the input step";
  Frame();
  ASSERT_EQ(input().touchCount(), 1);
  EXPECT_EQ(input().GetTouch(0).fingerId, 7);
  EXPECT_EQ(input().GetTouch(0).phase, TouchPhase::Began);
  EXPECT_EQ(input().GetTouch(0).position, (Vector2f{10, 20}));

  Frame();
  EXPECT_EQ(Phases(), (std::vector{TouchPhase::Stationary}));

  // Two moves between frames merge into one. The delta runs from the position of the last frame,
  // (10, 20), to the final one, (15, 24), which gives (5, 4); measured from the point in between
  // it would be (3, 4).
  input().MoveTouch(7, {12, 20});
  input().MoveTouch(7, {15, 24});
  Frame();
  EXPECT_EQ(Phases(), (std::vector{TouchPhase::Moved}));
  EXPECT_EQ(input().GetTouch(0).position, (Vector2f{15, 24}));
  EXPECT_EQ(input().GetTouch(0).deltaPosition, (Vector2f{5, 4}));

  input().MoveTouch(7, {15, 24});
  Frame();
  EXPECT_EQ(Phases(), (std::vector{TouchPhase::Stationary})) << "a move to where it is is no move";

  input().EndTouch(7);
  Frame();
  EXPECT_EQ(Phases(), (std::vector{TouchPhase::Ended}));
  // An ended touch stays readable for one frame, and the next step removes it without a further
  // event.
  Frame();
  EXPECT_EQ(input().touchCount(), 0);
}

TEST_F(InputTest, ATapShorterThanAFrameStillBeginsAndEndsAndTouchesKeepTheOrderTheyWentDownIn) {
  // All five events wait for the same step, yet no phase is skipped. Finger 1 begins in the first
  // frame, ends in the second and begins again in the third; finger 2 begins in the first and is
  // cancelled in the second.
  input().BeginTouch(1, {1, 1});
  input().EndTouch(1);
  input().BeginTouch(1, {2, 2});  // the same finger again, two frames later
  input().BeginTouch(2, {5, 5});
  input().CancelTouch(2);
  Frame();
  ASSERT_EQ(input().touchCount(), 2);
  EXPECT_EQ(input().GetTouch(0).fingerId, 1);
  EXPECT_EQ(Phases(), (std::vector{TouchPhase::Began, TouchPhase::Began}));
  Frame();
  EXPECT_EQ(Phases(), (std::vector{TouchPhase::Ended, TouchPhase::Canceled}));
  Frame();
  ASSERT_EQ(input().touchCount(), 1);
  EXPECT_EQ(input().GetTouch(0).phase, TouchPhase::Began);
  EXPECT_EQ(input().GetTouch(0).position, (Vector2f{2, 2}));
}

TEST_F(InputTest, EventsOfFingersThatAreNotDownAreLoggedAndDropped) {
  engine::LogCapture log;
  // Three events are refused with a warning each: a move and an end for fingers that never went
  // down, and a second begin for finger 5, which keeps its old position and simply counts as
  // stationary.
  input().MoveTouch(3, {1, 1});
  input().EndTouch(4);
  input().BeginTouch(5, {0, 0});
  Frame();
  input().BeginTouch(5, {9, 9});
  Frame();
  EXPECT_EQ(log.texts(engine::LogLevel::kWarning).size(), 3u);
  ASSERT_EQ(input().touchCount(), 1);
  EXPECT_EQ(input().GetTouch(0).position, (Vector2f{0, 0}));
  EXPECT_EQ(input().GetTouch(0).phase, TouchPhase::Stationary);
}

TEST_F(InputTest, MouseButtonsReportDownHeldAndUpPerFrame) {
  EXPECT_FALSE(input().mousePresent());
  input().SetMousePresent(true);
  input().MoveMouse({40, 50});
  input().PressMouseButton(0);
  Frame();
  EXPECT_EQ(input().mousePosition(), (Vector2f{40, 50}));
  EXPECT_TRUE(input().GetMouseButtonDown(0));
  EXPECT_TRUE(input().GetMouseButton(0));
  EXPECT_FALSE(input().GetMouseButtonUp(0));
  EXPECT_FALSE(input().GetMouseButton(1));

  Frame();
  EXPECT_FALSE(input().GetMouseButtonDown(0));
  EXPECT_TRUE(input().GetMouseButton(0));

  // Unlike a short touch, a short click is not spread over two frames: button 1 reports down and
  // up together and is not held.
  input().ReleaseMouseButton(0);
  input().PressMouseButton(1);
  input().ReleaseMouseButton(1);
  Frame();
  EXPECT_TRUE(input().GetMouseButtonUp(0));
  EXPECT_FALSE(input().GetMouseButton(0));
  EXPECT_TRUE(input().GetMouseButtonDown(1)) << "a click within one frame is both down and up";
  EXPECT_TRUE(input().GetMouseButtonUp(1));
  EXPECT_FALSE(input().GetMouseButton(1));

  engine::LogCapture log;
  // Pressing button 3 and asking for buttons 3 and -1 give one warning in all, and both questions
  // are answered with false.
  input().PressMouseButton(3);
  Frame();
  EXPECT_FALSE(input().GetMouseButtonDown(3));
  EXPECT_FALSE(input().GetMouseButton(-1));
  EXPECT_EQ(log.texts(engine::LogLevel::kWarning).size(), 1u);
}

TEST_F(InputTest, KeysReportDownHeldAndUpPerFrameAndTypedTextLastsOneFrame) {
  using engine::KeyCode;
  input().PressKey(KeyCode::Escape);
  // Text typed in several calls before a step is joined in call order, with its bytes unchanged.
  // The next frame starts empty without anyone clearing it.
  input().TypeText("h\xC3\xA9");
  input().TypeText("!");
  Frame();
  EXPECT_TRUE(input().GetKeyDown(KeyCode::Escape));
  EXPECT_TRUE(input().GetKey(KeyCode::Escape));
  EXPECT_FALSE(input().GetKeyUp(KeyCode::Escape));
  EXPECT_FALSE(input().GetKey(KeyCode::Return));
  EXPECT_EQ(input().inputString(), "h\xC3\xA9!");

  input().ReleaseKey(KeyCode::Escape);
  // KeyOfChar('Q') must give the same key as KeyCode::Q, or the release would not match this
  // press.
  input().PressKey(engine::KeyOfChar('Q'));
  input().ReleaseKey(KeyCode::Q);
  Frame();
  EXPECT_TRUE(input().GetKeyUp(KeyCode::Escape));
  EXPECT_FALSE(input().GetKey(KeyCode::Escape));
  EXPECT_TRUE(input().GetKeyDown(KeyCode::Q)) << "a key struck within one frame is both down and up";
  EXPECT_TRUE(input().GetKeyUp(KeyCode::Q));
  EXPECT_EQ(input().inputString(), "");

  engine::LogCapture log;
  // None and Count are values of the enum but not keys that can be pressed, so each press is
  // dropped with a warning.
  input().PressKey(KeyCode::None);
  input().PressKey(KeyCode::Count);
  Frame();
  EXPECT_FALSE(input().GetKey(KeyCode::Count));
  EXPECT_EQ(log.texts(engine::LogLevel::kWarning).size(), 2u);
}

TEST_F(InputTest, ComponentsSeeTheFramesTouchesInTheirUpdate) {
  struct Reader : engine::Component {
    // Starts at -1 so that an Update that never ran cannot pass for a frame without touches.
    int seen = -1;
    void Update() override { seen = engine().input().touchCount(); }
  };
  auto* reader = Make("reader")->AddComponent<Reader>();
  input().BeginTouch(1, {0, 0});
  // The input step has to come before the component updates of the same tick; in the other order
  // the reader would see 0.
  Frame();
  EXPECT_EQ(reader->seen, 1);
}

}  // namespace
}  // namespace engine_test
