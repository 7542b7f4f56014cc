// The final state hash of a short seeded match, pinned. A change that moves
// it changes what every client computes: its commit says why and updates the
// value here in the same commit.

#include <gtest/gtest.h>

#include <fmt/format.h>

#include "LockstepFixture.h"

namespace lockstep_test {
namespace {

// The opening's hero push brings the computer's hall down before the frame
// limit, against the computer's defence, so the match's last frame is
// pinned with its hash. Both sides' spell cards strike (the bladewind, the
// fire pillar and the seer have their classes).
constexpr size_t kPinnedFrames = 737;
constexpr uint64_t kPinnedFinalHash = 0x613c1f4779132774ull;

TEST(PinnedHashTest, AShortSeededMatchEndsOnItsPinnedHash) {
  RecordedRun run = PlayRecorded(Options(5, 900), false);
  ASSERT_FALSE(run.hashes.empty());
  EXPECT_EQ(run.hashes.size(), kPinnedFrames) << "the pinned match now ends after another number of frames";
  EXPECT_EQ(run.hashes.back(), kPinnedFinalHash)
      << fmt::format("the pinned match now ends on 0x{:016x}ull: if the change is meant, say why in the commit "
                     "and pin the new value",
                     run.hashes.back());
}

}  // namespace
}  // namespace lockstep_test
