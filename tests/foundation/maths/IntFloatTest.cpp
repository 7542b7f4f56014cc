#include "foundation/maths/IntFloat.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <type_traits>

namespace {

static_assert(sizeof(IntFloat) == 8 && std::is_trivially_copyable_v<IntFloat>);
// Built at compile time, so constants of the simulation can be too.
static_assert(IntFloat(0.25).value == 2500 && (IntFloat(1) / IntFloat(3)).value == 3333);

constexpr int64_t kMin = std::numeric_limits<int64_t>::min();
constexpr int64_t kMax = std::numeric_limits<int64_t>::max();

IntFloat Raw(int64_t raw) { return IntFloat::makeNew(raw); }

TEST(IntFloatTest, NamedValuesHoldTheirRawValues) {
  struct Case {
    IntFloat value;
    int64_t raw;
  };
  for (auto [value, raw] : {Case{IntFloat::zero, 0}, {IntFloat::one, 10000}, {IntFloat::two, 20000},
                            {IntFloat::three, 30000}, {IntFloat::half, 5000}, {IntFloat::quarter, 2500},
                            {IntFloat::maxValue, 1000000000}, {IntFloat::PositiveInfinity, 1000000000},
                            {IntFloat::minus_one, -10000}, {IntFloat::two_pi, 62832}}) {
    EXPECT_EQ(value.value, raw);
  }
  EXPECT_EQ(IntFloat::maxValue, IntFloat::PositiveInfinity);
  EXPECT_GT(IntFloat::maxValue + IntFloat::one, IntFloat::maxValue);  // no clamping
}

// The float is widened exactly, so its binary value decides the rounding.
TEST(IntFloatTest, FromFloatRoundsTheExactValueHalfToEven) {
  struct Case {
    float in;
    int64_t raw;
  };
  for (auto [in, raw] : {Case{0.1f, 1000}, {0.3f, 3000}, {0.00005f, 0}, {0.00025f, 3}, {0.00015f, 2},
                         {-0.00015f, -2}, {0.001f, 10}, {-0.001f, -10}, {57.29578f, 572958}, {1e-15f, 0}}) {
    EXPECT_EQ(IntFloat(in).value, raw) << in;
  }
}

// The double product is rounded once before the tie test.
TEST(IntFloatTest, FromDoubleRoundsTheProductHalfToEven) {
  struct Case {
    double in;
    int64_t raw;
  };
  for (auto [in, raw] : {Case{0.00005, 0}, {0.00015, 1}, {1.00005, 10001}, {2.5, 25000}, {0.00025, 2},
                         {-0.00005, 0}, {-0.00025, -2}, {6.283185307179586, 62832}, {-1.23456, -12346}}) {
    EXPECT_EQ(IntFloat(in).value, raw) << in;
  }
  EXPECT_EQ(IntFloat(-7).value, -70000);
  EXPECT_EQ(IntFloat(std::numeric_limits<int>::min()).value, int64_t{std::numeric_limits<int>::min()} * 10000);
}

TEST(IntFloatTest, UnrepresentableInputSaturatesOrIsZero) {
  EXPECT_EQ(IntFloat(std::nan("")).value, 0);
  EXPECT_EQ(IntFloat(std::numeric_limits<double>::infinity()).value, kMax);
  EXPECT_EQ(IntFloat(-std::numeric_limits<float>::infinity()).value, kMin);
  EXPECT_EQ(IntFloat(1e300).value, kMax);
  EXPECT_EQ(static_cast<int>(Raw(kMax)), std::numeric_limits<int>::max());
  EXPECT_EQ(static_cast<int>(Raw(kMin)), std::numeric_limits<int>::min());
}

TEST(IntFloatTest, IntConversionRoundsTiesToEven) {
  struct Case {
    int64_t raw;
    int out;
  };
  for (auto [raw, out] : {Case{25000, 2}, {35000, 4}, {-25000, -2}, {15000, 2}, {5000, 0}, {-5000, 0},
                          {15001, 2}, {14999, 1}, {-15001, -2}, {62832, 6}}) {
    EXPECT_EQ(static_cast<int>(Raw(raw)), out) << raw;
  }
}

TEST(IntFloatTest, DoubleAndFloatConversionsGiveTheNearestFourDecimalValue) {
  EXPECT_EQ(static_cast<double>(Raw(12345)), 1.2345);
  EXPECT_EQ(static_cast<double>(Raw(1)), 0.0001);
  EXPECT_EQ(static_cast<double>(Raw(-62832)), -6.2832);
  EXPECT_EQ(static_cast<float>(Raw(12345)), 1.2345f);
  // raw × 0.0001 alone is 0.00030000000000000003; the rounding to 4
  // decimals takes it back to the double nearest to 0.0003.
  EXPECT_EQ(static_cast<double>(Raw(3)), 0.0003);
}

TEST(IntFloatTest, MultiplicationTruncatesTowardZero) {
  struct Case {
    int64_t a, b, raw;
  };
  for (auto [a, b, raw] : {Case{50000, -30000, -150000}, {1, 9999, 0}, {-1, 9999, 0}, {1, 1, 0},
                           {-5000, 3, -1}, {15000, 15000, 22500}, {-15000, -15000, 22500}}) {
    EXPECT_EQ((Raw(a) * Raw(b)).value, raw) << a << " * " << b;
  }
}

TEST(IntFloatTest, DivisionTruncatesTowardZeroAndByZeroIsZero) {
  struct Case {
    int64_t a, b, raw;
  };
  for (auto [a, b, raw] : {Case{10000, 30000, 3333}, {-10000, 30000, -3333}, {20000, 30000, 6666},
                           {10000, -30000, -3333}, {70000, 0, 0}, {0, 0, 0}, {-70000, 0, 0}, {1, 20000, 0}}) {
    EXPECT_EQ((Raw(a) / Raw(b)).value, raw) << a << " / " << b;
  }
}

// Overflow wraps in 64 bits on every path and never traps: the simulation
// must not die, whatever a peer's numbers do.
TEST(IntFloatTest, OverflowWrapsAround) {
  EXPECT_EQ((Raw(kMax) + Raw(1)).value, kMin);
  EXPECT_EQ((Raw(kMin) - Raw(1)).value, kMax);
  EXPECT_EQ((-Raw(kMin)).value, kMin);
  // 2^59 × 10000 wraps to exactly the most negative value; dividing that by
  // raw -1 is the one quotient that overflows, and it wraps to itself too.
  EXPECT_EQ((Raw(int64_t{1} << 59) / Raw(-1)).value, kMin);
  EXPECT_EQ((Raw(int64_t{1} << 40) * Raw(int64_t{1} << 40)).value, 0);  // low 64 bits are 0
}

TEST(IntFloatTest, ComparisonsAndEqualsUseTheRawValue) {
  EXPECT_LT(Raw(-1), Raw(0));
  EXPECT_LE(Raw(5), Raw(5));
  EXPECT_GT(Raw(kMax), Raw(kMin));
  EXPECT_TRUE(IntFloat(0.5).Equals(IntFloat::half));
  EXPECT_NE(IntFloat(0.5), IntFloat(0.5001));
  IntFloat v = IntFloat::one;
  v += IntFloat::half;
  v *= IntFloat::two;
  EXPECT_EQ(v, IntFloat::three);
}

TEST(IntFloatTest, ToStringFormatsTheFloatValue) {
  struct Case {
    int64_t raw;
    const char* format;
    const char* text;
  };
  for (auto [raw, format, text] : {
           Case{12345, "F2", "1.23"},
           {-15000, "F1", "-1.5"},
           {10050, "F2", "1.01"},  // read as 1.005, not the float's 1.00499999...
           {-10, "F2", "0.00"},
           {25000, "N0", "3"},  // halves go away from zero
           {12345000, "N1", "1,234.5"},
           {12345, "0.##", "1.23"},
           {10000, "0.##", "1"},
           {5000, "#.#", ".5"},
           {125000, ".##", "12.5"},
           {2500, "#%", "25%"},
           {1250, "P0", "13%"},
           {-50000, "0;(0)", "(5)"},
           {0, "0.0;-0.0;zero", "zero"},
           {12345, "G", "1.2345"},
           {12345, "", "1.2345"},
           {123456780, "#,##0", "12,346"},
       }) {
    EXPECT_EQ(Raw(raw).ToString(format), text) << raw << " as " << format;
  }
}

}  // namespace
