// Feeds arbitrary bytes, as the text of an interface label (server texts,
// player names), to the reader of code points that text layout walks with:
// every call must move on by at least one byte and stay inside the text.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/ui/text/FontFace.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  for (size_t i = 0; i < text.size();) {
    const size_t before = i;
    const char32_t code = engine::NextCodePoint(text, i);
    if (i <= before || i > text.size() || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) std::abort();
  }
  return 0;
}
