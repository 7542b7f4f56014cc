#include "foundation/random/SharedRandom.h"

#include <mutex>
#include <random>

namespace SharedRandom {
namespace {

// 23 random bits give every float step of [0, 1] with both ends reachable.
constexpr uint32_t kFloatSteps = (1u << 23) - 1;

struct Source {
  std::mutex lock;
  std::mt19937 engine{std::random_device{}()};
};

Source& TheSource() {
  static Source source;
  return source;
}

uint32_t NextBits() {
  Source& s = TheSource();
  std::lock_guard<std::mutex> guard(s.lock);
  return static_cast<uint32_t>(s.engine());
}

}  // namespace

float Value() {
  return static_cast<float>(NextBits() & kFloatSteps) / static_cast<float>(kFloatSteps);
}

float Range(float min, float max) {
  float t = Value();
  // This form gives exactly min at t = 0 and exactly max at t = 1, which
  // min + (max - min) * t does not always do in single precision.
  return min * (1.0f - t) + max * t;
}

int Range(int min, int max) {
  if (min >= max) return min;
  uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
  // Two draws make the modulo bias negligible for any 32-bit span.
  uint64_t bits = (static_cast<uint64_t>(NextBits()) << 32) | NextBits();
  return static_cast<int>(static_cast<int64_t>(min) + static_cast<int64_t>(bits % span));
}

void Seed(uint32_t seed) {
  Source& s = TheSource();
  std::lock_guard<std::mutex> guard(s.lock);
  s.engine.seed(seed);
}

}  // namespace SharedRandom
