#include "engine/draw/WatchLoop.h"

#include <cmath>

namespace engine {

int WatchLoop::Due(double now) {
  const double elapsed = started_ ? now - last_ : 0.0;
  started_ = true;
  last_ = now;
  int due = single_steps_;
  single_steps_ = 0;
  if (paused_) {
    owed_ = 0.0;
    return due;
  }
  if (elapsed > 0.0) owed_ += elapsed * speed_;
  // A hair of slack, so a clock at exact multiples of the step is not one
  // step short through rounding.
  const double steps = std::floor(owed_ / step_seconds_ + 1e-9);
  owed_ -= steps * step_seconds_;
  if (owed_ < 0.0) owed_ = 0.0;
  due += static_cast<int>(steps);
  if (due > kMaxStepsPerCall) {
    due = kMaxStepsPerCall;
    owed_ = 0.0;
  }
  return due;
}

void WatchLoop::StepOnce() {
  paused_ = true;
  ++single_steps_;
}

void WatchLoop::Faster() {
  if (speed_ < kMaxSpeed) speed_ *= 2;
}

void WatchLoop::Slower() {
  if (speed_ > 1) speed_ /= 2;
}

}  // namespace engine
