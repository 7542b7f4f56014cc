#pragma once
// The computer opponent's configuration for a match against the AI, and the
// downloaded data files it names.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct BattleAIDataFile {
  std::string file_name;
  int32_t crc = 0;
  // Decoded text, kept on the device only.
  std::string _cached_text;

  static constexpr std::string_view msgpack_name = "BattleAIDataFile";
  static void MsgPackFields(auto& f) {
    f("file_name", &BattleAIDataFile::file_name);
    f("crc", &BattleAIDataFile::crc);
  }

  // The temporary cache folder, "/", and the file-name hash.
  std::string getLocalCachePath() const;
  // The content address of "ai_data/{file_name}.json_enc" under the primary
  // or secondary base. The name comes from the server and is put into a
  // URL, so a name that could leave its folder or change the query ("/",
  // "\", "..", "?", "%", or empty) gives none.
  std::optional<std::string> getRemoteURL(bool primary) const;

  // Where content files are served from; the application shell installs it
  // (until then the bases are empty).
  static inline std::function<std::string(bool primary)> cdn_base;

  friend bool operator==(const BattleAIDataFile& a, const BattleAIDataFile& b) {
    return a.file_name == b.file_name && a.crc == b.crc;
  }
};

struct BattleAIConfig {
  int32_t goal = 0;
  int32_t start_config_file_index = 0;
  std::vector<BattleAIDataFile> logic_list;
  std::vector<BattleAIDataFile> param_list;

  static constexpr std::string_view msgpack_name = "BattleAIConfig";
  static void MsgPackFields(auto& f) {
    f("goal", &BattleAIConfig::goal);
    f("start_config_file_index", &BattleAIConfig::start_config_file_index);
    f("logic_list", &BattleAIConfig::logic_list);
    f("param_list", &BattleAIConfig::param_list);
  }

  friend bool operator==(const BattleAIConfig&, const BattleAIConfig&) = default;
};
