// Stored replays and battle-log entries: bytes parsed once on first use, a
// log in memory held as it is, and the entry's member descriptions.

#include <gtest/gtest.h>

#include "engine/Log.h"
#include "foundation/MsgPackWriter.h"
#include "match/MatchLog.h"
#include "match/MatchLogRecorder.h"
#include "userdata/UserMatchLog4.h"
#include "userdata/UserMatchLogReplay.h"

namespace {

std::vector<uint8_t> Packed(const MatchLog& log) {
  msgpack::sbuffer out;
  MsgPackWriter w(out);
  log.Pack(w);
  return {reinterpret_cast<const uint8_t*>(out.data()), reinterpret_cast<const uint8_t*>(out.data()) + out.size()};
}

class StoredReplayTest : public ::testing::Test {
 protected:
  void SetUp() override { MatchLogRecorder::Install(); }
  void TearDown() override { MatchLogRecorder::Uninstall(); }
};

TEST_F(StoredReplayTest, BytesAreParsedOnceOnFirstUse) {
  MatchLog log;
  log.match_id = 42;
  log.members.emplace_back().client_id = 1001;
  auto good = UserMatchLogReplay::Create(1001, 42, Packed(log));
  std::shared_ptr<MatchLog> read = good->match_log();
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(read->match_id, 42);
  EXPECT_EQ(good->match_log(), read);  // kept, not parsed again

  std::vector<uint8_t> bad = Packed(log);
  bad[0] = 3;  // version 3
  auto refused = UserMatchLogReplay::Create(1001, 42, bad);
  {
    engine::LogCapture capture;
    EXPECT_EQ(refused->match_log(), nullptr);
    EXPECT_TRUE(capture.Contains(engine::LogLevel::kWarning,
                                 "match log version is invalid : log_version:3 code_version:4"));
  }
  // A failed parse is not tried again, even with good bytes now.
  refused->replay_data.data = Packed(log);
  EXPECT_EQ(refused->match_log(), nullptr);

  // A log in memory is held as it is.
  auto held = std::make_shared<MatchLog>(log);
  EXPECT_EQ(UserMatchLogReplay::Create(1001, 42, held)->match_log(), held);
}

TEST_F(StoredReplayTest, EntryMembersSkipAbsentTextsAndIgnoreOtherIndices) {
  UserMatchLog4 entry;
  entry.setMember(0, R"({"user_id":1001,"team_type":0})");
  entry.setMember(2, R"({"user_id":2002,"team_type":1})");
  entry.setMember(6, R"({"user_id":7})");
  entry.setMember(3, "not json");
  ASSERT_EQ(entry.getMembers().size(), 2u);
  EXPECT_EQ((*entry.getMember(1))["user_id"], 2002);
  EXPECT_EQ(entry.getMember(2), nullptr);
  ASSERT_NE(entry.getMemberByUserID(2002), nullptr);
  EXPECT_EQ(entry.getMemberByUserID(7), nullptr);
  EXPECT_EQ(entry.getMatchLog(), nullptr);
}

}  // namespace
