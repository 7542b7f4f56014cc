#include "field/navigation/rvo/WideCompare.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

namespace RVO::wide_compare {
namespace {

constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
constexpr int64_t kMin = std::numeric_limits<int64_t>::min();

// Numerators round the places where truncation and the 128-bit products can
// go wrong: zero, exact multiples, their neighbours on both signs, the ends
// of the range.
const std::vector<int64_t> kNumerators = {kMin,      kMin + 1, -4000000000000000000, -10001, -10000, -9999, -11,
                                          -10,       -1,       0,                    1,      10,     11,    9999,
                                          10000,     10001,    4000000000000000000,  kMax - 1, kMax};

TEST(RvoWideCompareTest, QuotientTestsAgreeWithTheDivisionTheyReplace) {
  const std::vector<int64_t> divisors = {11, 13, 10000, 3037000499, kMax};
  for (int64_t n : kNumerators) {
    for (int64_t d : divisors) {
      const int64_t q = n / d;
      for (int64_t t : {q - 1, q, q + 1, int64_t{0}, kMin, kMax}) {
        EXPECT_EQ(QuotientBelow(n, d, t), q < t) << n << " / " << d << " vs " << t;
        // The same numerator over the negated divisor: the quotient negates.
        const int64_t qn = n / -d;
        EXPECT_EQ(QuotientAbove(n, -d, t), qn > t) << n << " / " << -d << " vs " << t;
      }
    }
  }
}

TEST(RvoWideCompareTest, RawBoundSplitsSumsOfSquaresAtTheTruncatedRange) {
  const std::vector<int64_t> ranges = {kMin, -1, 0, 1, 2, 225, 922337203685477, 922337203685478, kMax};
  const std::vector<int64_t> sums = {0, 1, 9999, 10000, 10001, 2249999, 2250000, 9223372036854770000, kMax - 1};
  for (int64_t r : ranges) {
    for (int64_t s : sums) EXPECT_EQ(s / 10000 < r, s < RawBound(r)) << s << " vs " << r;
  }
}

// Pairs inside one truncation round (round 0 spans -9999 to 9999, the
// others 10000 values), one value across a round's edge, and at the ends
// of the range.
TEST(RvoWideCompareTest, TruncatedBelowAgreesWithTheTruncatedQuotients) {
  const std::vector<int64_t> values = {kMin,  kMin + 1, -20001, -20000, -19999, -10001, -10000, -9999, -1,   0,
                                       1,     9999,     10000,  10001,  19999,  20000,  20001,  30000, kMax, kMax - 1};
  for (int64_t a : values) {
    for (int64_t b : values) EXPECT_EQ(TruncatedBelow(a, b), a / 10000 < b / 10000) << a << " vs " << b;
  }
}

}  // namespace
}  // namespace RVO::wide_compare
