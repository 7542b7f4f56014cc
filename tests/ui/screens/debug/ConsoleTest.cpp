// The development consoles: the log panel keeps the last 101 lines in the
// colours of their kinds, takes lines from any thread on the next frame and
// slides in and out; the command line opens at the fifth press of its
// opener and toggles the battle camera's zoom hold with "/zoom" alone.

#include <gtest/gtest.h>

#include <string>
#include <thread>

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/InputField.h"
#include "support/ScreenDriver.h"
#include "ui/battle/UIZoom.h"
#include "ui/framework/PopupTestFixture.h"
#include "ui/framework/widgets/WidgetSamples.h"
#include "ui/screens/debug/console/ConsoleSamples.h"
#include "ui/screens/debug/console/UIConsole.h"
#include "ui/screens/debug/console/UIInputConsole.h"

namespace {

// Builds a console under the popup root for each test. The base SetUp goes first because it
// provides that root.
class ConsoleTest : public uitest::PopupTest {
 protected:
  void SetUp() override {
    uitest::PopupTest::SetUp();
    console = ConsoleSamples::BuildConsole(*ui_root);
  }
  UIConsole* console = nullptr;
};

TEST_F(ConsoleTest, TheLastHundredAndOneLinesShowInTheColoursOfTheirKinds) {
  screen_test::ScreenDriver ui(engine);
  EXPECT_FALSE(console->visible_console);
  EXPECT_EQ(console->text_toogle_console->text(), "Show");
  EXPECT_FALSE(console->item_source->gameObject()->activeSelf());
  // The closed panel sits exactly its own height above its open position, so sliding in moves it
  // down by that height.
  EXPECT_EQ(console->panel->transform().localPosition().y, console->pos_show.y + console->panel->GetComponent<engine::RectTransform>()->size().y);

  for (int i = 0; i < 150; ++i) console->LogCallback("line " + std::to_string(i), "", UIConsole::LogType::Log);
  // Logged lines wait until the next frame, so a step is needed before the list is read.
  ui.Step();
  // Stops the test on a wrong count, since the entries are read by position below.
  ASSERT_EQ(console->item_list.size(), 101u);
  EXPECT_EQ(console->item_list.front()->text(), "<color=#FFFFFF>[Log]:line 49</color>");
  EXPECT_EQ(console->item_list.back()->text(), "<color=#FFFFFF>[Log]:line 149</color>");

  // Three more lines push out 49, 50 and 51 and take the places 98 to 100. The second argument,
  // "at x", is not part of the shown text.
  console->LogCallback("careful", "at x", UIConsole::LogType::Warning);
  console->LogCallback("thrown", "at y", UIConsole::LogType::Exception);
  console->LogCallback("failed", "", UIConsole::LogType::Assert);
  ui.Step();
  ASSERT_EQ(console->item_list.size(), 101u);
  EXPECT_EQ(console->item_list[98]->text(), "<color=#FFFF00>[Warning]:careful</color>");
  EXPECT_EQ(console->item_list[99]->text(), "<color=#FF0000>[Exception]:thrown</color>");
  EXPECT_EQ(console->item_list[100]->text(), "<color=#FF0000>[Assert]:failed</color>");

  ui.Tap("UIConsole/ToggleConsole");
  EXPECT_TRUE(console->visible_console);
  EXPECT_EQ(console->text_toogle_console->text(), "Hide");
  // Read straight after the tap, so the slide must have ended within the frames that the tap runs.
  EXPECT_EQ(console->panel->transform().localPosition().y, console->pos_show.y);
  ui.Screenshot("console_log_kinds");
  ui.Tap("UIConsole/ToggleConsole");
  EXPECT_FALSE(console->visible_console);
}

// Logs through the engine and not through LogCallback, which also checks that the console listens
// to the engine's log.
TEST_F(ConsoleTest, TheEnginesLogAndAWorkerThreadsLinesArriveOnTheNextFrame) {
  screen_test::ScreenDriver ui(engine);
  engine::LogCapture capture;  // the handler still gets every line
  engine::LogWarning("from the main thread");
  std::thread worker([] {
    for (int i = 0; i < 50; ++i) engine::LogError("worker {0}", i);
  });
  // Waits for the worker before reading the console, so its 50 lines are all in and no other
  // thread is writing during the checks.
  worker.join();
  EXPECT_TRUE(console->item_list.empty()) << "nothing is drawn where the line is logged";
  // One warning and 50 errors wait in the reserve; the step below moves them into the visible list
  // in the order they were logged.
  EXPECT_EQ(console->reserved().size(), 51u);
  ui.Step();
  ASSERT_EQ(console->item_list.size(), 51u);
  EXPECT_EQ(console->item_list.front()->text(), "<color=#FFFF00>[Warning]:from the main thread</color>");
  EXPECT_EQ(console->item_list.back()->text(), "<color=#FF0000>[Error]:worker 49</color>");
  EXPECT_TRUE(capture.Contains(engine::LogLevel::kError, "worker 49"));
}

// The same arrangement for the command line, which starts closed with its opener waiting for
// presses.
class InputConsoleTest : public uitest::PopupTest {
 protected:
  void SetUp() override {
    uitest::PopupTest::SetUp();
    input = ConsoleSamples::BuildInputConsole(*ui_root);
  }
  UIInputConsole* input = nullptr;
};

TEST_F(InputConsoleTest, TheFifthPressOpensAndClosingNeedsFiveMore) {
  screen_test::ScreenDriver ui(engine);
  ui.Step();
  // Four presses must change nothing visible; the fifth, below, opens the panel and hides the show
  // button.
  for (int i = 0; i < 4; ++i) ui.Tap("UIInputConsole/Opener");
  EXPECT_FALSE(input->tr_pivot->activeSelf());
  ui.Tap("UIInputConsole/Opener");
  EXPECT_TRUE(input->tr_pivot->activeSelf());
  EXPECT_FALSE(input->btn_show->gameObject()->activeSelf());
  ui.Tap("UIInputConsole/Pivot/Close");
  EXPECT_FALSE(input->tr_pivot->activeSelf());
  // Closing starts the count again. Had the old count been kept, one of these four presses could
  // already open the panel.
  for (int i = 0; i < 4; ++i) ui.Tap("UIInputConsole/Opener");
  EXPECT_FALSE(input->tr_pivot->activeSelf());
  ui.Tap("UIInputConsole/Opener");
  EXPECT_TRUE(input->tr_pivot->activeSelf());
}

TEST_F(InputConsoleTest, ZoomTogglesTheHoldAndOtherTextsStayWithoutEffect) {
  auto* zoom = WidgetSamples::Rect("Zoom", ui_root, {0, 0}, {1080, 1920})->AddComponent<UIZoom>();
  // The console is never handed this object, so registering it as the singleton is what lets the
  // command reach it.
  zoom->InitSingleton();
  screen_test::ScreenDriver ui(engine);
  ui.Step();
  // Opens the panel directly, without the five presses that the test above covers.
  input->Show();
  ASSERT_FALSE(zoom->hold_zoom());
  ui.Type("UIInputConsole/Pivot/Command", "/zoom");
  // Return submits the typed text; typing alone has no effect on the hold.
  ui.Key(engine::KeyCode::Return);
  EXPECT_TRUE(zoom->hold_zoom());
  EXPECT_EQ(input->input_command->text(), "") << "the field empties";
  ui.Type("UIInputConsole/Pivot/Command", "/zoom");
  ui.Key(engine::KeyCode::Return);
  EXPECT_FALSE(zoom->hold_zoom());
  // A known command leaves two entries, its own text and the answer, so two commands make four,
  // with the answers at 1 and 3.
  ASSERT_EQ(input->_list_command_line.size(), 4u);
  EXPECT_EQ(input->_list_command_line[1], "<color=#E59922>Hold Zoom On.</color>");
  EXPECT_EQ(input->_list_command_line[3], "<color=#E59922>Hold Zoom Off.</color>");
  EXPECT_EQ(input->txt_command_line->text(),
            "/zoom\n<color=#E59922>Hold Zoom On.</color>\n/zoom\n<color=#E59922>Hold Zoom Off.</color>");

  // The match is exact: another case, a space on either side or a missing slash is no command.
  // These texts are still recorded, one entry each without an answer, so 4 + 4 = 8.
  for (const char* other : {"/Zoom", " /zoom", "/zoom ", "zoom"}) input->AddCommandLine(other);
  EXPECT_FALSE(zoom->hold_zoom());
  EXPECT_EQ(input->_list_command_line.size(), 8u);
  ui.Screenshot("input_console_zoom");
  // The history keeps its last 21 entries.
  for (int i = 0; i < 30; ++i) input->AddCommandLine("x" + std::to_string(i));
  // 8 + 30 = 38 entries were added, and the oldest 17 are gone: the eight from before and x0 to
  // x8.
  EXPECT_EQ(input->_list_command_line.size(), 21u);
  EXPECT_EQ(input->_list_command_line.back(), "x29");
}

}  // namespace
