#include "ui/battle/boards/UnlockGauge.h"

#include <algorithm>

bool UnlockGauge::Refresh(float mana, int32_t cost) {
  affordable_ = mana >= static_cast<float>(cost);
  // A free card fills the gauge (no division by a zero price).
  const float share = cost > 0 ? mana / static_cast<float>(cost) : 1.0f;
  target_ = std::clamp(share, 0.0f, 1.0f) * kFullHeight;
  return affordable_;
}

float UnlockGauge::Step(float dt) {
  if (cur_ > target_) {
    cur_ = target_;
  } else if (cur_ < target_) {
    cur_ = std::min(target_, cur_ + kGrowPerSecond * dt);
  }
  return cur_;
}
