// Feeds arbitrary bytes to the picture decoder as a downloaded or cached web
// picture. It must give a texture within the size caps, or none.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "engine/rendering/ImageDecode.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  engine::ImageLimits limits;
  limits.max_width = 256;
  limits.max_height = 256;
  auto texture = engine::DecodeImage(std::span<const uint8_t>(data, size), limits);
  if (texture && (texture->width() < 1 || texture->width() > 256 || texture->height() < 1 || texture->height() > 256 ||
                  texture->uploaded().size() != static_cast<size_t>(texture->width() * texture->height()))) {
    std::abort();
  }
  return 0;
}
