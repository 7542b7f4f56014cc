// The computer opponent's developer overlay drawn over a match: first its
// numbers panel (the build order, the hero, the field and the tactics),
// then, toggled, its logs.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "draw/MainReplayDrawing.h"
#include "ai/brain/MatchBrain_AI.h"
#include "engine/log/Log.h"
#include "ui/screens/debug/AIDebugAttach.h"
#include "ui/screens/debug/UIAIDebug.h"

namespace {

// Runs a real match for at most 300 frames with the overlay attached from the start, then saves a
// picture of each panel. It needs the battle view first, and a computer side whose brain is a
// MatchBrain_AI, as the cast gives null for another kind.
TEST(AIDebugDrawingTest, BothPanelsOverAMatch) {
  engine::LogCapture quiet;
  HeadlessMatchOptions options = draw_test::MainJobOptions();
  options.max_frames = 300;
  HeadlessMatch match(options, draw_test::MainJobScript());
  ASSERT_TRUE(BattleView::Attach(match.engine(), *Field::instance()));
  UIAIDebug* debug = AIDebugAttach::Attach(match.engine(), dynamic_cast<MatchBrain_AI*>(&match.computer()));
  ASSERT_NE(debug, nullptr);
  debug->OnBtnChangeShow();
  // Remembers which panel is up after the first toggle, so that the pictures get the right names
  // whichever it is.
  const bool numbers_first = debug->_show_pre;
  match.Run([](const HeadlessMatch&) {});
  std::string error;
  auto shot = engine::Screenshot::Create(match.engine(), draw_test::TestDrawOptions(0.5f), error);
  ASSERT_NE(shot, nullptr) << error;
  std::filesystem::create_directories(TEST_SCREENS_DIR);
  const auto save = [&](const char* name) {
    // The match no longer runs at this point, so the panel is redrawn by hand before the capture;
    // otherwise the second picture could miss the toggle.
    debug->Redraw();
    shot->Capture(match.engine());
    EXPECT_TRUE(shot->Save(std::string(TEST_SCREENS_DIR) + "/" + name + ".png", error)) << error;
  };
  save(numbers_first ? "ai_debug_numbers_over_a_match" : "ai_debug_logs_over_a_match");
  debug->OnBtnChangeShow();
  EXPECT_NE(debug->_show_pre, numbers_first) << "the toggle changes the panel";
  save(numbers_first ? "ai_debug_logs_over_a_match" : "ai_debug_numbers_over_a_match");
  // Detaches while the match and its engine still exist; both end with this scope.
  AIDebugAttach::Detach();
}

}  // namespace
