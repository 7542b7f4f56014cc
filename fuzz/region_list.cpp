// The region list from the content servers: any text either lists regions
// with a port of 1-65535 or is refused with a runtime error.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <string_view>

#include "net/client/RegionLatencyChecker.h"

namespace {

void Check(void*, const std::string&, const std::string&, int port) {
  if (port < 1 || port > 65535) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  try {
    RegionLatencyChecker::parseRegionList(std::string_view(reinterpret_cast<const char*>(data), size), nullptr,
                                          &Check);
  } catch (const std::runtime_error&) {
  }
  return 0;
}
