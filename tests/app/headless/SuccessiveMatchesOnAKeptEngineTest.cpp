// One engine carrying successive matches and replays: each gives it back
// with every clone in its pool, nothing of its own left in the scene and
// the clocks at zero; a second match of the same kind makes no new objects;
// and the engine refuses what it cannot serve, staying usable.

#include "app/headless/KeptEngine.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/headless/HeadlessMatch.h"
#include "app/headless/HeadlessReplay.h"
#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/GameObjectCache.h"
#include "engine/log/Log.h"
#include "engine/scene/MainControl.h"
#include "field/Field.h"
#include "match/log/MatchLog.h"
#include "match/log/MatchLogRecorder.h"
#include "match/session/MatchManager.h"

namespace {

HeadlessMatchOptions Options(uint32_t seed, int32_t max_frames) {
  HeadlessMatchOptions o;
  o.data_folder = PROJECT_DATA_DIR;
  o.seed = seed;
  o.max_frames = max_frames;
  return o;
}

// Loaded once, on the first call, and kept for the whole process, so the returned reference stays
// valid for each match that is handed it.
const MatchScript& Script() {
  static const MatchScript s = LoadMatchScript(PROJECT_DATA_DIR "/scripts/opening.txt");
  return s;
}

// Free clones in all the pools.
int Pooled(const KeptEngine& kept) {
  // Each child of the cache object is one pool and the children of that are its free clones; a
  // clone out in the scene hangs elsewhere and is not counted.
  const engine::Transform& cache = kept.cache().transform();
  int free = 0;
  for (int i = 0; i < cache.childCount(); ++i) free += cache.GetChild(i)->childCount();
  return free;
}

// Call it once the match or replay is destroyed. `own_roots` has to be read right after the engine
// is made, before a run adds objects of its own.
void ExpectGivenBack(KeptEngine& kept, int own_roots) {
  engine::Engine& e = kept.engine();
  EXPECT_FALSE(kept.in_use());
  EXPECT_EQ(e.rootCount(), own_roots) << "an object of the run is left in the scene";
  // This call is itself a release: zero means that nothing was still out, so a `Pooled` count read
  // afterwards is what the run left and not what this line tidied up.
  EXPECT_EQ(kept.cache().ReleaseAllInUse(), 0) << "a clone stayed out of its pool";
  EXPECT_EQ(kept.control().pending_count(), 0u);
  EXPECT_FALSE(GameObjectCache::IsValid()) << "the kept pool is still the process's";
  EXPECT_EQ(engine::MainControl::find(), nullptr);
  EXPECT_EQ(e.routines().runningCount(), 0);
  EXPECT_EQ(e.time().frameCount(), 0);
  EXPECT_EQ(e.time().timeNs(), 0);
  EXPECT_EQ(e.time().realtimeSinceStartup(), 0.0);
  EXPECT_EQ(e.fixedStepCount(), 0);
  EXPECT_EQ(MatchManager::instance(), nullptr);
  EXPECT_EQ(Field::instance(), nullptr);
}

TEST(KeptEngineTest, MatchesGiveTheEngineBackClearedAndTheSecondMakesNoNewObjects) {
  engine::LogCapture quiet;
  KeptEngine kept(PROJECT_DATA_DIR);
  const int own_roots = kept.engine().rootCount();
  EXPECT_EQ(Pooled(kept), 0);

  {
    // The inner scope matters: the match gives the engine back as it is destroyed, so the checks
    // have to follow the closing brace.
    HeadlessMatch m(kept, Options(3, 600), Script());
    EXPECT_TRUE(kept.in_use());
    m.Run([](const HeadlessMatch&) {});
    EXPECT_GT(m.frame(), 400);
  }
  ExpectGivenBack(kept, own_roots);
  const int pooled = Pooled(kept);
  // Pool size and live components after the first run are the baseline that the second has to meet
  // exactly.
  const int objects = kept.engine().liveComponentCount();
  EXPECT_GT(pooled, 10);

  {
    // Same seed, script and frame limit as before, so it needs the same clones; another match
    // could rightly need more of them.
    HeadlessMatch m(kept, Options(3, 600), Script());
    m.Run([](const HeadlessMatch&) {});
  }
  ExpectGivenBack(kept, own_roots);
  EXPECT_EQ(Pooled(kept), pooled) << "the same match again cloned anew";
  EXPECT_EQ(kept.engine().liveComponentCount(), objects);
  EXPECT_EQ(kept.runs(), 2);
}

TEST(KeptEngineTest, RefusalsLeaveTheEngineUsable) {
  engine::LogCapture quiet;
  KeptEngine kept(PROJECT_DATA_DIR);
  const int own_roots = kept.engine().rootCount();

  // The run is begun by hand, so the match finds the engine taken. Its failed constructor must
  // leave that run alone, hence `in_use` is still true until `EndRun`.
  kept.BeginRun(PROJECT_DATA_DIR);
  EXPECT_THROW(HeadlessMatch(kept, Options(3, 10), Script()), HeadlessMatchError);
  EXPECT_TRUE(kept.in_use());
  kept.EndRun();
  // A folder other than the one the engine was made with is refused, and the refusal must not mark
  // the engine as in use.
  EXPECT_THROW(kept.BeginRun(std::filesystem::temp_directory_path()), HeadlessMatchError);
  {
    engine::Engine other;  // made later, so the current one
    try {
      HeadlessMatch m(kept, Options(3, 10), Script());
      FAIL() << "started on an engine that is not the current one";
    } catch (const HeadlessMatchError& e) {
      EXPECT_STREQ(e.what(), "the kept engine is not the current engine");
    }
  }
  ExpectGivenBack(kept, own_roots);

  // A log the replay refuses once the engine is taken, and a match on a new
  // engine meanwhile.
  MatchLogRecorder* recorder = MatchLogRecorder::Install();
  // The log is shared and so outlives the match that recorded it; its frame count is filled in by
  // hand before that match goes.
  std::shared_ptr<MatchLog> log;
  {
    HeadlessMatch fresh(Options(3, 30), Script());
    fresh.Run([](const HeadlessMatch&) {});
    log = recorder->match_log_shared();
    log->elapsed_frame = fresh.frame();
  }
  MatchLogRecorder::Uninstall();
  // One off the revision it was recorded with, so the log no longer fits the data.
  log->ref_data_revision += 1;
  HeadlessReplayOptions o;
  o.data_folder = PROJECT_DATA_DIR;
  EXPECT_THROW(HeadlessReplay(kept, o, log), HeadlessMatchError);
  ExpectGivenBack(kept, own_roots);

  // After all the refusals the same engine still plays a match to its limit of 30 frames.
  HeadlessMatch m(kept, Options(3, 30), Script());
  m.Run([](const HeadlessMatch&) {});
  EXPECT_EQ(m.frame(), 30);
}

TEST(KeptEngineTest, AFolderWithoutDataIsOneClearError) {
  try {
    KeptEngine kept("/nonexistent");
    FAIL() << "made";
  } catch (const HeadlessMatchError& e) {
    // `rfind` from position 0 finds only a prefix: the message must start with these words, and
    // what follows them is free.
    EXPECT_EQ(std::string(e.what()).rfind("no data folder", 0), 0u) << e.what();
  }
}

}  // namespace
