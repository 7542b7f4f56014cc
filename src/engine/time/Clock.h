#pragma once
// Where the engine reads real time from. Tests and the headless host use a
// manual clock that moves only when told (or with each frame), so nothing in
// a run depends on the wall clock.

#include <cmath>
#include <cstdint>

namespace engine {

class Clock {
 public:
  virtual ~Clock() = default;
  // Seconds since an arbitrary origin; never decreases.
  virtual double Now() const = 0;
  // Called by the engine at the start of every frame with that frame's real
  // delta. A clock that follows frames advances here.
  virtual void OnFrame(double real_delta) { (void)real_delta; }
};

// Moves by the real delta of each frame, and by `Advance` in between (a test
// that wants time to pass inside a frame). Counts whole nanoseconds, so that
// ten steps of 0.1 s make exactly one second.
class ManualClock : public Clock {
 public:
  ManualClock() = default;
  double Now() const override { return static_cast<double>(now_ns_) / 1e9; }
  void OnFrame(double real_delta) override { Advance(real_delta); }
  void Advance(double seconds) {
    if (seconds > 0.0) now_ns_ += std::llround(seconds * 1e9);
  }

 private:
  int64_t now_ns_ = 0;
};

// The machine's monotonic clock, for a host that runs in real time.
class SteadyClock : public Clock {
 public:
  double Now() const override;
};

}  // namespace engine
