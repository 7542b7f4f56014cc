#pragma once
// One random generator behind a lock, seeded from the operating system: the
// engine of the shared and the presentation sources, each of which holds
// its own. Locked, so a stray call from a worker thread cannot corrupt it;
// its sequence repeats only while one thread draws.

#include <cstdint>
#include <mutex>
#include <random>

class LockedRandom {
 public:
  LockedRandom() = default;
  LockedRandom(const LockedRandom&) = delete;
  LockedRandom& operator=(const LockedRandom&) = delete;

  // A uniform float in [0, 1], both ends included.
  float Value();
  // A uniform float in [min, max], both ends included (either may be drawn).
  // With min > max the roles swap; min == max gives min.
  float Range(float min, float max);
  // A uniform int in [min, max): max itself is never drawn; min >= max gives min.
  int Range(int min, int max);
  // Restarts the sequence from a fixed seed.
  void Seed(uint32_t seed);

 private:
  uint32_t NextBits();

  std::mutex lock_;
  std::mt19937 engine_{std::random_device{}()};
};
