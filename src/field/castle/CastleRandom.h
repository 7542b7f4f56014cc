#pragma once
// The lobby castle's own random stream: where a character enters and where
// a random safe point lies. It is never the match's shared source, so the
// castle can draw as it likes without moving any match's numbers; tests
// seed it.

#include <cstdint>
#include <random>

class CastleRandom {
 public:
  explicit CastleRandom(uint32_t seed = std::random_device{}()) : _engine(seed) {}
  void Seed(uint32_t seed) { _engine.seed(seed); }
  // Uniform in [min, max); min when the range is empty.
  int Range(int min, int max) {
    if (max <= min) return min;
    return std::uniform_int_distribution<int>(min, max - 1)(_engine);
  }
  float Range(float min, float max) {
    if (!(max > min)) return min;
    return std::uniform_real_distribution<float>(min, max)(_engine);
  }

 private:
  std::mt19937 _engine;
};
