// The best challenge matches against the loopback game server: one request
// per hero, player and score, the older record when a request fails, and a
// season change while a request is out.

#include <gtest/gtest.h>

#include <chrono>
#include <memory>

#include "net/ClientCodeVersion.h"
#include "net/http/MessageID.h"
#include "refdata/RefTablesFixture.h"
#include "refdata/constants/ConstKeys.h"
#include "social/RecordReplies.h"
#include "social/SocialServerFixture.h"
#include "social/replays/ChallengeBestMatchManager.h"

namespace socialtest {
namespace {

using namespace std::chrono_literals;

// The record carries the current code version and revision 12 but no points; the points a caller
// sees come from its own request. The record types are registered before the record is packed.
std::shared_ptr<MsgPackMessage> BestMatchReply(int64_t match_id) {
  ChallengeBestMatchManager::RegisterTypes();
  auto best = std::make_shared<ChallengeModeBestMatch>();
  best->array_unlock_card_ref_id = {1101, 1102};
  best->best_match_id = match_id;
  best->client_code_version = ClientCodeVersion::kCurrent;
  best->refdata_revision = 12;
  return RecordReply({{"best_match", MsgPackValue::Record(best)}});
}

class BestMatchTest : public SocialServerFixture {
 protected:
  static ChallengeBestMatchManager& Best() { return ChallengeBestMatchManager::instance(); }
  std::shared_ptr<ChallengeModeBestMatch> Get(int32_t hero, int32_t user, int32_t points) {
    // Null is a valid result when no record is known, so a separate flag marks the answer.
    bool answered = false;
    std::shared_ptr<ChallengeModeBestMatch> got;
    Best().GetBestMatch(hero, user, points, [&](std::shared_ptr<ChallengeModeBestMatch> b) {
      got = std::move(b);
      answered = true;
    });
    EXPECT_TRUE(RunUntil([&] { return answered; }));
    return got;
  }
  size_t Asked() const { return Sent(MessageID::ChallengeMode_BestMatch); }
};

TEST_F(BestMatchTest, OneRequestPerScoreAndTheOlderRecordWhenOneFails) {
  game_.SetReply(MessageID::ChallengeMode_BestMatch, BestMatchReply(555));
  std::shared_ptr<ChallengeModeBestMatch> first = Get(3001, 7, 1200);
  ASSERT_TRUE(first);
  EXPECT_EQ(first->best_match_id, 555);
  // The reply never sets point, so 1200 is the score passed to Get. The cache needs it to tell
  // whether a later ask is for the same score.
  EXPECT_EQ(first->point, 1200);
  EXPECT_EQ(first->array_unlock_card_ref_id, (std::vector<int32_t>{1101, 1102}));
  std::shared_ptr<MsgPackMessage> sent = Request(MessageID::ChallengeMode_BestMatch);
  EXPECT_EQ(sent->getLong("user_id"), 7);
  EXPECT_EQ(sent->getLong("ref_id"), 3001);
  EXPECT_EQ(Get(3001, 7, 1200), first);
  EXPECT_EQ(Asked(), 1u);

  engine::LogCapture log;
  // Three ways to fail: an error result, a reply without best_match, and a best_match that is a
  // number and not a record.
  for (auto failed : {Reply(json(), 30), Reply(json()), RecordReply({{"best_match", MsgPackValue(9)}})}) {
    game_.SetReply(MessageID::ChallengeMode_BestMatch, failed);
    EXPECT_EQ(Get(3001, 7, 1300), first);  // other points: asked again, the older record answers
    // User 8 never had a record, so there is no older one to fall back on and the answer is null.
    EXPECT_EQ(Get(3001, 8, 1300), nullptr);
  }
  // One request for the first record plus two in each of the three rounds gives 7. Failures are
  // not remembered here, so user 8 is asked about again every round although the hero and score
  // stay the same.
  EXPECT_EQ(Asked(), 7u);
  EXPECT_TRUE(log.Contains(engine::LogLevel::kInfo, "UIChellengeModeRank ChallengeMode_BestMatch ack.failed"));
  EXPECT_EQ(Best().cache_data().at(3001).at(7), first);  // nothing cached by a failure
}

TEST_F(BestMatchTest, ASeasonChangeWhileARequestIsOutLeavesTheReplyUncached) {
  game_.SetReply(MessageID::ChallengeMode_BestMatch, BestMatchReply(555));
  // The delay keeps the first reply out until RemoveReplay and the second ask have run.
  game_.SetDelay(MessageID::ChallengeMode_BestMatch, 150ms);
  bool answered = false;
  std::shared_ptr<ChallengeModeBestMatch> got;
  Best().GetBestMatch(3001, 7, 1200, [&](std::shared_ptr<ChallengeModeBestMatch> b) {
    got = std::move(b);
    answered = true;
  });
  // Empties the cache while the request for user 7 is still out. Its caller must still get the
  // record, but the record must not enter the cache built afterwards.
  Best().RemoveReplay();
  // Another ask of the same hero opens a fresh map before the first reply comes.
  Best().GetBestMatch(3001, 9, 10, nullptr);
  ASSERT_TRUE(RunUntil([&] { return answered; }));
  ASSERT_TRUE(got);
  EXPECT_EQ(got->best_match_id, 555);
  // The second ask has no callback, so its cache entry is the only sign that its reply came.
  // Waiting for it shows that hero 3001 has a live map again, so the missing user 7 below is not
  // just a missing hero.
  ASSERT_TRUE(RunUntil([&] { return Best().cache_data().at(3001).contains(9); }));
  EXPECT_FALSE(Best().cache_data().at(3001).contains(7));
}

TEST_F(BestMatchTest, AReplayPlaysWithTheConfiguredRevisionAndThisCodeVersion) {
  // The configured revision is 12. The checks below change one field at a time, so each false
  // result has a single cause.
  reftest::LoadFresh({{"RefMatchConfig", Table({"id", "value"}, json::array({{Const::MatchConfig_ReplayRevision, 12}})).dump()}});
  ChallengeModeBestMatch best;
  best.refdata_revision = 12;
  best.client_code_version = ClientCodeVersion::kCurrent;
  EXPECT_TRUE(best.is_replay_available());
  best.refdata_revision = 11;
  EXPECT_FALSE(best.is_replay_available());
  // Put back to the matching value, so that only the code version differs in the next check.
  best.refdata_revision = 12;
  best.client_code_version = ClientCodeVersion::kCurrent + 1;
  // A newer code version is refused as well: the versions must be equal, not merely recent enough.
  EXPECT_FALSE(best.is_replay_available());
  engine::LogCapture log;
  best.Log();
  EXPECT_TRUE(log.Contains(engine::LogLevel::kInfo, "match_id[0], unlock_slot1[0], refdata_revision[12]"));
}

}  // namespace
}  // namespace socialtest
