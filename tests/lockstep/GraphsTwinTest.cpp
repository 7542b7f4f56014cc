// The computer playing the sample behaviour graphs: equal seeds give equal
// matches, and the match's log replays to the same state at every frame, on
// a new engine and on a kept one.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "LockstepFixture.h"
#include "app/headless/HeadlessReplay.h"
#include "app/headless/KeptEngine.h"
#include "app/headless/ReplayStateHash.h"
#include "match/brain/MatchBrain.h"
#include "match/log/MatchLog.h"
#include "match/log/MatchLogRecorder.h"
#include "replay/MatchLogFile.h"
#include "replay/MatchManager_Replay.h"

namespace lockstep_test {
namespace {

HeadlessMatchOptions GraphOptions(uint32_t seed, int32_t max_frames) {
  HeadlessMatchOptions o = Options(seed, max_frames);
  o.ai_graphs = true;
  return o;
}

// What a replay must reproduce of each frame (no lockstep transport).
std::vector<uint64_t> ReplayHashes(HeadlessReplay& r) {
  std::vector<uint64_t> hashes;
  r.Run([&hashes](const HeadlessReplay& h) { hashes.push_back(ReplayStateHash(h.replay())); });
  return hashes;
}

TEST(GraphsTwinTest, EqualSeedsGiveEqualMatchesAndOtherSeedsOtherOnes) {
  const RecordedRun a = PlayRecorded(GraphOptions(5, 1800), true);
  const RecordedRun b = PlayRecorded(GraphOptions(5, 1800), true);
  ASSERT_GE(a.hashes.size(), 600u);
  EXPECT_EQ(Disagreement(a, b), "");
  const RecordedRun other = PlayRecorded(GraphOptions(6, 1800), false);
  EXPECT_NE(a.hashes.back(), other.hashes.back());
  // The graphs drive another match than the build order does.
  const RecordedRun build_order = PlayRecorded(Options(5, 1800), false);
  EXPECT_NE(a.hashes.back(), build_order.hashes.back());
}

// The saved log of a graph match played with that seed.
std::string SavedLog(uint32_t seed) {
  engine::LogCapture quiet;
  MatchLogRecorder* recorder = MatchLogRecorder::Install();
  {
    HeadlessMatch match(GraphOptions(seed, 1200), SampleScript());
    match.Run([](const HeadlessMatch&) {});
  }
  std::shared_ptr<MatchLog> log = recorder->match_log_shared();
  std::filesystem::path path =
      std::filesystem::temp_directory_path() / ("graph-log-" + std::to_string(::getpid()) + ".log");
  std::string error;
  EXPECT_TRUE(log != nullptr && MatchLogFile::Save(path, *log, error)) << error;
  MatchLogRecorder::Uninstall();
  std::ifstream in(path, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::filesystem::remove(path);
  return bytes;
}

TEST(GraphsTwinTest, EqualSeedsGiveEqualLogs) {
  const std::string a = SavedLog(8);
  ASSERT_FALSE(a.empty());
  EXPECT_EQ(a, SavedLog(8));
}

TEST(GraphsTwinTest, TheLogOfAGraphMatchReplaysEqualOnANewAndOnAKeptEngine) {
  engine::LogCapture quiet;
  KeptEngine kept(PROJECT_DATA_DIR);
  std::shared_ptr<MatchLog> log;
  std::vector<uint64_t> live;
  {
    MatchLogRecorder* recorder = MatchLogRecorder::Install();
    HeadlessMatch match(kept, GraphOptions(3, 1800), SampleScript());
    match.Run([&live](const HeadlessMatch& m) { live.push_back(ReplayStateHash(m.match())); });
    log = recorder->match_log_shared();
    if (log->elapsed_frame == 0) log->elapsed_frame = match.frame();
  }
  ASSERT_NE(log, nullptr);
  MatchLogRecorder::Uninstall();
  HeadlessReplayOptions o;
  o.data_folder = PROJECT_DATA_DIR;
  ASSERT_GE(live.size(), 600u);
  {
    HeadlessReplay fresh(o, log);
    EXPECT_EQ(FirstDifference(live, ReplayHashes(fresh)), std::nullopt);
  }
  HeadlessReplay warm(kept, o, log);
  EXPECT_EQ(FirstDifference(live, ReplayHashes(warm)), std::nullopt);
}

}  // namespace
}  // namespace lockstep_test
