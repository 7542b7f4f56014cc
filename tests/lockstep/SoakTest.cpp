// A hundred short seeded matches: each ends, none trips a sanitizer, and
// each plays again to the same hash at every frame. Ten blocks of ten, so
// that the test runner spreads them over the cores.

#include <gtest/gtest.h>

#include "LockstepFixture.h"

namespace lockstep_test {
namespace {

constexpr int kBlocks = 10;
constexpr int kMatchesPerBlock = 10;

class SoakTest : public ::testing::TestWithParam<int> {};

TEST_P(SoakTest, SeededMatchesEndAndReplayTheirHashStreams) {
  for (int i = 0; i < kMatchesPerBlock; ++i) {
    const uint32_t seed = static_cast<uint32_t>(1000 + GetParam() * kMatchesPerBlock + i);
    // Between one and three match minutes.
    const int32_t frames = 600 + static_cast<int32_t>(seed * 2654435761u % 1201u);
    RecordedRun first = PlayRecorded(Options(seed, frames), false);
    ASSERT_FALSE(first.hashes.empty()) << "seed " << seed;
    EXPECT_TRUE(first.result.ended || first.result.final_frame == frames) << "seed " << seed;
    RecordedRun twin = PlayRecorded(Options(seed, frames), false);
    EXPECT_EQ(Disagreement(first, twin), "") << "seed " << seed;
  }
}

INSTANTIATE_TEST_SUITE_P(Blocks, SoakTest, ::testing::Range(0, kBlocks));

}  // namespace
}  // namespace lockstep_test
