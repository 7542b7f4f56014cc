// The final state hash of a short seeded match, pinned. A change that moves
// it changes what every client computes: its commit says why and updates the
// value here in the same commit.

#include <gtest/gtest.h>

#include <fmt/format.h>

#include "LockstepFixture.h"
#include "match/brain/MatchBrain.h"
#include "match/cards/MatchCard.h"
#include "match/services/UserMatchPlayerData.h"
#include "userdata/LoginReplyFixture.h"
#include "userdata/UserDataManager.h"

namespace lockstep_test {
namespace {

// The opening's hero push meets heroes that use their skills (the player's
// piercing shot, the computer's teleport with its scarecrow), and both
// sides' spell cards strike; the computer's hall stands to the frame limit,
// so the match's last frame is pinned with its hash.
constexpr size_t kPinnedFrames = 900;
constexpr uint64_t kPinnedFinalHash = 0x5d0b14ebfe35fde3ull;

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

// Two armies of goblins, 160 a side, given at frame 30 in blocks
// facing each other across the middle, meet and fight to frame 180: every
// goblin searches its targets among a crowd of enemies each frame, and the
// crowd packs densely, so this pins the searches and the avoidance at scale.
constexpr uint64_t kPinnedBattleHash = 0x7b814154c4277e8dull;

void GiveArmy(MatchBrain& brain, int count, int team) {
  MatchCard& card = brain.MakeExtraCard(100, 1);
  const double side = team == 0 ? -1.0 : 1.0;
  for (int i = 0; i < count; ++i) {
    const int c = i % 32, r = i / 32;
    brain.SpawnCard(card, RVO::Vector2(IntFloat(-150.0 + 300.0 * c / 31), IntFloat(side * (25.0 + 8.0 * r))));
  }
}

TEST(PinnedHashTest, ABattleOfArmiesEndsOnItsPinnedHash) {
  bool given = false;
  RecordedRun run = PlayRecorded(Options(7, 180), false, [&given](HeadlessMatch& match) {
    if (given || match.frame() < 30) return;
    given = true;
    GiveArmy(match.player(), 160, 0);
    GiveArmy(match.computer(), 160, 1);
  });
  ASSERT_EQ(run.hashes.size(), 180u);
  EXPECT_EQ(run.hashes.back(), kPinnedBattleHash)
      << fmt::format("the pinned battle now ends on 0x{:016x}ull", run.hashes.back());
}

}  // namespace
}  // namespace lockstep_test
