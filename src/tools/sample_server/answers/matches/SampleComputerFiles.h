#pragma once
// The files a team match's computer plays from (its behaviour graphs and
// configurations, data/AI_Tool/Data and its ConfigValue folder), published
// as the client downloads them: gzip-compressed, scrambled with the decode
// key of data/ai_data_settings.json, under "cdn/ai_data/NAME.json_enc", and
// named with the checksum of those bytes in the configuration the match
// server gives the computer in the start record.
//
// Made once at the server's start (the scrambler draws from the shared
// random source); read-only after, so any thread may read it.

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "net/BattleAIConfig.h"

class SampleComputerFiles {
 public:
  // Throws std::runtime_error when a file or the key cannot be read.
  explicit SampleComputerFiles(const std::filesystem::path& data_folder);

  // The published bytes at a path under the server's root
  // ("cdn/ai_data/opening.json_enc"); none for another path.
  const std::string* Find(const std::string& path) const;
  // The computer's configuration naming every published file.
  const BattleAIConfig& config() const { return config_; }

 private:
  void Publish(const std::filesystem::path& source, const std::string& name, BattleAIDataFile& named);

  std::vector<uint8_t> key_;
  std::map<std::string, std::string> files_;
  BattleAIConfig config_;
};
