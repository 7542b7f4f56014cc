// The match entry's AI step: without a configuration the match goes on at
// once; when the files cannot be prepared every member's configuration is
// cleared and the match goes on with the build order.
#include <gtest/gtest.h>

#include "ai/data/AIDataFileManager.h"
#include "ai/graph/DataFileSupport.h"
#include "app/AIFilePreparation.h"
#include "engine/log/Log.h"
#include "support/EngineJobsFixture.h"

namespace {

// Runs the coroutines that prepare the computer players' files before a match, each started on the
// fixture's host and driven until its completion callback fires. One coroutine changes a vector of
// members in place, while the other works on the member array held inside a start packet. The
// tests compare the configurations that come out with those put in, and read fetched files back
// from the cache. An AIDataFileManager has to exist during a run; the first fixture creates and
// destroys it itself.
class AIFilePreparationTest : public testing_support::EngineJobsFixture {
 public:
  AIFilePreparationTest() { AIDataFileManager::initSingleton(); }
  ~AIFilePreparationTest() override { AIDataFileManager::DestroySingleton(); }
  // Counts the calls instead of setting a flag, so a callback fired twice in the run shows as 2.
  // The coroutine changes the caller's vector, which must therefore outlive it.
  int Run(std::vector<MatchStartMember>& members) {
    int done = 0;
    Host()->StartCoroutine(PrepareMatchAIFiles(members, [&done] { ++done; }));
    EXPECT_TRUE(RunUntil([&] { return done > 0; }));
    return done;
  }
};

TEST_F(AIFilePreparationTest, WithoutAConfigurationTheMatchGoesOnAtOnce) {
  std::vector<MatchStartMember> members(2);
  engine::LogCapture log;
  EXPECT_EQ(Run(members), 1);
  EXPECT_TRUE(log.texts(engine::LogLevel::kError).empty());
}

TEST_F(AIFilePreparationTest, FilesThatCannotBePreparedClearEveryMembersConfiguration) {
  std::vector<MatchStartMember> members(3);
  // Only this member names a file. Member 2 has just a goal and member 0 nothing, so the check
  // below shows that clearing reaches members whose own files did not fail.
  members[1].ai_config.logic_list.push_back({"../elsewhere", 1, {}});
  members[1].ai_config.start_config_file_index = 1;
  members[2].ai_config.goal = 4;
  engine::LogCapture log;
  EXPECT_EQ(Run(members), 1);
  for (const MatchStartMember& m : members) EXPECT_EQ(m.ai_config, BattleAIConfig{});
  EXPECT_TRUE(log.Contains(engine::LogLevel::kError, "prepare fail : use legacy ai"));
}

// The server's start record of a computer match: the files its computer
// names are fetched, and the record the match starts from still names them.
class StartRecordPreparationTest : public testing_support::EngineJobsFixture, public graph_test::DataFileFixture {
 public:
  // Decodes the members from the packet after the coroutine ends, so a test sees what the record
  // holds then and not the vector it was built from.
  std::vector<MatchStartMember> Run(TcpMapPacket& start) {
    int done = 0;
    Host()->StartCoroutine(PrepareStartRecordAIFiles(start, [&done] { ++done; }));
    EXPECT_TRUE(RunUntil([&] { return done > 0; }));
    EXPECT_EQ(done, 1);
    return start.get<std::vector<MatchStartMember>>("array_member");
  }
  // Member 0 keeps a default configuration and member 1 gets the given one. The map id is there so
  // that a test can see other fields survive the preparation.
  TcpMapPacket ComputerMatch(const BattleAIConfig& config) {
    std::vector<MatchStartMember> members(2);
    members[1].user_data.member_id = 1;
    members[1].ai_config = config;
    TcpMapPacket start(8);
    start.put("map_id", 3);
    start.put("array_member", members);
    return start;
  }
};

TEST_F(StartRecordPreparationTest, AComputerMatchKeepsItsGraphsOnceTheirFilesAreFetched) {
  // The encoded text is what gets served, but loadFromCache is expected to return the plain JSON,
  // so the last check covers decoding as well as fetching.
  const std::string graph = graph_test::Encode(R"({"node_array":[]})");
  const std::string params = graph_test::Encode(R"({"config_array":[]})");
  Serve("g1", graph);
  Serve("p1", params);
  BattleAIConfig config;
  config.start_config_file_index = 1;
  config.logic_list = {graph_test::File("g1", graph)};
  config.param_list = {graph_test::File("p1", params)};
  TcpMapPacket start = ComputerMatch(config);
  const std::vector<MatchStartMember> members = Run(start);
  ASSERT_EQ(members.size(), 2u);
  EXPECT_EQ(members[1].ai_config, config);
  EXPECT_EQ(start.get<int32_t>("map_id"), 3);
  EXPECT_EQ(AIDataFileManager::instance()->loadFromCache(config.logic_list[0]), R"({"node_array":[]})");
}

TEST_F(StartRecordPreparationTest, FilesTheServerCannotGiveLeaveTheComputerOnItsBuildOrder) {
  BattleAIConfig config;
  // Nothing was served under this name, so the fetch has to fail.
  config.logic_list = {{"missing", 7, {}}};
  TcpMapPacket start = ComputerMatch(config);
  EXPECT_EQ(Run(start)[1].ai_config, BattleAIConfig{});
}

// Two computer members: both have their files fetched, and one member's
// missing files leave both on their build order.
TEST_F(StartRecordPreparationTest, EveryComputerMemberHasItsFilesPrepared) {
  const std::string first = graph_test::Encode(R"({"node_array":[1]})");
  const std::string second = graph_test::Encode(R"({"node_array":[2]})");
  Serve("g1", first);
  Serve("g2", second);
  BattleAIConfig a;
  a.logic_list = {graph_test::File("g1", first)};
  BattleAIConfig b;
  b.logic_list = {graph_test::File("g2", second)};
  TcpMapPacket start = ComputerMatch(a);
  std::vector<MatchStartMember> members = start.get<std::vector<MatchStartMember>>("array_member");
  members[0].ai_config = b;
  TcpMapPacket both(8);
  both.put("map_id", 3);
  both.put("array_member", members);
  const std::vector<MatchStartMember> prepared = Run(both);
  EXPECT_EQ(prepared[0].ai_config, b);
  EXPECT_EQ(prepared[1].ai_config, a);
  EXPECT_EQ(AIDataFileManager::instance()->loadFromCache(b.logic_list[0]), R"({"node_array":[2]})");
  EXPECT_EQ(AIDataFileManager::instance()->loadFromCache(a.logic_list[0]), R"({"node_array":[1]})");

  // The second computer's files are the missing ones.
  members[1].ai_config.logic_list = {{"missing", 7, {}}};
  // Member 0 still names g2, which was served and already fetched above, yet it is cleared too:
  // one failure counts for the whole match.
  TcpMapPacket one_missing(8);
  one_missing.put("map_id", 3);
  one_missing.put("array_member", members);
  for (const MatchStartMember& m : Run(one_missing)) EXPECT_EQ(m.ai_config, BattleAIConfig{});
}

}  // namespace
