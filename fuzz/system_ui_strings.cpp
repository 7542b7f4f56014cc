// Feeds arbitrary bytes as the shipped system-string file: a wrong key,
// class, field list or row must be refused whole, never crash or apply half.
#include <cstddef>
#include <cstdint>
#include <span>

#include "engine/log/Log.h"
#include "refdata/strings/StringManager.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool quiet = [] {
    engine::SetLogHandler([](engine::LogLevel, std::string_view) {});
    return true;
  }();
  (void)quiet;
  StringManager::ClearSystemUIStrings();
  StringManager::ApplySystemUIStringFile(std::span<const uint8_t>(data, size));
  return 0;
}
