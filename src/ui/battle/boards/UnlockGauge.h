#pragma once
// The selection frame's mana gauge: whether the selected card is
// affordable, and the gauge's height, which drops at once and grows at a
// fixed speed towards the share of the price the player holds.

#include <cstdint>

class UnlockGauge {
 public:
  static constexpr float kWidth = 113.0f;
  static constexpr float kFullHeight = 50.1f;
  static constexpr float kGrowPerSecond = 30.0f;

  // Affordable when `mana` covers `cost`; sets the target height.
  bool Refresh(float mana, int32_t cost);
  // One frame of `dt` seconds; returns the current height.
  float Step(float dt);
  float height() const { return cur_; }
  float target() const { return target_; }
  bool affordable() const { return affordable_; }

 private:
  float cur_ = kFullHeight;
  float target_ = kFullHeight;
  bool affordable_ = false;
};
