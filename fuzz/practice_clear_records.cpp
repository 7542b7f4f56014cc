// Feeds arbitrary bytes, read as a league's practice records, to the
// client's credit of a won level (the first byte picks the stage, the
// second the level's index). Bad records must read as none, never a throw
// or a crash.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "tools/client/ClientMatchModes.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  const int32_t stage = data[0];
  const int32_t index = static_cast<int8_t>(data[1]);
  const std::string_view stages(reinterpret_cast<const char*>(data + 2), size - 2);
  (void)ClientMatchModes::WithLevelCleared(stages, stage, index);
  return 0;
}
