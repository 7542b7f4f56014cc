#pragma once
// Decodes a PNG or JPEG picture (bytes from outside: a download, a cache
// file) into a 32-bit RGBA texture without mipmaps. Row 0 of the texture is
// the bottom row of the picture. A picture larger than the caps, or bytes
// that are not a whole picture, give none.

#include <cstdint>
#include <memory>
#include <span>

#include "engine/rendering/Texture2D.h"

namespace engine {

struct ImageLimits {
  int max_width = 4096;
  int max_height = 4096;
};

std::shared_ptr<Texture2D> DecodeImage(std::span<const uint8_t> bytes, const ImageLimits& limits = {});

}  // namespace engine
