// The computer opponent's developer overlay reads the brain after each
// step, both panels, and takes the AI's log lines: the match it watches
// computes the same state as one without it, every frame.

#include <gtest/gtest.h>

#include "LockstepFixture.h"
#include "ai/brain/MatchBrain_AI.h"
#include "ui/screens/debug/AIDebugAttach.h"
#include "ui/screens/debug/UIAIDebug.h"

namespace lockstep_test {
namespace {

TEST(AIDebugTwinTest, AMatchWithTheOverlayHashesAsOneWithout) {
  RecordedRun plain = PlayRecorded(Options(9, 700), true);
  ASSERT_GT(plain.hashes.size(), 300u);
  UIAIDebug* debug = nullptr;
  int drawn = 0;
  RecordedRun watched = PlayRecorded(Options(9, 700), true, [&](HeadlessMatch& m) {
    if (debug == nullptr) {
      debug = AIDebugAttach::Attach(m.engine(), dynamic_cast<MatchBrain_AI*>(&m.computer()));
      ASSERT_NE(debug->_ai_brain, nullptr);
    }
    // Both panels, every frame.
    debug->OnBtnChangeShow();
    debug->Redraw();
    ++drawn;
  });
  AIDebugAttach::Detach();
  EXPECT_GT(drawn, 300);
  EXPECT_EQ(Disagreement(plain, watched), "");
}

}  // namespace
}  // namespace lockstep_test
