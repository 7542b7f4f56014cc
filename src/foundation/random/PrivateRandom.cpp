/*
 * Fills a table from the seed, then makes each raw number by subtracting two entries and writing
 * the result back over the first. Sample scales a raw number to a fraction, and the other draws
 * build on one or the other. Every draw therefore changes what all later ones return.
 */
#include "foundation/random/PrivateRandom.h"

#include <cstdlib>
#include <limits>
#include <stdexcept>

#include "foundation/maths/SimMath.h"

namespace {

// Signed 32-bit arithmetic with wrap-around, without undefined behaviour.
int32_t WrapSub(int32_t a, int32_t b) {
  return static_cast<int32_t>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b));
}
int32_t WrapAdd(int32_t a, int32_t b) {
  return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}

}  // namespace

PrivateRandom::PrivateRandom(int32_t seed) {
  // abs of the lowest int would overflow, so it is replaced first. A seed and its negative give
  // the same sequence.
  int32_t a = seed == std::numeric_limits<int32_t>::min() ? kModulus : std::abs(seed);
  int32_t mj = WrapSub(kSeedConstant, a);
  table_[0] = 0;
  table_[55] = mj;
  int32_t mk = 1;
  for (int i = 1; i < 55; ++i) {
    // 21 and 55 share no factor, so the steps 21, 42, 8, ... fill entries 1 to 54 once each.
    int ii = (21 * i) % 55;
    table_[ii] = mk;
    mk = WrapSub(mj, mk);
    if (mk < 0) mk = WrapAdd(mk, kModulus);
    mj = table_[ii];
  }
  for (int pass = 0; pass < 4; ++pass) {
    for (int i = 1; i < 56; ++i) {
      // Works in place, so later entries mix in values already changed in this pass; the loop
      // order matters.
      table_[i] = WrapSub(table_[i], table_[1 + (i + 30) % 55]);
      if (table_[i] < 0) table_[i] = WrapAdd(table_[i], kModulus);
    }
  }
  first_ = 0;
  second_ = 21;
}

int32_t PrivateRandom::NextRaw() {
  if (++first_ >= 56) first_ = 1;
  if (++second_ >= 56) second_ = 1;
  int32_t r = WrapSub(table_[first_], table_[second_]);
  // Keeps the result below kModulus, so that Sample stays below 1.
  if (r == kModulus) r = kModulus - 1;
  if (r < 0) r = WrapAdd(r, kModulus);
  table_[first_] = r;
  return r;
}

double PrivateRandom::Sample() { return NextRaw() * (1.0 / kModulus); }

int32_t PrivateRandom::Next(int32_t max) {
  if (max < 0) throw std::invalid_argument("PrivateRandom: max must not be negative");
  return static_cast<int32_t>(Sample() * max);
}

int32_t PrivateRandom::Next(int32_t min, int32_t max) {
  if (min > max) throw std::invalid_argument("PrivateRandom: min must not exceed max");
  int64_t range = static_cast<int64_t>(max) - min;
  // The width is taken in 64 bits because max - min can overflow an int. For Next(-3, 3) a sample
  // of 0.75 gives 4.5, cut to 4, so 1.
  if (range <= kModulus) return static_cast<int32_t>(Sample() * static_cast<double>(range)) + min;
  // The sum lies in [min, max), so narrowing it to int loses nothing.
  return static_cast<int32_t>(static_cast<int64_t>(LargeRangeSample() * static_cast<double>(range)) + min);
}

double PrivateRandom::LargeRangeSample() {
  int32_t r = NextRaw();
  // The second draw only picks the sign. The sum below then lies in 0 to 4294967292, so the
  // quotient stays under 1.
  if (NextRaw() % 2 == 0) r = -r;
  return (r + 2147483646.0) / 4294967293.0;
}

bool PrivateRandom::BoolRandom(float ratio) {
  // Without this, a sample of exactly 0 would pass the <= test.
  if (ratio == 0) return false;
  return Sample() <= static_cast<double>(ratio);
}

RVO::Vector2 PrivateRandom::Direction() {
  double angle = 2.0 * (Sample() * 3.141592653589793);
  return RVO::Vector2(IntFloat(SimMath::Cos(angle)), IntFloat(SimMath::Sin(angle)));
}

RVO::Vector2 PrivateRandom::Circle(IntFloat radius) {
  // A statement of its own fixes the order of the two draws.
  RVO::Vector2 direction = Direction();
  IntFloat fraction(NextDouble());
  return direction * (radius * fraction);
}
