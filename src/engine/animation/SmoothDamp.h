#pragma once
// Critically damped smoothing toward a moving target: the value follows the
// target as a spring that never overshoots a still target, the velocity
// carried from call to call by the caller. `smooth_time` is about the time
// the value takes to reach the target; `max_speed` caps the velocity.
// Display only: never part of the simulation.

#include <algorithm>
#include <limits>

namespace engine {

inline float SmoothDamp(float current, float target, float& velocity, float smooth_time, float delta_time,
                        float max_speed = std::numeric_limits<float>::infinity()) {
  smooth_time = std::max(0.0001f, smooth_time);
  const float omega = 2.0f / smooth_time;
  const float x = omega * delta_time;
  // A Padé approximation of exp(-x), exact enough for a frame's step.
  const float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  const float max_change = max_speed * smooth_time;
  const float change = std::clamp(current - target, -max_change, max_change);
  const float shifted_target = current - change;
  const float temp = (velocity + omega * change) * delta_time;
  velocity = (velocity - omega * temp) * exp;
  float output = shifted_target + (change + temp) * exp;
  // Never past a target it was moving toward.
  if ((target - current > 0.0f) == (output > target)) {
    output = target;
    velocity = (output - target) / std::max(delta_time, 1e-6f);
  }
  return output;
}

}  // namespace engine
