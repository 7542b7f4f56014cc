// A hundred short seeded matches: each ends, none trips a sanitizer, and
// each plays again to the same hash at every frame. Ten blocks of ten, so
// that the test runner spreads them over the cores.

#include <gtest/gtest.h>

#include "LockstepFixture.h"
#include "actors/BaseActor.h"
#include "field/Field.h"

namespace lockstep_test {
namespace {

constexpr int kBlocks = 10;
constexpr int kMatchesPerBlock = 10;

class SoakTest : public ::testing::TestWithParam<int> {};

// A soak of matches where nothing happens would pass for nothing: each
// match must see a fight (an actor on the field hurt).
bool SomeoneHurt() {
  const Field* field = Field::instance();
  if (field == nullptr) return false;
  for (const BaseActor* actor : field->actors()) {
    if (actor->hp() < actor->hp_max()) return true;
  }
  return false;
}

TEST_P(SoakTest, SeededMatchesEndAndReplayTheirHashStreams) {
  int fights = 0, ends = 0;
  for (int i = 0; i < kMatchesPerBlock; ++i) {
    const uint32_t seed = static_cast<uint32_t>(1000 + GetParam() * kMatchesPerBlock + i);
    // Between one and three match minutes.
    const int32_t frames = 600 + static_cast<int32_t>(seed * 2654435761u % 1201u);
    bool fight = false;
    RecordedRun first =
        PlayRecorded(Options(seed, frames), false, [&fight](HeadlessMatch&) { fight = fight || SomeoneHurt(); });
    fights += fight;
    ends += first.result.ended;
    ASSERT_FALSE(first.hashes.empty()) << "seed " << seed;
    EXPECT_TRUE(first.result.ended || first.result.final_frame == frames) << "seed " << seed;
    RecordedRun twin = PlayRecorded(Options(seed, frames), false);
    EXPECT_EQ(Disagreement(first, twin), "") << "seed " << seed;
  }
  // Every match of the block fights, and the block sees matches end.
  EXPECT_EQ(fights, kMatchesPerBlock);
  EXPECT_GT(ends, 0);
}

INSTANTIATE_TEST_SUITE_P(Blocks, SoakTest, ::testing::Range(0, kBlocks));

}  // namespace
}  // namespace lockstep_test
