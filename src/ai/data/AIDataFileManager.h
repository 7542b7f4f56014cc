#pragma once
// The AI data files a server-made match names (behaviour graphs and AI
// configurations): fetched from the CDN over HTTPS, checked against the
// checksum the match-start record carries, kept in the temporary cache as
// downloaded (enciphered, gzip-compressed), and decoded to their JSON text
// when the computer's game starts.
//
// Files are told apart by name and checksum: a configuration naming a known
// file with another checksum fetches it again. The checksum is all the
// start record carries, so the bytes that are decoded are checked against
// it once more when they are read from the cache. Decoding needs the
// scrambler key from the settings (never in code or logs) and stops at a
// size cap.
//
// One manager for the run, made at start-up. Main thread only.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/Routine.h"
#include "net/BattleAIConfig.h"

class AIDataFileManager {
 public:
  using Callback = std::function<void(bool)>;

  static void initSingleton();
  static void DestroySingleton();
  static AIDataFileManager* instance() { return _instance.get(); }

  // The settings file of the data files: {"decode_key": "...",
  // "max_decoded_bytes": N}. False (logged, the key left empty) when it is
  // missing or unusable; without a key no file decodes. The key is never
  // logged.
  static bool LoadSettings(const std::filesystem::path& file);

  // Makes every file of the configuration present and intact, graphs first,
  // then configurations, each in list order; calls back exactly once, true
  // only when all are. Run it as a routine on a long-lived host: a routine
  // stopped before its end calls back false.
  engine::Routine prepareAIFiles(BattleAIConfig ai_config, Callback callback);
  engine::Routine prepareFile(BattleAIDataFile file, Callback callback);
  // The cached copy exists and matches its checksum; a copy that does not
  // is deleted.
  bool checkLocal(const BattleAIDataFile& file);
  // Appends the files of the configuration not prepared in this run.
  void checkPrepared(const BattleAIConfig& ai_config, std::vector<BattleAIDataFile>& unprepared_file_list) const;
  // The decoded JSON text of a cached file; AIDataError when it is missing,
  // damaged or does not decode.
  std::string loadFromCache(const BattleAIDataFile& file);

  // Deciphers with the settings' key, then uncompresses; AIDataError on
  // failure.
  static std::string decode(std::span<const uint8_t> data);
  // The UTF-8 text of a gzip stream, at most `max_decoded_bytes`.
  static std::string uncompress(std::span<const uint8_t> data);
  // The checksum of stored bytes: from 0, h = h * 31 + byte, in 32 bits.
  static int32_t Checksum(std::span<const uint8_t> data);

  // Where a file is cached: the cache folder and the name's hash; none
  // without a cache folder (nothing is then fetched or stored).
  static std::optional<std::string> CachePath(const BattleAIDataFile& file);
  // The cache folder; empty: the engine's temporary cache folder.
  static inline std::filesystem::path cache_folder;

  // Settings: the scrambler key and the decoded size cap.
  static inline std::vector<uint8_t> decode_key;
  static inline size_t max_decoded_bytes = size_t{4} << 20;
  // The largest cached file read back.
  static constexpr size_t kMaxStoredBytes = size_t{16} << 20;

 private:
  using Key = std::pair<std::string, int32_t>;
  static Key KeyOf(const BattleAIDataFile& file) { return {file.file_name, file.crc}; }
  // Stores downloaded bytes in the cache; false (logged) when they cannot
  // be written.
  bool Store(const BattleAIDataFile& file, std::span<const uint8_t> bytes);

  static inline std::unique_ptr<AIDataFileManager> _instance;
  std::map<Key, std::string> _prepared_file_dic;
  std::map<Key, std::string> _decoded_cache_dic;
};
