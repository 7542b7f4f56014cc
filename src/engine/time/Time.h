#pragma once
// The engine's times for one frame: scaled game time, unscaled time, real
// time from the clock, and the fixed-step clock.
//
// Game time is kept in whole nanoseconds so that the fixed-step accumulator
// is exact: six frames of 1/60 s hold exactly five steps of 0.02 s, on every
// machine alike. The accessors give seconds.

#include <cstdint>

namespace engine {

class Clock;

class Time {
 public:
  explicit Time(const Clock& clock);

  // Scaled game time at the start of this frame; inside a fixed step the
  // fixed-step time (so code reads the clock of the step it runs in).
  float time() const;
  double timeAsDouble() const;
  // Scaled length of this frame; inside a fixed step the fixed interval.
  float deltaTime() const;
  float unscaledTime() const;
  float unscaledDeltaTime() const;
  // Real seconds since the engine started, read from the clock now.
  double realtimeSinceStartup() const;
  float fixedTime() const;
  float fixedDeltaTime() const { return fixed_delta_; }
  float timeScale() const { return time_scale_; }
  float maximumDeltaTime() const { return maximum_delta_; }
  // Frames begun so far; 1 during the first frame.
  int frameCount() const { return frame_count_; }
  bool inFixedTimeStep() const { return in_fixed_step_; }

  // A negative, infinite or not-a-number scale is refused with an error line.
  void setTimeScale(float scale);
  // Taken in whole microseconds; less than one, or more than a day, is
  // refused with an error line.
  void setFixedDeltaTime(float seconds);
  // Values that are not positive, or more than a day, are refused with an
  // error line.
  void setMaximumDeltaTime(float seconds);

  // Frame-loop side, used by the engine.
  void BeginFrame(double real_delta);
  // Whether a whole fixed interval is in the accumulator.
  bool HasFixedStep() const { return accumulator_ns_ >= fixed_ns_; }
  void BeginFixedStep();
  void EndFixedStep();
  int64_t timeNs() const { return time_ns_; }

  // ---- a new run on a kept engine (Time.Restart.cpp) ----
  // Every time, count, the scale and the intervals as a new engine's, and
  // real time counted from now.
  void Restart();

 private:
  const Clock& clock_;
  double clock_start_;
  int frame_count_ = 0;
  float time_scale_ = 1.0f;
  float fixed_delta_ = 0.02f;
  float maximum_delta_ = 1.0f / 3.0f;
  int64_t fixed_ns_;
  int64_t maximum_ns_;
  int64_t time_ns_ = 0;
  int64_t delta_ns_ = 0;
  int64_t unscaled_ns_ = 0;
  int64_t unscaled_delta_ns_ = 0;
  int64_t fixed_time_ns_ = 0;
  int64_t accumulator_ns_ = 0;
  bool in_fixed_step_ = false;
};

}  // namespace engine
