#include "foundation/util/NumberFormat.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Each format against zero (both signs), a half, a negative half, a value
// that rounds to zero, a negative and a large value. A '#' place prints no
// digit of zero, so zero with "#.#" is "" the way 0.5 is ".5"; a value that
// rounds to zero loses its sign and, with no zero section, prints with the
// first section.
TEST(NumberFormatTest, FormatsZeroNegativesHalvesAndLargeValues) {
  struct Case {
    const char* format;
    const char* zero;
    const char* minus_zero;
    const char* half;
    const char* minus_half;
    const char* tiny_negative;  // -0.004
    const char* negative;       // -1234.5
    const char* large;          // 1e10
  };
  for (const Case& c : {
           Case{"#%", "%", "%", "50%", "-50%", "%", "-123450%", "1000000000000%"},
           {"0%", "0%", "0%", "50%", "-50%", "0%", "-123450%", "1000000000000%"},
           {"0.00%", "0.00%", "0.00%", "50.00%", "-50.00%", "-0.40%", "-123450.00%", "1000000000000.00%"},
           {"P0", "0%", "0%", "50%", "-50%", "0%", "-123,450%", "1,000,000,000,000%"},
           {"P1", "0.0%", "0.0%", "50.0%", "-50.0%", "-0.4%", "-123,450.0%", "1,000,000,000,000.0%"},
           {"#.#", "", "", ".5", "-.5", "", "-1234.5", "10000000000"},
           {"#", "", "", "1", "-1", "", "-1235", "10000000000"},
           {".##", "", "", ".5", "-.5", "", "-1234.5", "10000000000"},
           {"0.#", "0", "0", "0.5", "-0.5", "0", "-1234.5", "10000000000"},
           {"00.00", "00.00", "00.00", "00.50", "-00.50", "00.00", "-1234.50", "10000000000.00"},
           {"#,#", "", "", "1", "-1", "", "-1,235", "10,000,000,000"},
           {"#,##0", "0", "0", "1", "-1", "0", "-1,235", "10,000,000,000"},
           {"#,##0,", "0", "0", "0", "0", "0", "-1", "10,000,000"},
           {"F2", "0.00", "0.00", "0.50", "-0.50", "0.00", "-1234.50", "10000000000.00"},
           {"N0", "0", "0", "1", "-1", "0", "-1,235", "10,000,000,000"},
           {"G", "0", "0", "0.5", "-0.5", "-0.004", "-1234.5", "10000000000"},
           {"0;(0)", "0", "0", "1", "(1)", "0", "(1235)", "10000000000"},
           {"#%;(#%)", "%", "%", "50%", "(50%)", "%", "(123450%)", "1000000000000%"},
           {"0.0;-0.0;zero", "zero", "zero", "0.5", "-0.5", "zero", "-1234.5", "10000000000.0"},
       }) {
    SCOPED_TRACE(c.format);
    EXPECT_EQ(NumberFormat::Format(0.0f, c.format), c.zero);
    EXPECT_EQ(NumberFormat::Format(-0.0f, c.format), c.minus_zero);
    EXPECT_EQ(NumberFormat::Format(0.5f, c.format), c.half);
    EXPECT_EQ(NumberFormat::Format(-0.5f, c.format), c.minus_half);
    EXPECT_EQ(NumberFormat::Format(-0.004f, c.format), c.tiny_negative);
    EXPECT_EQ(NumberFormat::Format(-1234.5f, c.format), c.negative);
    EXPECT_EQ(NumberFormat::Format(1e10f, c.format), c.large);
  }
}

// A negative section that rounds to zero falls back to the first section,
// which rounds the value again by its own places and may keep it non-zero.
TEST(NumberFormatTest, ValueRoundingToZeroInItsSectionUsesTheFirstSection) {
  EXPECT_EQ(NumberFormat::Format(-0.006f, "0.00;(0)"), "-0.01");
  EXPECT_EQ(NumberFormat::Format(-0.004f, "0.00;(0)"), "0.00");
  EXPECT_EQ(NumberFormat::Format(0.004f, "0.0;(0.0);nil"), "nil");
}

}  // namespace

// The allocation-free fixed writer gives what "F<n>" gives, carries and
// signs included, appended to what the buffer already holds.
TEST(NumberFormatTest, AppendFixedWritesWhatTheFixedFormatWrites) {
  for (const float v : {0.0f, -0.0f, 0.5f, -0.004f, -0.005f, 0.005f, 0.995f, 9.995f, 99.999f, -1.5f, 12.5f,
                        1.125f, 1234.5678f, 16777216.0f, 1e10f, 3e-7f, -0.0001f, 1e30f}) {
    for (int decimals : {0, 1, 2, 4}) {
      std::string out = "x";
      NumberFormat::AppendFixed(out, v, decimals);
      EXPECT_EQ(out, "x" + NumberFormat::Format(v, "F" + std::to_string(decimals))) << v << " F" << decimals;
    }
  }
}
