// Feeds arbitrary bytes to the reader of a worker's verdict line: a worker
// that died mid-line or printed noise must give no verdict, never a crash.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "tools/audit/ReplayVerdict.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto v = ReplayVerdict::FromLine(std::string_view(reinterpret_cast<const char*>(data), size));
  if (v.has_value()) {
    // What reads as a verdict writes back as one.
    if (!ReplayVerdict::FromLine(v->ToLine()).has_value()) __builtin_trap();
  }
  return 0;
}
