// Feeds arbitrary bytes to the reader of the stand-in art's size table (a
// file of the art folder, which --art lets anyone point at), then asks for
// a size: a table that is not one is refused, never a crash.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/rendering/PlaceholderSizes.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  engine::PlaceholderSizes sizes;
  std::string error;
  sizes.Parse(std::string_view(reinterpret_cast<const char*>(data), size), error);
  (void)sizes.SizeOf("unit_archer");
  return 0;
}
