#include "engine/time/Clock.h"
#include "engine/time/Time.h"

namespace engine {

void Time::Restart() {
  // The same values the constructor gives, so that a match on a kept engine
  // reads the times a match on a new engine reads, bit for bit.
  const Time fresh(clock_);
  clock_start_ = fresh.clock_start_;
  frame_count_ = fresh.frame_count_;
  time_scale_ = fresh.time_scale_;
  fixed_delta_ = fresh.fixed_delta_;
  maximum_delta_ = fresh.maximum_delta_;
  fixed_ns_ = fresh.fixed_ns_;
  maximum_ns_ = fresh.maximum_ns_;
  time_ns_ = fresh.time_ns_;
  delta_ns_ = fresh.delta_ns_;
  unscaled_ns_ = fresh.unscaled_ns_;
  unscaled_delta_ns_ = fresh.unscaled_delta_ns_;
  fixed_time_ns_ = fresh.fixed_time_ns_;
  accumulator_ns_ = fresh.accumulator_ns_;
  in_fixed_step_ = fresh.in_fixed_step_;
}

}  // namespace engine
