#pragma once
// How often a watched match steps, on a steady clock: at real speed, the
// match's fixed step each `step_seconds` of clock time, times the speed
// (1, 2, 4 or 8); none while paused, except one per single-step. The loop
// only says how many steps are due: each one is the same single `Step` the
// headless run makes, so what the match computes is the same however fast
// or slow it is watched, and the display's own rate never enters it.

namespace engine {

class WatchLoop {
 public:
  static constexpr int kMaxSpeed = 8;
  // Steps owed beyond this, on a machine slower than the speed asks, are
  // dropped rather than caught up in a burst.
  static constexpr int kMaxStepsPerCall = 32;

  explicit WatchLoop(double step_seconds) : step_seconds_(step_seconds) {}

  // The steps due at `now` (clock seconds) since the last call; the first
  // call starts the clock.
  int Due(double now);

  void TogglePause() { paused_ = !paused_; }
  // Pauses a running loop, then gives one step.
  void StepOnce();
  // Doubles or halves the speed within 1 .. kMaxSpeed.
  void Faster();
  void Slower();

  bool paused() const { return paused_; }
  int speed() const { return speed_; }

 private:
  double step_seconds_;
  bool started_ = false;
  double last_ = 0.0;
  // Clock time owed to the match, already times the speed.
  double owed_ = 0.0;
  bool paused_ = false;
  int speed_ = 1;
  int single_steps_ = 0;
};

}  // namespace engine
