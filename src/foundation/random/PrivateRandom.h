#pragma once
// The seeded random generator of the simulation. Every client of a lockstep
// match seeds its generators with values they all share and makes the same
// draws in the same frames, so they all see the same numbers.
//
// A subtractive lagged generator (a 56-entry table whose entry 0 is unused).
// Its sequence is part of the lockstep contract: do not change the seeding,
// the drawing or the number of draws an operation makes.

#include <cstdint>

#include "foundation/maths/IntFloat.h"
#include "foundation/rvo/Vector2.h"

class PrivateRandom {
 public:
  explicit PrivateRandom(int32_t seed);

  // The next raw value, in [0, 2147483646]. One draw.
  int32_t NextRaw();
  // A double in [0, 1). One draw.
  double Sample();
  double NextDouble() { return Sample(); }
  // An int in [0, max); max < 0 is an argument error. One draw.
  int32_t Next(int32_t max);
  // An int in [min, max); min == max gives min. min > max is an argument
  // error. One draw, two when max - min exceeds 2147483647.
  int32_t Next(int32_t min, int32_t max);
  // True with probability `ratio`; ratio 0 is false and draws nothing.
  bool BoolRandom(float ratio);
  // A unit direction: angle 2 x (sample x pi) in double, its cosine and sine
  // made fixed point. One draw.
  RVO::Vector2 Direction();
  // A point within `radius`: the direction first, then the distance as a
  // fraction of the radius, uniform along it (not over the disc). Two draws.
  RVO::Vector2 Circle(IntFloat radius);

  // The whole generator state, read-only, for match state hashes: equal
  // states draw equal sequences.
  static constexpr int32_t kStateTableSize = 56;
  const int32_t* state_table() const { return table_; }
  int32_t state_first() const { return first_; }
  int32_t state_second() const { return second_; }

 private:
  static constexpr int32_t kModulus = 2147483647;
  static constexpr int32_t kSeedConstant = 161803398;

  double LargeRangeSample();

  int32_t table_[56];
  int32_t first_;   // position of the last value written
  int32_t second_;  // the lagged position
};
