// The final state hash of a short seeded match, pinned. A change that moves
// it changes what every client computes: its commit says why and updates the
// value here in the same commit.

#include <gtest/gtest.h>

#include <fmt/format.h>

#include "LockstepFixture.h"
#include "match/UserMatchPlayerData.h"
#include "userdata/LoginReplyFixture.h"
#include "userdata/UserDataManager.h"

namespace lockstep_test {
namespace {

// The opening's hero push meets heroes that use their skills (the player's
// piercing shot, the computer's teleport with its scarecrow), and both
// sides' spell cards strike; the computer's hall stands to the frame limit,
// so the match's last frame is pinned with its hash.
constexpr size_t kPinnedFrames = 900;
constexpr uint64_t kPinnedFinalHash = 0x8d7f5442317a4eaeull;

TEST(PinnedHashTest, AShortSeededMatchEndsOnItsPinnedHash) {
  RecordedRun run = PlayRecorded(Options(5, 900), false);
  ASSERT_FALSE(run.hashes.empty());
  EXPECT_EQ(run.hashes.size(), kPinnedFrames) << "the pinned match now ends after another number of frames";
  EXPECT_EQ(run.hashes.back(), kPinnedFinalHash)
      << fmt::format("the pinned match now ends on 0x{:016x}ull: if the change is meant, say why in the commit "
                     "and pin the new value",
                     run.hashes.back());
}

// The player data store's view installed, with a logged-in player in the
// first league group: what the match reads of it is for views and the end,
// so the pinned match computes the same bits.
TEST(PinnedHashTest, ThePlayerDataViewLeavesThePinnedHash) {
  UserDataManager::DestroyInstance();
  UserDataManager& store = UserDataManager::instance();
  store.Init();
  store.SetUserData(*logintest::Pack(nlohmann::ordered_json::parse(
      R"({"sync_data":{"/user":{"/game":{"":{"c":["hero","unpack_key"],"r":[[1101,3]]}},)"
      R"("/league":{"":{"c":["cur_league_ref_id","cur_point"],"r":[[1,20]]}}}}})")));
  UserMatchPlayerData::Install();
  RecordedRun run = PlayRecorded(Options(5, 900), false);
  MatchPlayerData::Install(nullptr);
  UserDataManager::DestroyInstance();
  ASSERT_FALSE(run.hashes.empty());
  EXPECT_EQ(run.hashes.back(), kPinnedFinalHash);
}

}  // namespace
}  // namespace lockstep_test
