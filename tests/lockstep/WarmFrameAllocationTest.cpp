// Warm frames of whole matches allocate nothing: on a kept engine that has
// played each seed once, a match of another seed than the one before it
// (its storage kept from other matches, its team grid's first build late in
// the match) and the long defensive match against the graph computer with
// the mission statistics sinks installed. A warm frame here is one after
// warm-up that does not rebuild the navigation mesh (the triangulation and
// clipping libraries allocate inside a rebuild) and is not the match's last
// (its end request).

#include <gtest/gtest.h>

#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "../../bench/CountingAllocator.h"
#include "app/headless/HeadlessMatch.h"
#include "app/headless/KeptEngine.h"
#include "app/scripted/MatchScript.h"
#include "engine/log/Log.h"
#include "field/Field.h"
#include "match/services/MatchPlayerData.h"
#include "match/services/UserMatchPlayerData.h"
#include "match/session/MatchManager.h"
#include "ui/framework/UIMatchServices.h"
#include "ai/brain/MatchBrain_AI.h"
#include "ui/screens/debug/AIDebugAttach.h"
#include "ui/screens/debug/UIAIDebug.h"

namespace {

struct Counted {
  long warm_frames = 0;
  long warm_allocations = 0;
  long rebuild_allocations = 0;
  int32_t frames = 0;
};

HeadlessMatchOptions Options(uint32_t seed, bool graphs) {
  HeadlessMatchOptions o;
  o.data_folder = PROJECT_DATA_DIR;
  o.seed = seed;
  o.views = false;
  o.ai_graphs = graphs;
  return o;
}

// Drops every log line: a capture would store them, which allocates.
class Quiet {
 public:
  Quiet() : previous_(engine::SetLogHandler([](engine::LogLevel, std::string_view) {})) {}
  ~Quiet() { engine::SetLogHandler(std::move(previous_)); }
  Quiet(const Quiet&) = delete;
  Quiet& operator=(const Quiet&) = delete;

 private:
  engine::LogHandler previous_;
};

int MeshRevision() { return Field::instance()->nav_mesh_simulator().nav_mesh_revision(); }

// Plays the match to its end, counting the allocations of each frame from
// `first_counted` on.
Counted Play(KeptEngine& kept, const HeadlessMatchOptions& o, const MatchScript& script, int32_t first_counted) {
  Counted c;
  HeadlessMatch match(kept, o, script);
  while (!match.finished()) {
    const int revision = MeshRevision();
    const bool counted = match.frame() >= first_counted;
    g_allocations = 0;
    g_counting = counted;
    match.Step();
    g_counting = false;
    if (!counted) continue;
    if (MeshRevision() != revision) {
      c.rebuild_allocations += g_allocations.load();
    } else if (!match.match().is_match_over()) {
      ++c.warm_frames;
      c.warm_allocations += g_allocations.load();
    }
  }
  c.frames = match.frame();
  return c;
}

TEST(WarmFrameAllocationTest, MatchesOfChangingSeedsAllocateNothingAfterMinuteOne) {
  Quiet quiet;
  const MatchScript script = LoadMatchScript(PROJECT_DATA_DIR "/scripts/long_match.txt");
  KeptEngine kept(PROJECT_DATA_DIR);
  const uint32_t seeds[] = {4, 5, 6};
  for (uint32_t seed : seeds) Play(kept, Options(seed, false), script, INT32_MAX);
  // Each counted seed after another seed's match than its own warm-up.
  for (uint32_t seed : {6u, 4u, 5u}) {
    SCOPED_TRACE(seed);
    const Counted c = Play(kept, Options(seed, false), script, HeadlessMatch::kFramesPerMinute);
    EXPECT_GT(c.warm_frames, 600);
    EXPECT_EQ(c.warm_allocations, 0);
    // The counter is live: the rebuilds' libraries allocate.
    EXPECT_GT(c.rebuild_allocations, 0);
  }
}

TEST(WarmFrameAllocationTest, TheLongMatchWithTheSinksAllocatesNothingAfterWarmUp) {
  Quiet quiet;
  UIBattleServices sinks;
  BattleServices::Install(&sinks);
  UserMatchPlayerData::Install();
  const MatchScript script = LoadMatchScript(PROJECT_DATA_DIR "/scripts/long_hold.txt");
  KeptEngine kept(PROJECT_DATA_DIR);
  Play(kept, Options(1, true), script, INT32_MAX);
  const Counted c = Play(kept, Options(1, true), script, 300);
  BattleServices::Install(nullptr);
  MatchPlayerData::Install(nullptr);
  // The whole match, through sudden death to a draw on time.
  EXPECT_GE(c.frames, 3000);
  EXPECT_GT(c.warm_frames, 2500);
  EXPECT_EQ(c.warm_allocations, 0);
}

// The team match's six members (five of them computers) on the wider team
// map: its own halls, camps and subs' decks, and the team grid over three
// lists of twice the actors. Counted after the engine played both seeds,
// each after the other's match; both run past 2,000 frames.
TEST(WarmFrameAllocationTest, TheTeamMatchAllocatesNothingAfterMinuteOne) {
  Quiet quiet;
  const MatchScript script = LoadMatchScript(PROJECT_DATA_DIR "/scripts/team.txt");
  KeptEngine kept(PROJECT_DATA_DIR);
  const auto options = [](uint32_t seed) {
    HeadlessMatchOptions o = Options(seed, false);
    o.map_id = 300;
    o.max_frames = 2400;
    return o;
  };
  Play(kept, options(24), script, INT32_MAX);
  Play(kept, options(50), script, INT32_MAX);
  const Counted c = Play(kept, options(24), script, HeadlessMatch::kFramesPerMinute);
  EXPECT_GT(c.warm_frames, 1500);
  EXPECT_EQ(c.warm_allocations, 0);
}

// The developer overlay redraws from the brain once per simulation frame;
// the engine's frames between two steps (a window draws several) find
// nothing new and must cost nothing, in either panel, the logs filling.
TEST(WarmFrameAllocationTest, TheAIOverlaysFramesWithoutANewStepAllocateNothing) {
  Quiet quiet;
  const MatchScript script = LoadMatchScript(PROJECT_DATA_DIR "/scripts/long_match.txt");
  KeptEngine kept(PROJECT_DATA_DIR);
  HeadlessMatchOptions o = Options(7, true);
  o.max_frames = 1500;
  HeadlessMatch match(kept, o, script);
  g_allocations = 0;
  g_counting = true;
  UIAIDebug* debug = AIDebugAttach::Attach(match.engine(), dynamic_cast<MatchBrain_AI*>(&match.computer()));
  g_counting = false;
  // The counter is live: building the overlay allocates.
  EXPECT_GT(g_allocations.load(), 0);
  ASSERT_NE(debug->_ai_brain, nullptr);
  long idle_frames = 0;
  long idle_allocations = 0;
  int redraws = 0;
  while (!match.finished()) {
    const int drawn_frame = debug->_last_frame;
    match.Step();
    // Halfway through, the other panel: the idle frames of both are counted.
    if (match.frame() == 700) debug->OnBtnChangeShow();
    debug->Update();
    redraws += debug->_last_frame != drawn_frame ? 1 : 0;
    for (int i = 0; i < 3; ++i) {
      g_allocations = 0;
      g_counting = true;
      debug->Update();
      g_counting = false;
      ++idle_frames;
      idle_allocations += g_allocations.load();
    }
  }
  AIDebugAttach::Detach();
  EXPECT_GT(idle_frames, 3000);
  EXPECT_EQ(idle_allocations, 0);
  EXPECT_GT(redraws, 1000);
}

}  // namespace
