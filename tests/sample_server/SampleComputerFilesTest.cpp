// The team computer's files as the game server publishes them: each one
// the computer's configuration names has the checksum the configuration
// gives it and reads back, as the client's download decodes it, to the
// text of its source file; the answer table serves them under the CDN's
// ai_data folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "ai/data/AIDataFileManager.h"
#include "tools/sample_server/SampleAnswers.h"
#include "tools/sample_server/answers/matches/SampleComputerFiles.h"

namespace {

std::string ReadText(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(SampleComputerFilesTest, EveryNamedFileIsServedWithItsChecksumAndDecodesToItsSource) {
  const std::filesystem::path data = PROJECT_DATA_DIR;
  const SampleComputerFiles files(data);
  SampleAnswers answers(data);
  ASSERT_TRUE(AIDataFileManager::LoadSettings(data / "ai_data_settings.json"));
  const BattleAIConfig& config = files.config();
  ASSERT_EQ(config.logic_list.size(), 4u);
  ASSERT_EQ(config.param_list.size(), 2u);
  EXPECT_GE(config.start_config_file_index, 1);
  EXPECT_LE(static_cast<size_t>(config.start_config_file_index), config.param_list.size());
  const std::filesystem::path graphs = data / "AI_Tool" / "Data";
  for (bool graph : {true, false}) {
    for (const BattleAIDataFile& file : graph ? config.logic_list : config.param_list) {
      SCOPED_TRACE(file.file_name);
      const std::string path = "cdn/ai_data/" + file.file_name + ".json_enc";
      const std::string* published = files.Find(path);
      ASSERT_NE(published, nullptr);
      const std::span<const uint8_t> bytes(reinterpret_cast<const uint8_t*>(published->data()), published->size());
      EXPECT_EQ(AIDataFileManager::Checksum(bytes), file.crc);
      const std::filesystem::path source = (graph ? graphs : graphs / "ConfigValue") / (file.file_name + ".json");
      EXPECT_EQ(AIDataFileManager::decode(bytes), ReadText(source));
      const auto served = answers.Get(path, {});
      ASSERT_TRUE(served.has_value());
      const std::span<const uint8_t> served_bytes(reinterpret_cast<const uint8_t*>(served->body.data()),
                                                  served->body.size());
      EXPECT_EQ(AIDataFileManager::decode(served_bytes), ReadText(source));
    }
  }
  // Nothing else under the folder, and no name that leaves it.
  EXPECT_FALSE(answers.Get("cdn/ai_data/missing.json_enc", {}).has_value());
  EXPECT_FALSE(answers.Get("cdn/ai_data/../ai_data/opening.json_enc", {}).has_value());
  AIDataFileManager::decode_key.clear();
}

}  // namespace
