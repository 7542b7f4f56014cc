#include "engine/time/Time.h"

#include <cmath>

#include "engine/time/Clock.h"
#include "engine/log/Log.h"

namespace engine {
namespace {

constexpr double kNsPerSecond = 1e9;

int64_t ToNs(double seconds) { return std::llround(seconds * kNsPerSecond); }

// The fixed interval is taken in whole microseconds: 0.1f is a little more
// than 0.1, and at nanosecond grain three steps of it would not fit in
// 0.25 s + 0.05 s.
int64_t IntervalNs(float seconds) { return std::llround(static_cast<double>(seconds) * 1e6) * 1000; }
double ToSeconds(int64_t ns) { return static_cast<double>(ns) / kNsPerSecond; }

}  // namespace

Time::Time(const Clock& clock)
    : clock_(clock),
      clock_start_(clock.Now()),
      fixed_ns_(IntervalNs(fixed_delta_)),
      maximum_ns_(ToNs(maximum_delta_)) {}

float Time::time() const {
  return static_cast<float>(ToSeconds(in_fixed_step_ ? fixed_time_ns_ : time_ns_));
}
double Time::timeAsDouble() const { return ToSeconds(in_fixed_step_ ? fixed_time_ns_ : time_ns_); }
float Time::deltaTime() const {
  return in_fixed_step_ ? fixed_delta_ : static_cast<float>(ToSeconds(delta_ns_));
}
float Time::unscaledTime() const { return static_cast<float>(ToSeconds(unscaled_ns_)); }
float Time::unscaledDeltaTime() const { return static_cast<float>(ToSeconds(unscaled_delta_ns_)); }
double Time::realtimeSinceStartup() const { return clock_.Now() - clock_start_; }
float Time::fixedTime() const { return static_cast<float>(ToSeconds(fixed_time_ns_)); }

void Time::setTimeScale(float scale) {
  if (!(scale >= 0.0f) || std::isinf(scale)) {
    LogError("time scale {} refused: it must be 0 or more and finite", scale);
    return;
  }
  time_scale_ = scale;
}

void Time::setFixedDeltaTime(float seconds) {
  if (!(seconds > 0.0f) || seconds > 86400.0f || IntervalNs(seconds) <= 0) {
    LogError("fixed step {} refused: it must be at least a microsecond", seconds);
    return;
  }
  fixed_delta_ = seconds;
  fixed_ns_ = IntervalNs(seconds);
}

void Time::setMaximumDeltaTime(float seconds) {
  if (!(seconds > 0.0f) || seconds > 86400.0f) {
    LogError("maximum frame time {} refused: it must be more than 0", seconds);
    return;
  }
  maximum_delta_ = seconds;
  maximum_ns_ = ToNs(seconds);
}

void Time::BeginFrame(double real_delta) {
  // A clock that went backwards, or garbage, counts as no time; a frame of
  // more than a day is taken as a day so that the nanosecond count cannot
  // overflow.
  constexpr double kLongestFrame = 86400.0;
  if (!(real_delta > 0.0)) real_delta = 0.0;
  if (real_delta > kLongestFrame) real_delta = kLongestFrame;
  ++frame_count_;
  unscaled_delta_ns_ = ToNs(real_delta);
  unscaled_ns_ += unscaled_delta_ns_;
  // The game-time step of one frame is capped so that a long hitch runs a
  // bounded number of fixed steps instead of spiralling.
  double scaled = static_cast<double>(unscaled_delta_ns_) * time_scale_;
  if (scaled > static_cast<double>(maximum_ns_)) scaled = static_cast<double>(maximum_ns_);
  delta_ns_ = std::llround(scaled);
  time_ns_ += delta_ns_;
  accumulator_ns_ += delta_ns_;
}

void Time::BeginFixedStep() {
  accumulator_ns_ -= fixed_ns_;
  fixed_time_ns_ += fixed_ns_;
  in_fixed_step_ = true;
}

void Time::EndFixedStep() { in_fixed_step_ = false; }

}  // namespace engine
