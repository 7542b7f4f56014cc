#pragma once
// The engine's shared random source: one process-wide generator, seeded from
// the operating system on first use. Its numbers differ between clients, so it
// serves input-side choices and the AI's picks only (presentation has its own,
// `PresentationRandom`); nothing the
// lockstep simulation computes may draw from it (that is `PrivateRandom`).
//
// Locked, so a stray call from a worker thread cannot corrupt it, but the
// sequence is only reproducible when one thread draws.

#include <cstdint>

class LockedRandom;

namespace SharedRandom {

// A uniform float in [min, max], both ends included (either may be drawn).
// With min > max the roles swap; min == max gives min.
float Range(float min, float max);

// A uniform int in [min, max): max itself is never drawn; min >= max gives min.
int Range(int min, int max);

// A uniform float in [0, 1], both ends included.
float Value();

// Restarts the sequence from a fixed seed, so a test can repeat its draws.
void Seed(uint32_t seed);

// While one lives, this thread's draws come from `source` instead: the
// computers of a match that several clients compute draw from a stream of
// the match's own, which no client's input-side draws move.
class Redirect {
 public:
  explicit Redirect(LockedRandom& source);
  ~Redirect();
  Redirect(const Redirect&) = delete;
  Redirect& operator=(const Redirect&) = delete;

 private:
  LockedRandom* previous_;
};

}  // namespace SharedRandom
