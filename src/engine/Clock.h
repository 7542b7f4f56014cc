#pragma once
// Where the engine reads real time from. Tests and the headless host use a
// manual clock that moves only when told (or with each frame), so nothing in
// a run depends on the wall clock.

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
// that wants time to pass inside a frame).
class ManualClock : public Clock {
 public:
  explicit ManualClock(double start = 0.0) : now_(start) {}
  double Now() const override { return now_; }
  void OnFrame(double real_delta) override { Advance(real_delta); }
  void Advance(double seconds) {
    if (seconds > 0.0) now_ += seconds;
  }

 private:
  double now_;
};

// The machine's monotonic clock, for a host that runs in real time.
class SteadyClock : public Clock {
 public:
  double Now() const override;
};

}  // namespace engine
