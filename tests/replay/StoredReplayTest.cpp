// Stored replays and battle-log entries: bytes parsed once on first use, a
// log in memory held as it is, and the entry's member descriptions.

#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "foundation/msgpack/MsgPackWriter.h"
#include "match/log/MatchLog.h"
#include "match/log/MatchLogRecorder.h"
#include "userdata/battlelog/UserMatchLog4.h"
#include "userdata/battlelog/UserMatchLogReplay.h"
#include "net/ClientCodeVersion.h"
#include "refdata/constants/ConstKeys.h"
#include "refdata/RefDataManager.h"
#include "refdata/RefDataPacker.h"
#include "userdata/battlelog/UserMatchLog3.h"

namespace {

// Builds small match logs and battle-log entries by hand and checks what they give back. A log is
// serialized to bytes and wrapped by UserMatchLogReplay::Create, whose match_log() is then called
// more than once to see what it keeps. Entries get one JSON text per member index and are queried
// through their getters. The canReplay() cases also depend on process-wide reference data, which
// LoadConfig replaces before each case.
std::vector<uint8_t> Packed(const MatchLog& log) {
  msgpack::sbuffer out;
  MsgPackWriter w(out);
  log.Pack(w);
  return {reinterpret_cast<const uint8_t*>(out.data()), reinterpret_cast<const uint8_t*>(out.data()) + out.size()};
}

class StoredReplayTest : public ::testing::Test {
 protected:
  // Install and Uninstall act on shared static state, so they are paired around each test.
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
  // The log starts with its version as a one-byte msgpack integer, so overwriting that byte
  // changes the version alone and leaves the rest of the bytes in place.
  bad[0] = 3;  // version 3
  auto refused = UserMatchLogReplay::Create(1001, 42, bad);
  {
    engine::LogCapture capture;
    EXPECT_EQ(refused->match_log(), nullptr);
    EXPECT_TRUE(capture.Contains(engine::LogLevel::kWarning,
                                 "match log version is invalid : log_version:3 code_version:4"));
  }
  // A failed parse is not tried again, even with good bytes now.
  refused->replay_data->data = Packed(log);
  EXPECT_EQ(refused->match_log(), nullptr);

  // A log in memory is held as it is.
  auto held = std::make_shared<MatchLog>(log);
  // Compares pointers, so an equal copy of the log would fail here.
  EXPECT_EQ(UserMatchLogReplay::Create(1001, 42, held)->match_log(), held);
}

TEST_F(StoredReplayTest, EntryMembersSkipAbsentTextsAndIgnoreOtherIndices) {
  UserMatchLog4 entry;
  entry.setMember(0, R"({"user_id":1001,"team_type":0})");
  entry.setMember(2, R"({"user_id":2002,"team_type":1})");
  // Index 6 is ignored and the text at index 3 does not parse, so just the members set at 0 and 2
  // count.
  entry.setMember(6, R"({"user_id":7})");
  entry.setMember(3, "not json");
  ASSERT_EQ(entry.getMembers().size(), 2u);
  // getMember() takes a position among the members that were read, not the index given to
  // setMember(): user 2002 was set at 2 but stands at 1, and position 2 is past the end.
  EXPECT_EQ((*entry.getMember(1))["user_id"], 2002);
  EXPECT_EQ(entry.getMember(2), nullptr);
  ASSERT_NE(entry.getMemberByUserID(2002), nullptr);
  EXPECT_EQ(entry.getMemberByUserID(7), nullptr);
  EXPECT_EQ(entry.getMatchLog(), nullptr);
}

}  // namespace

namespace {

// Replaces all reference data with a two-row config table. With 7.9 and 3 the rows read
// [[id,7.900000],[id,3.000000]], each id being the matching Const key.
void LoadConfig(float revision, float challenge_revision, bool challenge_actors) {
  std::string rows = "[[" + std::to_string(Const::MatchConfig_ReplayRevision) + "," + std::to_string(revision) + "],[" +
                     std::to_string(Const::MatchConfig_ReplayRevision_Varuvezi) + "," +
                     std::to_string(challenge_revision) + "]]";
  std::vector<RefDataTableText> tables = {{"RefMatchConfig", R"({"c":["id","value"],"r":)" + rows + "}"}};
  if (challenge_actors) tables.push_back({"RefChallengeActor", R"({"c":["id"],"r":[[100]]})"});
  // Tables are global, so those of the previous case go first.
  RefDataManager::Clear();
  RefDataManager::UnpackRefData(PackRefDataBundle(tables));
}

TEST(StoredReplayEntryTest, OpponentTeamMainMemberAndTeams) {
  UserMatchLog4 entry;
  entry.user_id = 1;
  entry.setMember(0, R"({"user_id":1,"team_type":0,"role_type":0})");
  entry.setMember(1, R"({"user_id":2,"team_type":0,"role_type":1})");
  entry.setMember(3, R"({"user_id":3,"team_type":1,"role_type":1})");
  entry.setMember(4, R"({"user_id":4,"team_type":1,"role_type":0})");
  entry.team_1 = R"({"team_type":1})";
  ASSERT_NE(entry.getOpponentTeamMainMember(), nullptr);
  // Users 3 and 4 are both on the other team; role_type 0 picks user 4, although user 3 has the
  // lower index.
  EXPECT_EQ((*entry.getOpponentTeamMainMember())["user_id"], 4);
  ASSERT_EQ(entry.getTeams().size(), 1u);
  // Only team_1 is filled, so it moves up to position 0, as members do.
  EXPECT_EQ((*entry.getTeam(0))["team_type"], 1);
  // Without the user's own description there is no opponent to name.
  entry.user_id = 99;
  EXPECT_EQ(entry.getOpponentTeamMainMember(), nullptr);
}

// Normally both the revision and the client version must match. For match type 8 with the
// challenge value at 3, a client version of 3 is enough, even with revision 0.
TEST(StoredReplayEntryTest, CanReplayByRevisionAndCodeVersion) {
  struct Case {
    const char* name;
    int32_t match_type;
    int32_t code_version;
    int32_t revision;
    bool challenge_switch;
    bool expected;
  };
  const int32_t code = ClientCodeVersion::kCurrent;
  for (const Case& c : {
           Case{"this revision and version", 2, code, 7, false, true},
           Case{"another revision", 2, code, 6, false, false},
           Case{"another version", 2, code - 1, 7, false, false},
           Case{"challenge on: challenge revision only", 8, 3, 0, true, true},
           Case{"challenge on: other version", 8, code, 7, true, false},
           Case{"challenge off: general rule", 8, code, 7, false, true},
           Case{"challenge off: challenge revision no help", 8, 3, 0, false, false},
       }) {
    SCOPED_TRACE(c.name);
    // The fraction is dropped, not rounded: 7.9 matches an entry of revision 7, and 0.5 counts as
    // switched off.
    LoadConfig(7.9f, c.challenge_switch ? 3.0f : 0.5f, true);
    UserMatchLog4 entry;
    entry.match_type = c.match_type;
    entry.client_code_version = c.code_version;
    entry.refdata_revision = c.revision;
    EXPECT_EQ(entry.canReplay(), c.expected);
  }
  RefDataManager::Clear();
}

TEST(StoredReplayEntryTest, EarlierEntryPutsTheViewerFirst) {
  UserMatchLog3 log;
  log.match_type = 4;
  log.player_id = 10;
  log.player_name = "me";
  log.opponent_id = 20;
  log.opponent_name = "them";
  const auto& mine = log.getMembers(10);
  ASSERT_EQ(mine.size(), 2u);
  EXPECT_EQ(mine[0].user_id, 10);
  EXPECT_EQ(mine[1].user_id, 20);
  EXPECT_NE(mine[1].name, "them");  // training: the opponent's localized name

  UserMatchLog3 other;
  other.player_id = 10;
  other.opponent_id = 20;
  other.opponent_name = "them";
  // Viewer 30 is not the player, so the opponent comes first; with match_type left unset, the
  // stored name is kept.
  const auto& theirs = other.getMembers(30);
  EXPECT_EQ(theirs[0].user_id, 20);
  EXPECT_EQ(theirs[0].name, "them");
}

}  // namespace
