// The match entry's AI step: without a configuration the match goes on at
// once; when the files cannot be prepared every member's configuration is
// cleared and the match goes on with the build order.
#include <gtest/gtest.h>

#include "ai/data/AIDataFileManager.h"
#include "app/AIFilePreparation.h"
#include "engine/log/Log.h"
#include "support/EngineJobsFixture.h"

namespace {

class AIFilePreparationTest : public testing_support::EngineJobsFixture {
 public:
  AIFilePreparationTest() { AIDataFileManager::initSingleton(); }
  ~AIFilePreparationTest() override { AIDataFileManager::DestroySingleton(); }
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
  members[1].ai_config.logic_list.push_back({"../elsewhere", 1, {}});
  members[1].ai_config.start_config_file_index = 1;
  members[2].ai_config.goal = 4;
  engine::LogCapture log;
  EXPECT_EQ(Run(members), 1);
  for (const MatchStartMember& m : members) EXPECT_EQ(m.ai_config, BattleAIConfig{});
  EXPECT_TRUE(log.Contains(engine::LogLevel::kError, "prepare fail : use legacy ai"));
}

}  // namespace
