// Cost of the crowd step as the crowd grows. Agents start evenly on a circle
// and head for the opposite point (time step 0.25, neighbour distance 15, 10
// neighbours, horizons 10 and 10, radius 1.5, top speed 2); the circle's
// radius grows with the count (200 for 250 agents), so the spacing stays the
// same. Each iteration times the first 200 steps.
//
// Counters: `us_per_step`; on 1,000 agents `vs_250`, on 4,000 `vs_1000`: the
// per-step cost over that of the next smaller crowd, measured in the same
// run (near n log n: 4× the agents should cost about 4.6× and 4.4×).
// `vs_float` compares with the same algorithm in single precision
// (FloatCrowd.h) on the same crowd.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <map>
#include <memory>
#include <vector>

#include "FloatCrowd.h"
#include "field/navigation/rvo/Simulator.h"
#include "foundation/rvo/RVOMath.h"

namespace {

constexpr int kSteps = 200;
constexpr double kPi = 3.141592653589793;

double CircleRadius(int n) { return 200.0 * n / 250.0; }

std::map<int, double> fixed_seconds_per_step;
std::map<int, double> float_seconds_per_step;

class FixedCircle {
 public:
  explicit FixedCircle(int n) {
    sim_.setTimeStep(IntFloat(0.25));
    sim_.setAgentDefaults(IntFloat(15), 10, IntFloat(10), IntFloat(10), IntFloat(1.5), IntFloat(1.5), IntFloat(2),
                          RVO::Vector2::zero);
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
  explicit FloatCircle(int n) : crowd_({0.25f, 15.0f, 10.0f, 1.5f, 2.0f, 10}) {
    for (int i = 0; i < n; ++i) {
      const double angle = 2.0 * kPi * i / n;
      const float_crowd::V2 p{static_cast<float>(CircleRadius(n) * std::cos(angle)),
                              static_cast<float>(CircleRadius(n) * std::sin(angle))};
      crowd_.add(p);
      goals_.push_back(-p);
    }
  }
  void Step() {
    for (size_t i = 0; i < goals_.size(); ++i) {
      const float_crowd::V2 toGoal = goals_[i] - crowd_.position[i];
      crowd_.prefVelocity[i] = float_crowd::absSq(toGoal) > 1.0f ? float_crowd::normalize(toGoal) : toGoal;
    }
    crowd_.step();
  }

 private:
  float_crowd::Crowd crowd_;
  std::vector<float_crowd::V2> goals_;
};

// Times kSteps steps of a fresh crowd per iteration; setup is not timed.
template <typename Circle>
double Run(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  double total = 0.0;
  int64_t iterations = 0;
  for (auto _ : state) {
    auto circle = std::make_unique<Circle>(n);
    const auto begin = std::chrono::steady_clock::now();
    for (int step = 0; step < kSteps; ++step) circle->Step();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    state.SetIterationTime(seconds);
    total += seconds;
    ++iterations;
    state.PauseTiming();
    circle.reset();
    state.ResumeTiming();
  }
  const double perStep = total / static_cast<double>(iterations) / kSteps;
  state.counters["us_per_step"] = perStep * 1e6;
  return perStep;
}

void AddGrowthCounter(benchmark::State& state, const std::map<int, double>& perStep, int n) {
  const int smaller = n / 4;
  auto it = perStep.find(smaller);
  if (it != perStep.end()) {
    state.counters[smaller == 250 ? "vs_250" : "vs_1000"] = perStep.at(n) / it->second;
  }
}

void BM_FloatCrowd(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  float_seconds_per_step[n] = Run<FloatCircle>(state);
  AddGrowthCounter(state, float_seconds_per_step, n);
}

void BM_FixedCrowd(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  fixed_seconds_per_step[n] = Run<FixedCircle>(state);
  AddGrowthCounter(state, fixed_seconds_per_step, n);
  auto it = float_seconds_per_step.find(n);
  if (it != float_seconds_per_step.end()) state.counters["vs_float"] = fixed_seconds_per_step[n] / it->second;
}

}  // namespace

BENCHMARK(BM_FloatCrowd)->Arg(250)->Arg(1000)->Arg(4000)->UseManualTime()->MinTime(1.0)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FixedCrowd)->Arg(250)->Arg(1000)->Arg(4000)->UseManualTime()->MinTime(1.0)->Unit(benchmark::kMillisecond);
