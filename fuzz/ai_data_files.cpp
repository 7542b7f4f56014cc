// Feeds arbitrary bytes to the AI data files' two readers of the device: the
// settings file (first byte even) and a downloaded file in the cache (odd),
// read back with a fixed key through its checksum and its decoding. A bad
// settings file leaves no key; a bad cached file ends in AIDataError, never
// a crash, and what decodes is never longer than the decoded size cap.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "FuzzFiles.h"
#include "FuzzSetup.h"
#include "ai/data/AIDataFileManager.h"
#include "ai/graph/JSONSerializer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool ready = [] {
    fuzz_setup::SilenceLog();
    AIDataFileManager::cache_folder = fuzz_files::Folder();
    return true;
  }();
  (void)ready;
  if (size == 0) return 0;
  if (data[0] % 2 == 0) {
    const auto file = fuzz_files::Folder() / "ai_settings.json";
    fuzz_files::Write(file, data + 1, size - 1);
    if (!AIDataFileManager::LoadSettings(file) && !AIDataFileManager::decode_key.empty()) std::abort();
    return 0;
  }
  AIDataFileManager::decode_key = {'f', 'u', 'z', 'z'};
  AIDataFileManager::max_decoded_bytes = size_t{1} << 20;
  AIDataFileManager::initSingleton();
  BattleAIDataFile file;
  file.file_name = "fuzzed_graph.json";
  file.crc = AIDataFileManager::Checksum(std::span<const uint8_t>(data + 1, size - 1));
  fuzz_files::Write(*AIDataFileManager::CachePath(file), data + 1, size - 1);
  try {
    const std::string text = AIDataFileManager::instance()->loadFromCache(file);
    if (text.size() > AIDataFileManager::max_decoded_bytes) std::abort();
  } catch (const AIDataError&) {
  }
  AIDataFileManager::DestroySingleton();
  return 0;
}
