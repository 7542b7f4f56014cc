// The replay screen's share of a team match's replayed frames: a saved 3v3
// log replayed under the battle screen, the replay screen (six member
// panels, clocks and controls) running in every other block of frames and
// switched off in the blocks between.
//
// BM_ReplayScreen3v3: counter "screen_share" = (frames with the screen -
// frames without) over the frames with it, thread CPU time (target: at most
// 0.05); "frames" per replay.
//
// Each iteration replays the log twice, the screen running in the even
// blocks of the first and in the odd blocks of the second, so that every
// frame is timed once with the screen and once without, and the two sums
// hold the same match work. Whole replays, one with the screen and one
// without, differ in speed on a shared virtual machine by more than the
// share measured (two replays both with the screen came out up to a tenth
// apart); within a replay the blocks with and without the screen take
// turns every few milliseconds, so such swings fall on both sums alike.
// Even so one iteration's share swings by about as much as the share itself
// (the machine's speed moves by a few hundredths from one millisecond to the
// next, a plain arithmetic loop's too), so the median of many iterations is
// reported. The screen is switched on and off between blocks, untimed, and
// so is each block's first frame, in both replays alike: in it the screen
// just switched on catches up on the whole block it missed and its layout
// is built again (or, just switched off, its layout is taken down), which a
// screen that stays on never does. The screen's one-time set-up at the
// match start (kSetUpFrames) is stepped untimed in both replays.
//
// Give it two cores (taskset -c A,B): the fog view's builds run on a worker
// thread, which on a single core takes turns with the timed frames.

#include <benchmark/benchmark.h>

#include "BenchSmoke.h"

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "ThreadCpuClock.h"
#include "app/headless/HeadlessReplay.h"
#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "field/Field.h"
#include "match/session/TimeScaleControl.h"
#include "replay/MatchLogFile.h"
#include "replay/MatchManager_Replay.h"
#include "ui/battle/BattleScreen.h"
#include "match/services/MatchPresentation.h"
#include "ui/battle/BattleHand.h"
#include "ui/framework/UIMatchServices.h"
#include "ui/battle/replay/UIReplay.h"
#include "ui/battle/views/BattleView.h"
#include "ui/battle/views/BattleViews.h"

namespace {

using Clock = ThreadCpuClock;

[[maybe_unused]] const bool g_views_made = (BattleViews::InstallForHeadlessRuns(), true);

struct QuietLog {
  QuietLog() { engine::SetLogHandler([](engine::LogLevel, std::string_view) {}); }
  ~QuietLog() { engine::SetLogHandler({}); }
};

std::shared_ptr<MatchLog> TeamLog() {
  static const std::shared_ptr<MatchLog> log = [] {
    std::string error;
    std::shared_ptr<MatchLog> l = MatchLogFile::Load(PROJECT_DATA_DIR "/../tests/data/match_log/team_3v3.log", error);
    if (l == nullptr) engine::LogError("bench_replay_screen: {0}", error);
    return l;
  }();
  return log;
}

// The frames of the replay screen's one-time set-up at the match start: it
// lays out its panels at the end of its first frame (their slots, name
// plates and controls come into the scene) and their parts start in the
// next. Stepped untimed in both runs alike, so that the same span is timed
// with the screen and without it.
constexpr int kSetUpFrames = 2;

// Frames in a block: a few milliseconds of CPU time.
constexpr int kBlockFrames = 30;
// A block's first frames, stepped untimed: the switch's own work.
constexpr int kSwitchFrames = 1;

// Replays the log to its end under the battle screen, the replay screen
// running in the even blocks of frames when `even_on`, else in the odd
// ones. Adds the CPU time of the blocks with the screen to `with_screen`
// and of the others to `without`.
int32_t ReplayInBlocks(bool even_on, double& with_screen, double& without) {
  HeadlessReplayOptions o;
  o.data_folder = PROJECT_DATA_DIR;
  HeadlessReplay r(o, TeamLog());
  r.engine().screen() = engine::Screen{1080, 1920};
  BattleView::Attach(r.engine(), *Field::instance());
  BattleScreen screen = BattleScreen::Build(r.engine(), *Field::instance());
  engine::GameObject* screen_object = screen.replay != nullptr ? screen.replay->gameObject() : nullptr;
  for (int i = 0; i < kSetUpFrames && !r.finished(); ++i) r.Step();
  for (int block = 0; !r.finished(); ++block) {
    const bool on = (block % 2 == 0) == even_on;
    if (screen_object != nullptr) screen_object->SetActive(on);
    int i = 0;
    for (; i < kSwitchFrames && !r.finished(); ++i) r.Step();
    const auto start = Clock::now();
    for (; i < kBlockFrames && !r.finished(); ++i) r.Step();
    (on ? with_screen : without) += std::chrono::duration<double>(Clock::now() - start).count();
  }
  const int32_t frames = r.frame();
  TimeScaleControl::reset();
  BattleHand::Install(nullptr);
  return frames;
}

void BM_ReplayScreen3v3(benchmark::State& state) {
  const QuietLog quiet;
  if (TeamLog() == nullptr) {
    state.SkipWithError("no team log");
    return;
  }
  UIMatchPresentation presentation;
  MatchPresentation::Install(&presentation);
  double warm_up = 0.0, warm_up_off = 0.0;
  ReplayInBlocks(true, warm_up, warm_up_off);
  int32_t frames = 0;
  // Each iteration's pair of replays gives a share; the median of many
  // stands against the machine's swings and the odd iteration another
  // process slowed.
  std::vector<double> shares;
  for (auto _ : state) {
    double with_screen = 0.0, without = 0.0;
    frames = ReplayInBlocks(true, with_screen, without);
    ReplayInBlocks(false, with_screen, without);
    shares.push_back(with_screen > 0.0 ? (with_screen - without) / with_screen : 0.0);
  }
  MatchPresentation::Install(nullptr);
  std::sort(shares.begin(), shares.end());
  state.counters["screen_share"] = shares.empty() ? 0.0 : shares[shares.size() / 2];
  state.counters["frames"] = frames;
}
BENCHMARK(BM_ReplayScreen3v3)->Unit(benchmark::kMillisecond)->Iterations(bench::Iterations(41));

}  // namespace
