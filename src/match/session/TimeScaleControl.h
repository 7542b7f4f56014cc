#pragma once
// The engine's time scale as the product of two layers: 0 the lockstep
// catch-up, 1 the replay speed and effects. The time scale also scales the
// rate of fixed steps, so layer 0 at 4.0 simulates up to four times as many
// frames per real second.

#include <array>

class TimeScaleControl {
 public:
  static void setScale(int layer, float scale);
  static float getScale(int layer);
  static float evaluate();
  static void reset();

 private:
  static void apply();
  static inline std::array<float, 2> time_scale{1.0f, 1.0f};
};
