// The challenge screens' reading of server replies: score rows from the
// score list's sync data, a ranking page's rows and own rank, the season's
// remaining time, and a claimed reward's set and first card, with parts
// missing or of the wrong kind.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/log/Log.h"
#include "net/http/MsgPackMessage.h"
#include "tools/sample_server/net/ReplyJson.h"
#include "userdata/RewardRecords.h"
#include "ui/screens/modes/challenge/ChallengeReplies.h"
#include "ui/screens/modes/challenge/ChallengeTimes.h"
#include "userdata/ClientRecordTypes.h"
#include "userdata/league/RankingRecords.h"
#include "userdata/modes/ChallengeModeData.h"
#include "userdata/sync/SyncData.h"

namespace {

using json = nlohmann::ordered_json;

// Builds server replies as JSON, packs them into messages with ReplyJson::Pack and hands them to
// the readers of ChallengeReplies. Well-formed replies show which field ends up where; broken ones
// show that a reader answers with a default, an empty value or null. SetUp registers the message
// and record types before a test packs its first reply. The last test needs no reply and checks
// the texts ChallengeTimes makes of a number of tenths.
class ChallengeRepliesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    MsgPackMessage::RegisterTypes();
    ClientRecordTypes::Register();
    SyncData::Init();
  }
  // Captures the log for as long as the test object lives.
  engine::LogCapture log;
};

// Wraps rows in the path a score list has in sync data. The cells of a row follow the order of the
// "c" columns: {1002, 900} is hero 1002 with a highest score of 900.
json Scores(const json& rows) {
  return {{"sync_data", {{"/user", {{"/challengemode", {{"/score", {{"", {{"c", {"hero_ref_id", "cur_season_highest_score"}}, {"r", rows}}}}}}}}}}}};
}

TEST_F(ChallengeRepliesTest, ScoreRowsAreReadInOrderAndABrokenListReadsAsNone) {
  const auto rows = ChallengeReplies::ScoreRows(*ReplyJson::Pack(Scores({{1002, 900}, {1008, 754}})));
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[1]->hero_ref_id, 1008);
  EXPECT_EQ(rows[1]->cur_season_highest_score, 754);
  const json broken[] = {json::object(),                                     // no sync data
                         {{"sync_data", {{"/user", json::object()}}}},       // no score table
                         Scores({{"x", "y"}}),                               // mistyped fields
                         {{"sync_data", 7}}};                                // not a sync record
  for (const json& reply : broken) {
    const auto none = ChallengeReplies::ScoreRows(*ReplyJson::Pack(reply));
    // Passes for an empty list as well as for rows whose score fell back to 0; what must not
    // appear is a score the reply did not hold.
    for (const auto& row : none) EXPECT_EQ(row->cur_season_highest_score, 0) << reply.dump();
  }
}

TEST_F(ChallengeRepliesTest, ARankingPageReadsMissingFieldsAsDefaultsAndABadRankAsUnknown) {
  // The table has no user_id column, which the default check below relies on.
  const json table = {{"c", {"rank", "name", "point"}}, {"r", {{1, "A", 600}, {2, "B", 613}}}};
  ChallengeReplies::RankingPage page = ChallengeReplies::Ranking(*ReplyJson::Pack({{"ranking", table}, {"rank", 12}}));
  // Stops the test here because the next lines dereference the rows.
  ASSERT_TRUE(page.rows);
  ASSERT_EQ(page.rows->size(), 2u);
  EXPECT_EQ((*page.rows)[1]->point, 613);
  EXPECT_EQ((*page.rows)[1]->user_id, 0) << "a missing column reads its default";
  EXPECT_EQ(page.rank, 12);
  // A text, a fraction and an array are not converted: "12" does not become 12 and 1.5 is not cut
  // to 1. The rank reads -1, the same as when it is missing.
  for (const json& rank : {json("12"), json(1.5), json::array({12})}) {
    EXPECT_EQ(ChallengeReplies::Ranking(*ReplyJson::Pack({{"ranking", table}, {"rank", rank}})).rank, -1) << rank.dump();
  }
  EXPECT_EQ(ChallengeReplies::Ranking(*ReplyJson::Pack({{"ranking", table}})).rank, -1);
  // The rows are absent here, which is different from a table with no rows in it.
  EXPECT_FALSE(ChallengeReplies::Ranking(*ReplyJson::Pack({{"rank", 3}})).rows) << "no table, no rows";
  EXPECT_FALSE(ChallengeReplies::Ranking(*ReplyJson::Pack({{"ranking", 5}})).rows) << "not a table";
}

TEST_F(ChallengeRepliesTest, TheRemainingTimeIsANumberOrNothing) {
  EXPECT_EQ(ChallengeReplies::RemainTime(*ReplyJson::Pack({{"remain_time", 86400000}}), "t"), 86400000);
  // 5000000000 is above the 32-bit limit of 2147483647, so a reader that narrowed the value would
  // fail here.
  EXPECT_EQ(ChallengeReplies::RemainTime(*ReplyJson::Pack({{"remain_time", 5000000000LL}}), "t"), 5000000000LL);
  EXPECT_FALSE(ChallengeReplies::RemainTime(*ReplyJson::Pack({{"remain_time", "soon"}}), "t"));
  EXPECT_FALSE(ChallengeReplies::RemainTime(*ReplyJson::Pack(json::object()), "t"));
}

TEST_F(ChallengeRepliesTest, AClaimsRewardSetAndFirstCardReadAsNoneWhenMissingOrMistyped) {
  // The reward set is a table of its own, held in a cell of the common_output table.
  const json set = {{"c", {"reward_gold"}}, {"r", {{300}}}};
  const auto rewards = ChallengeReplies::ExchangeRewards(
      *ReplyJson::Pack({{"common_output", {{"c", {"reward_data_set"}}, {"r", {{set}}}}}}));
  ASSERT_NE(rewards, nullptr);
  EXPECT_EQ(rewards->reward_gold, 300);
  // Two cards, so that the order counts: the reader must return 311 from the first row, not 100.
  const json cards = {{"c", {"ref_id", "level"}}, {"r", {{311, 1}, {100, 2}}}};
  EXPECT_EQ(ChallengeReplies::FirstSyncCard(*ReplyJson::Pack({{"sync_data", {{"/user", {{"/card", {{"", cards}}}}}}}})), 311);
  const json broken[] = {json::object(),
                         {{"common_output", 7}},
                         {{"common_output", {{"c", {"reward_data_set"}}, {"r", json::array()}}}},
                         {{"common_output", {{"c", {"reward_data_set"}}, {"r", {{"gold"}}}}}},
                         {{"sync_data", 7}},
                         {{"sync_data", {{"/user", {{"/card", {{"", {{"c", {"ref_id"}}, {"r", json::array()}}}}}}}}}}};
  // Both readers get each broken reply. One that is broken for the rewards has no usable card
  // either, and the other way round, so both must answer with none.
  for (const json& reply : broken) {
    EXPECT_EQ(ChallengeReplies::ExchangeRewards(*ReplyJson::Pack(reply)), nullptr) << reply.dump();
    EXPECT_FALSE(ChallengeReplies::FirstSyncCard(*ReplyJson::Pack(reply))) << reply.dump();
  }
}

// 754 tenths are 75.4 s, shown as 1:15 with the .4 in smaller type. 36005 tenths are 3600.5 s and
// read 60:00, since minutes do not roll over into hours. Zero shows a dash instead of a time.
TEST_F(ChallengeRepliesTest, TimesCountTenthsOfASecond) {
  const struct {
    int32_t tenths;
    const char* best;
    const char* played;
  } cases[] = {{754, "1:15<size=20>.4</size>", "1:15<size=14>.4</size>"},
               {0, "-", "-"},
               {9, "0:00<size=20>.9</size>", "0:00<size=14>.9</size>"},
               {36005, "60:00<size=20>.5</size>", "60:00<size=14>.5</size>"}};
  for (const auto& c : cases) {
    // BestTime takes the size of the small digit from its caller, while AccumulateTime uses 14.
    EXPECT_EQ(ChallengeTimes::BestTime(c.tenths, 20), c.best);
    EXPECT_EQ(ChallengeTimes::AccumulateTime(c.tenths), c.played);
  }
  // A negative time reads like none at all.
  EXPECT_EQ(ChallengeTimes::AccumulateTime(-3), "-");
}

}  // namespace
