// Cost of the crowd step as the crowd grows, against the same algorithm in
// single precision. Agents start evenly on a circle and head for the
// opposite point (time step 0.25, neighbour distance 15, 10 neighbours,
// horizons 10 and 10, radius 1.5, top speed 2) round a square obstacle of
// side 20 in the middle; the circle's radius grows with the count (200 for
// 250 agents), so the spacing stays the same. Each repetition runs the first
// 200 steps of a fresh crowd in fixed point and then in float (FloatCrowd.h:
// the same classes and steps, agent objects and obstacles included), so
// drift of the machine hits both alike and cancels in the ratio. Times are
// the thread's CPU time (ThreadCpuClock.h).
//
// Counters: `fixed_us_per_step`, `float_us_per_step`, `vs_float` (fixed over
// float, target at most 1.0); on 1,000 agents `vs_250`, on 4,000 `vs_1000`:
// the fixed per-step cost over that of the next smaller crowd (near n log n:
// 4x the agents should cost about 4.6x and 4.4x).

#include <benchmark/benchmark.h>

#include "BenchSmoke.h"

#include <chrono>
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "FloatCrowd.h"
#include "ThreadCpuClock.h"
#include "field/navigation/rvo/Simulator.h"
#include "foundation/rvo/RVOMath.h"

namespace {

constexpr int kSteps = 200;
constexpr double kPi = 3.141592653589793;
constexpr double kHalfSide = 10.0;  // of the obstacle

double CircleRadius(int n) { return 200.0 * n / 250.0; }

std::map<int, double> fixed_seconds_per_step;

class FixedCircle {
 public:
  explicit FixedCircle(int n) {
    sim_.setTimeStep(IntFloat(0.25));
    sim_.setAgentDefaults(IntFloat(15), 10, IntFloat(10), IntFloat(10), IntFloat(1.5), IntFloat(1.5), IntFloat(2),
                          RVO::Vector2::zero);
    const IntFloat h(kHalfSide);
    sim_.addObstacle({RVO::Vector2(-h, -h), RVO::Vector2(h, -h), RVO::Vector2(h, h), RVO::Vector2(-h, h)}, 3);
    sim_.processObstacles();
    for (int i = 0; i < n; ++i) {
      const double angle = 2.0 * kPi * i / n;
      const RVO::Vector2 p(IntFloat(CircleRadius(n) * std::cos(angle)), IntFloat(CircleRadius(n) * std::sin(angle)));
      sim_.addAgent(p);
      goals_.push_back(-p);
    }
  }
  void Step() {
    for (size_t i = 0; i < goals_.size(); ++i) {
      RVO::Agent* a = sim_.agents_[i];
      const RVO::Vector2 toGoal = goals_[i] - a->position_;
      a->prefVelocity_ = RVO::RVOMath::absSq(toGoal) > IntFloat::one ? RVO::RVOMath::normalize(toGoal) : toGoal;
    }
    sim_.doStep();
  }

 private:
  RVO::Simulator sim_;
  std::vector<RVO::Vector2> goals_;
};

class FloatCircle {
 public:
  explicit FloatCircle(int n) : sim_(0.25f, {15.0f, 10, 10.0f, 10.0f, 1.5f, 2.0f}) {
    const float h = static_cast<float>(kHalfSide);
    sim_.addObstacle({{-h, -h}, {h, -h}, {h, h}, {-h, h}});
    sim_.processObstacles();
    for (int i = 0; i < n; ++i) {
      const double angle = 2.0 * kPi * i / n;
      const float_crowd::V2 p{static_cast<float>(CircleRadius(n) * std::cos(angle)),
                              static_cast<float>(CircleRadius(n) * std::sin(angle))};
      sim_.addAgent(p);
      goals_.push_back(-p);
    }
  }
  void Step() {
    for (size_t i = 0; i < goals_.size(); ++i) {
      float_crowd::Agent* a = sim_.agentList_[i];
      const float_crowd::V2 toGoal = goals_[i] - a->position_;
      a->prefVelocity_ = float_crowd::absSq(toGoal) > 1.0f ? float_crowd::normalize(toGoal) : toGoal;
    }
    sim_.doStep();
  }

 private:
  float_crowd::Simulator sim_;
  std::vector<float_crowd::V2> goals_;
};

// CPU seconds for kSteps steps of a fresh crowd; setup is not timed.
template <typename Circle>
double TimeSteps(int n) {
  auto circle = std::make_unique<Circle>(n);
  const auto begin = ThreadCpuClock::now();
  for (int step = 0; step < kSteps; ++step) circle->Step();
  return std::chrono::duration<double>(ThreadCpuClock::now() - begin).count();
}

void BM_Crowd(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  double fixed = 0.0, single = 0.0;
  for (auto _ : state) {
    const double f = TimeSteps<FixedCircle>(n);
    const double s = TimeSteps<FloatCircle>(n);
    fixed += f;
    single += s;
    state.SetIterationTime(f + s);
  }
  const double iterations = static_cast<double>(state.iterations());
  fixed_seconds_per_step[n] = fixed / iterations / kSteps;
  state.counters["fixed_us_per_step"] = fixed_seconds_per_step[n] * 1e6;
  state.counters["float_us_per_step"] = single / iterations / kSteps * 1e6;
  state.counters["vs_float"] = fixed / single;
  const int smaller = n / 4;
  auto it = fixed_seconds_per_step.find(smaller);
  if (it != fixed_seconds_per_step.end()) {
    state.counters[smaller == 250 ? "vs_250" : "vs_1000"] = fixed_seconds_per_step[n] / it->second;
  }
}

// The same crowds, interleaved: each iteration runs every size once, and
// which of the two runs first alternates from one iteration to the next, so
// the machine's drift and either run's effect on the caches hit both alike.
// Counters: `vs_float_N` per size, and `growth_vs_float`, the fixed crowd's
// growth from 1,000 to 4,000 agents over the float crowd's (targets: at
// 4,000 at most 1.2, the growth at most 1.05).
void BM_CrowdInterleaved(benchmark::State& state) {
  constexpr int kSizes[] = {250, 1000, 4000};
  std::map<int, double> fixed, single;
  bool fixed_first = true;
  for (auto _ : state) {
    for (int n : kSizes) {
      if (fixed_first) {
        fixed[n] += TimeSteps<FixedCircle>(n);
        single[n] += TimeSteps<FloatCircle>(n);
      } else {
        single[n] += TimeSteps<FloatCircle>(n);
        fixed[n] += TimeSteps<FixedCircle>(n);
      }
    }
    fixed_first = !fixed_first;
  }
  for (int n : kSizes) state.counters["vs_float_" + std::to_string(n)] = fixed[n] / single[n];
  state.counters["growth_vs_float"] = (fixed[4000] / fixed[1000]) / (single[4000] / single[1000]);
}

}  // namespace

BENCHMARK(BM_CrowdInterleaved)->Unit(benchmark::kMillisecond)->Iterations(bench::Iterations(6));
BENCHMARK(BM_Crowd)->Arg(250)->Arg(1000)->Arg(4000)->UseManualTime()->MinTime(bench::MinTime(2.0))->Unit(benchmark::kMillisecond);
