#include "foundation/random/PresentationRandom.h"

#include <mutex>
#include <random>

namespace PresentationRandom {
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

float Value() { return static_cast<float>(NextBits() & kFloatSteps) / static_cast<float>(kFloatSteps); }

float Range(float min, float max) {
  const float t = Value();
  return min * (1.0f - t) + max * t;
}

void Seed(uint32_t seed) {
  Source& s = TheSource();
  std::lock_guard<std::mutex> guard(s.lock);
  s.engine.seed(seed);
}

}  // namespace PresentationRandom
