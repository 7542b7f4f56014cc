// The main job's match recorded, saved and played again: every frame's
// state equals the live one from the same process and from the saved file,
// viewed by either member and with the computer at another difficulty; the
// replay ends at the log's final frame; a file of another version or other
// reference data is refused in one line.

#include "app/headless/HeadlessReplay.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "actors/projectiles/ProjectileManager.h"
#include "app/headless/GameData.h"
#include "app/headless/HeadlessMatch.h"
#include "engine/log/Log.h"
#include "match/brain/MatchBrain.h"
#include "match/log/MatchLogRecorder.h"
#include "match/session/MatchManager.h"
#include "match/session/MatchStateDigest.h"
#include "net/MatchResultMember.h"
#include "net/tcp/TcpMapPacket.h"
#include "net/tcp/TcpMessageID.h"
#include "refdata/constants/GameConstMatch.h"
#include "replay/MatchLogFile.h"
#include "replay/MatchManager_Replay.h"
#include "support/ReplayStateHash.h"

namespace {

// The script names cards of the reference data, which it is checked against.
const MatchScript& Script() {
  static const MatchScript s = [] {
    std::string error;
    EXPECT_TRUE(LoadReferenceData(PROJECT_DATA_DIR, error)) << error;
    return LoadMatchScript(PROJECT_DATA_DIR "/scripts/opening.txt");
  }();
  return s;
}

struct LiveRun {
  uint64_t start_hash = 0;       // frame 0, set up and ready
  std::vector<uint64_t> hashes;  // index = frame - 1
  std::shared_ptr<MatchLog> log;
};

// A live match of `frames` frames with every frame's hash; the log's final
// frame is where the run stopped when the match did not end before.
LiveRun PlayLive(int32_t frames, int32_t difficulty, const MatchScript& script = Script()) {
  MatchLogRecorder* recorder = MatchLogRecorder::Install();
  HeadlessMatchOptions o;
  o.data_folder = PROJECT_DATA_DIR;
  o.seed = 5;
  o.max_frames = frames;
  o.bot_difficulty = difficulty;
  LiveRun run;
  {
    HeadlessMatch m(o, script);
    run.start_hash = testing_support::ReplayStateHash(m.match());
    m.Run([&run](const HeadlessMatch& h) { run.hashes.push_back(testing_support::ReplayStateHash(h.match())); });
    run.log = recorder->match_log_shared();
    if (run.log->elapsed_frame == 0) run.log->elapsed_frame = m.frame();
  }
  MatchLogRecorder::Uninstall();
  return run;
}

// The first frame whose replayed state differs from the live one, or -1.
int32_t FirstDifference(HeadlessReplay& r, const LiveRun& run) {
  const std::vector<uint64_t>& live = run.hashes;
  if (testing_support::ReplayStateHash(r.replay()) != run.start_hash) return 0;
  int32_t first = -1;
  r.Run([&](const HeadlessReplay& h) {
    size_t i = static_cast<size_t>(h.frame() - 1);
    if (first < 0 && (i >= live.size() || testing_support::ReplayStateHash(h.replay()) != live[i])) first = h.frame();
  });
  return first;
}

HeadlessReplayOptions ReplayOptions(int32_t viewer_user_id = 1001, int32_t viewer_member = 0) {
  HeadlessReplayOptions o;
  o.data_folder = PROJECT_DATA_DIR;
  o.viewer_user_id = viewer_user_id;
  o.viewer_member = viewer_member;
  return o;
}

class HeadlessReplayTest : public ::testing::Test {
 protected:
  void SetUp() override { path_ = std::filesystem::temp_directory_path() / ("replay_test_" + std::to_string(::getpid())); }
  void TearDown() override { std::filesystem::remove(path_); }
  std::filesystem::path path_;
  engine::LogCapture quiet_;
};

TEST_F(HeadlessReplayTest, EveryFrameEqualsTheLiveMatchFromMemoryAndFromTheFileAsEitherMember) {
  // The opening's hero push may bring the computer's hall down before the
  // frame limit: the replay must then end where the live match ended.
  LiveRun live = PlayLive(900, 1);
  const int32_t frames = static_cast<int32_t>(live.hashes.size());
  ASSERT_GE(frames, 300);
  ASSERT_EQ(live.log->elapsed_frame, frames);
  EXPECT_GT(live.log->members[0].event_list.size() + live.log->members[1].event_list.size(), 0u);
  std::string error;
  ASSERT_TRUE(MatchLogFile::Save(path_, *live.log, error)) << error;

  {
    HeadlessReplay r(ReplayOptions(), live.log);
    EXPECT_EQ(FirstDifference(r, live), -1);
    EXPECT_EQ(r.frame(), frames);
    EXPECT_TRUE(r.replay().replay_finished());
  }
  std::shared_ptr<MatchLog> read = MatchLogFile::Load(path_, error);
  ASSERT_NE(read, nullptr) << error;
  for (int32_t member : {0, 1}) {
    SCOPED_TRACE(member);
    HeadlessReplay r(ReplayOptions(member == 0 ? 1001 : 0, member), read);
    EXPECT_EQ(r.replay().player()->member_id(), member);
    EXPECT_EQ(FirstDifference(r, live), -1);
  }
}

// A 1v1 log keeps no surrender event, only its end: the replay state
// equals the live one at every frame, the last one too, as either member;
// who gave up comes from the end record, once the log holds one.
TEST_F(HeadlessReplayTest, ASurrenderedMatchReplaysEqualToItsFinalFrame) {
  MatchScript script = Script();
  std::erase_if(script.events, [](const MatchScriptEvent& e) { return e.frame >= 150; });
  script.events.push_back(ParseMatchScript("deck player 1008 100\ndeck computer 1009 100\n150 surrender\n").events[0]);
  LiveRun live = PlayLive(900, 1, script);
  ASSERT_EQ(live.log->elapsed_frame, static_cast<int32_t>(live.hashes.size()));
  ASSERT_LT(live.log->elapsed_frame, 160) << "the surrender did not end the match";
  for (int32_t member : {0, 1}) {
    SCOPED_TRACE(member);
    HeadlessReplay r(ReplayOptions(member == 0 ? 1001 : 0, member), live.log);
    EXPECT_EQ(FirstDifference(r, live), -1);
    EXPECT_EQ(r.replay().surrender_member_id(), -1);  // saved before the result came
  }
  const struct {
    const char* name;
    std::vector<MatchResultMember> results;
    int32_t end_reason;
    int32_t surrendered;
  } records[] = {
      {"the player lost by surrender", {{1001, 0}, {0, 1}}, GameConst::MatchEndReason::Surrender, 0},
      {"a draw names no loser", {{1001, -1}, {0, -1}}, GameConst::MatchEndReason::Surrender, -1},
      {"a fallen hall is no surrender", {{1001, 0}, {0, 1}}, GameConst::MatchEndReason::TownHallDestroyed, -1},
  };
  for (const auto& c : records) {
    SCOPED_TRACE(c.name);
    TcpMapPacket end(TcpMessageID::MatchEndFirstAck);
    end.put("result", 1);
    end.put("result_members", c.results);
    end.put("end_reason", c.end_reason);
    live.log->first_result = end;
    HeadlessReplay r(ReplayOptions(), live.log);
    EXPECT_EQ(FirstDifference(r, live), -1);
    EXPECT_EQ(r.replay().surrender_member_id(), c.surrendered);
  }
}

// A replay left while shots are in flight gives them back with its
// battlefield: the next match of the process must not meet them, freed with
// the replay's engine, in its projectile list.
TEST_F(HeadlessReplayTest, AReplayLeftWithShotsInFlightLeavesNoneToTheNextMatch) {
  LiveRun live = PlayLive(2400, 1);
  {
    HeadlessReplay r(ReplayOptions(), live.log);
    while (!r.finished() && ProjectileManager::instance().projectile_list().empty()) r.Step();
    ASSERT_FALSE(ProjectileManager::instance().projectile_list().empty()) << "no shot flew in the replay";
  }
  EXPECT_TRUE(ProjectileManager::instance().projectile_list().empty());
  HeadlessMatchOptions o;
  o.data_folder = PROJECT_DATA_DIR;
  o.seed = 6;
  o.max_frames = 30;
  HeadlessMatch next(o, Script());
  next.Run([](const HeadlessMatch&) {});
  EXPECT_EQ(next.frame(), 30);
}

TEST_F(HeadlessReplayTest, AComputerAtDifficultyTwoReplaysEqual) {
  LiveRun live = PlayLive(400, 2);
  HeadlessReplay r(ReplayOptions(), live.log);
  EXPECT_EQ(FirstDifference(r, live), -1);
}

TEST_F(HeadlessReplayTest, SavedFilesOfAnotherVersionOrReferenceDataAreRefusedInOneLine) {
  LiveRun live = PlayLive(30, 1);
  std::string error;
  EXPECT_EQ(MatchLogFile::Load(path_, error), nullptr);  // no file yet
  EXPECT_EQ(error.rfind("replay refused : cannot read", 0), 0u) << error;

  ASSERT_TRUE(MatchLogFile::Save(path_, *live.log, error));
  {
    std::fstream f(path_, std::ios::in | std::ios::out | std::ios::binary);
    f.put(5);  // the version, a positive fixnum
  }
  EXPECT_EQ(MatchLogFile::Load(path_, error), nullptr);
  EXPECT_EQ(error, "replay refused : match log version is invalid : log_version:5 code_version:4");

  // Cut short anywhere: every refusal says why, and a cut in the middle
  // says where the bytes ran out.
  ASSERT_TRUE(MatchLogFile::Save(path_, *live.log, error));
  std::string bytes;
  {
    std::ifstream in(path_, std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  for (size_t n = 0; n < bytes.size(); ++n) {
    std::ofstream(path_, std::ios::binary | std::ios::trunc).write(bytes.data(), static_cast<std::streamsize>(n));
    EXPECT_EQ(MatchLogFile::Load(path_, error), nullptr) << n;
    EXPECT_NE(error, "replay refused : ") << n;
    if (n == bytes.size() / 2) {
      EXPECT_EQ(error, "replay refused : the log ends early at byte " + std::to_string(n));
    }
  }

  live.log->ref_data_revision += 1;
  try {
    HeadlessReplay r(ReplayOptions(), live.log);
    FAIL() << "started";
  } catch (const HeadlessMatchError& e) {
    EXPECT_EQ(std::string(e.what()).rfind("replay refused : reference data revision", 0), 0u) << e.what();
    EXPECT_EQ(std::string(e.what()).find('\n'), std::string::npos);
  }
  EXPECT_EQ(MatchManager::instance(), nullptr);
}

}  // namespace
