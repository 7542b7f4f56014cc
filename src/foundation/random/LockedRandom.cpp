#include "foundation/random/LockedRandom.h"

namespace {

// 23 random bits give every float step of [0, 1] with both ends reachable.
constexpr uint32_t kFloatSteps = (1u << 23) - 1;

}  // namespace

uint32_t LockedRandom::NextBits() {
  std::lock_guard<std::mutex> guard(lock_);
  return static_cast<uint32_t>(engine_());
}

float LockedRandom::Value() {
  return static_cast<float>(NextBits() & kFloatSteps) / static_cast<float>(kFloatSteps);
}

float LockedRandom::Range(float min, float max) {
  float t = Value();
  // This form gives exactly min at t = 0 and exactly max at t = 1, which
  // min + (max - min) * t does not always do in single precision.
  return min * (1.0f - t) + max * t;
}

int LockedRandom::Range(int min, int max) {
  if (min >= max) return min;
  uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
  // Two draws make the modulo bias negligible for any 32-bit span.
  uint64_t bits = (static_cast<uint64_t>(NextBits()) << 32) | NextBits();
  return static_cast<int>(static_cast<int64_t>(min) + static_cast<int64_t>(bits % span));
}

void LockedRandom::Seed(uint32_t seed) {
  std::lock_guard<std::mutex> guard(lock_);
  engine_.seed(seed);
}
