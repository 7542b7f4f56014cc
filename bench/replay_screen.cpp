// The replay screen's share of a team match's replayed frames: a saved 3v3
// log replayed under the battle screen with the replay screen (six member
// panels, clocks and controls) active, and the same with the replay screen
// switched off, in alternation within each iteration.
//
// BM_ReplayScreen3v3: counter "screen_share" = (frames with the screen -
// frames without) over the frames with it, thread CPU time, the median of
// the iterations' pairs (target: at most 0.05); "frames" per run. Both runs
// time the same span: every frame after the screen's set-up frames at the
// match start (kSetUpFrames), which both step untimed.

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

// Replays the log to its end under the battle screen; the replay screen
// runs only when `screen_on`. Adds the CPU time of the stepping after the
// set-up frames to `seconds`.
int32_t ReplayUnderScreen(bool screen_on, double& seconds) {
  HeadlessReplayOptions o;
  o.data_folder = PROJECT_DATA_DIR;
  HeadlessReplay r(o, TeamLog());
  r.engine().screen() = engine::Screen{1080, 1920};
  BattleView::Attach(r.engine(), *Field::instance());
  BattleScreen screen = BattleScreen::Build(r.engine(), *Field::instance());
  if (!screen_on && screen.replay != nullptr) {
    // Off, it cannot declare the match ready: the run does.
    screen.replay->gameObject()->SetActive(false);
    r.replay().setMatchReady();
  }
  for (int i = 0; i < kSetUpFrames && !r.finished(); ++i) r.Step();
  const auto start = Clock::now();
  while (!r.finished()) r.Step();
  seconds += std::chrono::duration<double>(Clock::now() - start).count();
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
  double warm_up = 0.0;
  ReplayUnderScreen(true, warm_up);
  int32_t frames = 0;
  // Each iteration's pair gives a share; the median stands against the
  // odd iteration another process slowed.
  std::vector<double> shares;
  for (auto _ : state) {
    double with_screen = 0.0, without = 0.0;
    frames = ReplayUnderScreen(true, with_screen);
    ReplayUnderScreen(false, without);
    shares.push_back(with_screen > 0.0 ? (with_screen - without) / with_screen : 0.0);
  }
  MatchPresentation::Install(nullptr);
  std::sort(shares.begin(), shares.end());
  state.counters["screen_share"] = shares.empty() ? 0.0 : shares[shares.size() / 2];
  state.counters["frames"] = frames;
}
BENCHMARK(BM_ReplayScreen3v3)->Unit(benchmark::kMillisecond)->Iterations(bench::Iterations(11));

}  // namespace
