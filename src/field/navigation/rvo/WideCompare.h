#pragma once
// Comparisons of a truncated 64-bit quotient with a bound, decided without
// the division. The crowd divides in many places only to compare the result
// or to keep it when it beats a bound; the test alone is a 128-bit product,
// far cheaper than a 64-bit division, and gives the same answer for every
// input, so the division is left for the results that are kept.

#include <cstdint>

namespace RVO::wide_compare {

__extension__ typedef __int128 Wide;

// Whether trunc(n / d) < t for d > 0: for n >= 0 the quotient is the floor,
// below t exactly when n < t * d; for n < 0 it is the ceiling, below t
// exactly when n <= (t - 1) * d. The products are exact in 128 bits.
inline bool QuotientBelow(int64_t n, int64_t d, int64_t t) {
  const Wide td = static_cast<Wide>(t) * d;
  return n >= 0 ? n < td : n <= td - d;
}

// Whether trunc(n / d) > t for d < 0: the quotient of m = -n by e = -d > 0
// (exact in 128 bits), above t exactly when m >= (t + 1) * e for m >= 0 and
// when m > t * e for m < 0.
inline bool QuotientAbove(int64_t n, int64_t d, int64_t t) {
  const Wide m = -static_cast<Wide>(n);
  const Wide e = -static_cast<Wide>(d);
  const Wide te = static_cast<Wide>(t) * e;
  return m >= 0 ? m >= te + e : m > te;
}

// The least s >= 0 with trunc(s / 10000) >= r, so that for every s in
// [0, 2^63 - 1) trunc(s / 10000) < r exactly when s < RawBound(r).
inline int64_t RawBound(int64_t r) {
  constexpr int64_t kScale = 10000;
  if (r <= 0) return 0;
  if (r > INT64_MAX / kScale) return INT64_MAX;
  return r * kScale;
}

// Whether trunc(a / 10000) < trunc(b / 10000), mostly without dividing.
// Truncation keeps order, so a >= b gives false. Each truncation round
// holds fewer than 20000 values (round 0 holds -9999 to 9999, the others
// 10000), so b - a >= 20000 (exact in 128 bits) puts them in different
// rounds and gives true. Only closer values need the quotients.
inline bool TruncatedBelow(int64_t a, int64_t b) {
  constexpr int64_t kScale = 10000;
  if (a >= b) return false;
  if (static_cast<Wide>(b) - a >= 2 * kScale) return true;
  return a / kScale < b / kScale;
}

}  // namespace RVO::wide_compare
