// The local views read the match and never write it: the sample match and
// its replay compute the same bits at every frame with and without the fog
// and territory views, and the views' mask follows the local fog.

#include <gtest/gtest.h>

#include <memory>

#include "LockstepFixture.h"
#include "app/headless/HeadlessReplay.h"
#include "app/headless/KeptEngine.h"
#include "app/headless/ReplayStateHash.h"
#include "match/fog/MatchFog.h"
#include "match/log/MatchLog.h"
#include "match/log/MatchLogRecorder.h"
#include "match/session/MatchManager.h"
#include "replay/MatchManager_Replay.h"
#include "ui/battle/fog/FogRenderer.h"
#include "ui/battle/fog/FogSystem.h"
#include "ui/battle/territory/FieldDomination.h"
#include "ui/battle/views/BattleViews.h"

namespace lockstep_test {
namespace {

HeadlessMatchOptions WithViews(bool views, uint32_t seed = 5, int32_t frames = 600) {
  HeadlessMatchOptions o = Options(seed, frames);
  o.views = views;
  return o;
}

TEST(ViewsTwinTest, TheSampleMatchIsTheSameWithAndWithoutViews) {
  const RecordedRun with = PlayRecorded(WithViews(true), true);
  const RecordedRun without = PlayRecorded(WithViews(false), true);
  ASSERT_GE(with.hashes.size(), 300u);
  EXPECT_EQ(Disagreement(with, without), "");
}

// After each completed build the uploaded mask shows the local player's fog:
// a match cell whose 3 x 3 neighbourhood holds one value v has alpha
// 255 - 17 v at its view cell.
TEST(ViewsTwinTest, TheMaskFollowsTheLocalFogAfterEachBuild) {
  engine::LogCapture quiet;
  HeadlessMatch m(WithViews(true, 5, 120), SampleScript());
  ASSERT_NE(m.views(), nullptr);
  BattleViews& views = dynamic_cast<BattleViews&>(*m.views());
  const MatchFog& fog = m.match().match_fog();
  int checked_builds = 0;
  int32_t last = m.frame();
  while (!m.finished()) {
    m.Step();
    views.WaitIdle();
    if (m.frame() == last) continue;
    last = m.frame();
    if (m.frame() % 3 != 0) continue;
    const engine::Texture2D* texture = views.fog().fog_texture();
    ASSERT_NE(texture, nullptr);
    const std::vector<uint8_t>& cells = fog.player_data.fog_data;
    const int cx = fog.grid_count_x, cy = fog.grid_count_y;
    int uniform = 0;
    for (int i = 1; i + 1 < cx; ++i) {
      for (int j = 1; j + 1 < cy; ++j) {
        const uint8_t v = cells[static_cast<size_t>(i + cx * j)];
        bool same = true;
        for (int dx = -1; dx <= 1; ++dx) {
          for (int dy = -1; dy <= 1; ++dy) same = same && cells[static_cast<size_t>(i + dx + cx * (j + dy))] == v;
        }
        if (!same) continue;
        ++uniform;
        ASSERT_EQ(texture->GetUploaded(views.fog().offset_x() + i, views.fog().offset_y() + j).a, 255 - 17 * v)
            << "frame " << m.frame() << " cell " << i << "," << j;
      }
    }
    EXPECT_GT(uniform, 0);
    EXPECT_FALSE(views.fog_renderer().Rebuild().vertices().empty());
    ++checked_builds;
  }
  EXPECT_EQ(checked_builds, 40);
  EXPECT_EQ(views.fog().fog_texture()->apply_count(), checked_builds + 1);  // and the match start's
}

// A live match's log replayed with views on an engine whose pools another
// match churned, and without views on a new one: both equal the live match
// at every frame.
TEST(ViewsTwinTest, TheReplayIsTheSameWithAndWithoutViews) {
  engine::LogCapture quiet;
  std::vector<uint64_t> live;
  std::shared_ptr<MatchLog> log;
  {
    MatchLogRecorder* recorder = MatchLogRecorder::Install();
    HeadlessMatch m(WithViews(true, 7, 450), SampleScript());
    m.Run([&live](const HeadlessMatch& h) { live.push_back(ReplayStateHash(h.match())); });
    log = recorder->match_log_shared();
    if (log->elapsed_frame == 0) log->elapsed_frame = m.frame();
  }
  MatchLogRecorder::Uninstall();
  KeptEngine kept(PROJECT_DATA_DIR);
  PlayRecordedOn(kept, Options(12, 300), false);
  for (bool views : {true, false}) {
    HeadlessReplayOptions o;
    o.data_folder = PROJECT_DATA_DIR;
    o.views = views;
    std::unique_ptr<HeadlessReplay> r =
        views ? std::make_unique<HeadlessReplay>(kept, o, log) : std::make_unique<HeadlessReplay>(o, log);
    int32_t first_difference = -1;
    r->Run([&](const HeadlessReplay& h) {
      const size_t i = static_cast<size_t>(h.frame() - 1);
      if (first_difference < 0 && (i >= live.size() || ReplayStateHash(h.replay()) != live[i])) {
        first_difference = h.frame();
      }
    });
    EXPECT_EQ(first_difference, -1) << (views ? "with views" : "without views");
    EXPECT_EQ(r->frame(), static_cast<int32_t>(live.size()));
  }
}

}  // namespace
}  // namespace lockstep_test
