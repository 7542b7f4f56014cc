/*
 * Reads the computer's graphs and configurations from the data folder, gzips and encrypts each
 * one, and holds the bytes in memory under the path they are requested by. The constructor does
 * all the work: it takes the key from the settings first, then Publish stores each file and fills
 * its entry in the configuration, so that the names, checksums and stored bytes agree. Find is a
 * plain lookup. A missing file, a missing key or a failed compression throws, so no half-filled
 * object remains.
 */
#include "tools/sample_server/answers/matches/SampleComputerFiles.h"

#include <zlib.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <span>
#include <sstream>
#include <stdexcept>

#include "ai/data/AIDataFileManager.h"
#include "foundation/util/Util.h"

namespace {

// The graphs, and the configurations they change between; the computer
// starts with the second (a calm one), its goal the third graph's.
const std::vector<std::string> kGraphs = {"opening", "economy", "defense", "offense"};
const std::vector<std::string> kConfigs = {"config_bold", "config_calm"};
constexpr int32_t kGoal = 3;
constexpr int32_t kStartConfig = 2;

std::string ReadText(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw std::runtime_error("sample server: no file " + file.string());
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::vector<uint8_t> Gzip(const std::string& text) {
  z_stream z{};
  // Adding 16 to the window bits makes zlib write a gzip header and trailer instead of its own
  // format.
  if (deflateInit2(&z, Z_BEST_COMPRESSION, Z_DEFLATED, 16 + MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK) {
    throw std::runtime_error("sample server: cannot start compressing");
  }
  // The buffer is sized for the worst case because deflate is called just once; anything but
  // Z_STREAM_END then counts as failure.
  std::vector<uint8_t> out(deflateBound(&z, static_cast<uLong>(text.size())) + 32);
  z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
  z.avail_in = static_cast<uInt>(text.size());
  z.next_out = out.data();
  z.avail_out = static_cast<uInt>(out.size());
  const int result = deflate(&z, Z_FINISH);
  out.resize(z.total_out);
  deflateEnd(&z);
  if (result != Z_STREAM_END) throw std::runtime_error("sample server: cannot compress an AI file");
  return out;
}

std::vector<uint8_t> DecodeKey(const std::filesystem::path& settings) {
  // With exceptions off, broken JSON parses to a discarded value, which is no object and so ends
  // in the same error as a missing key.
  const auto json = nlohmann::json::parse(ReadText(settings), nullptr, false);
  if (!json.is_object() || !json.contains("decode_key") || !json["decode_key"].is_string() ||
      json["decode_key"].get<std::string>().empty()) {
    throw std::runtime_error("sample server: " + settings.string() + " holds no decode key");
  }
  const std::string key = json["decode_key"].get<std::string>();
  return {key.begin(), key.end()};
}

}  // namespace

SampleComputerFiles::SampleComputerFiles(const std::filesystem::path& data_folder)
    : key_(DecodeKey(data_folder / "ai_data_settings.json")) {
  const std::filesystem::path graphs = data_folder / "AI_Tool" / "Data";
  config_.goal = kGoal;
  config_.start_config_file_index = kStartConfig;
  for (const std::string& name : kGraphs) Publish(graphs / (name + ".json"), name, config_.logic_list.emplace_back());
  for (const std::string& name : kConfigs) {
    Publish(graphs / "ConfigValue" / (name + ".json"), name, config_.param_list.emplace_back());
  }
}

void SampleComputerFiles::Publish(const std::filesystem::path& source, const std::string& name,
                                  BattleAIDataFile& named) {
  // The checksum and the stored copy must come from this one result: encryption draws random
  // values, so a second run could give other bytes.
  const std::vector<uint8_t> stored = Util::Encrypt(Gzip(ReadText(source)), key_);
  named.file_name = name;
  named.crc = AIDataFileManager::Checksum(stored);
  files_["cdn/ai_data/" + name + ".json_enc"] = std::string(stored.begin(), stored.end());
}

const std::string* SampleComputerFiles::Find(const std::string& path) const {
  auto it = files_.find(path);
  return it == files_.end() ? nullptr : &it->second;
}
