// Feeds arbitrary bytes to the reference-data bundle loader and to the
// revision reader. Malformed data must end in an exception that the load
// routine catches (never a crash, a read past the end or an allocation sized
// from a forged count), and a failed load must leave the tables as they were.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "engine/log/Log.h"
#include "refdata/RefDataBundle.h"
#include "refdata/RefDataManager.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool quiet = [] {
    engine::SetLogHandler([](engine::LogLevel, std::string_view) {});
    return true;
  }();
  (void)quiet;
  std::span<const uint8_t> bytes(data, size);
  (void)ReadRevisionBytes(bytes);

  RefDataManager::Clear();
  try {
    RefDataManager::UnpackRefData(bytes);
  } catch (const std::exception&) {
    // Nothing may have been swapped in by a load that failed.
    if (!RefDataManager::ref_datas().empty()) std::abort();
  }
  RefDataManager::Clear();
  return 0;
}
