// Drawing only reads: the main job's match drawn offscreen after every
// frame, with its camera and overlay in the scene, has the state hash of
// the headless run at every frame.

#include <gtest/gtest.h>

#include <vector>

#include "MainReplayDrawing.h"

namespace {

std::vector<uint64_t> Hashes(bool drawn) {
  HeadlessMatch match(draw_test::MainJobOptions(), draw_test::MainJobScript());
  std::unique_ptr<engine::Screenshot> shot;
  if (drawn) {
    EXPECT_TRUE(BattleView::Attach(match.engine(), *Field::instance()));
    std::string error;
    shot = engine::Screenshot::Create(match.engine(), draw_test::TestDrawOptions(), error);
    EXPECT_NE(shot, nullptr) << error;
  }
  std::vector<uint64_t> hashes{match.hash()};
  match.Run([&](const HeadlessMatch& m) {
    if (shot != nullptr) shot->Capture(m.engine());
    hashes.push_back(m.hash());
  });
  return hashes;
}

TEST(DrawnStateHashTest, DrawingOffscreenEveryFrameLeavesEveryFrameHashAsHeadless) {
  const std::vector<uint64_t> headless = Hashes(false);
  const std::vector<uint64_t> drawn = Hashes(true);
  ASSERT_GT(headless.size(), 100u);
  ASSERT_EQ(drawn.size(), headless.size());
  for (size_t frame = 0; frame < headless.size(); ++frame) {
    ASSERT_EQ(drawn[frame], headless[frame]) << "frame " << frame;
  }
}

}  // namespace
