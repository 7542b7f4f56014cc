#pragma once
// Engine colours as the 8-bit channels SDL draws with.

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/Color.h"

namespace engine {

// A channel clamped to 0..1 and rounded to 0..255.
inline uint8_t ChannelByte(float v) {
  if (!(v > 0.0f)) return 0;  // NaN and negatives
  return static_cast<uint8_t>(std::lround(std::min(v, 1.0f) * 255.0f));
}

inline SDL_Color ToSdl(Color c) { return {ChannelByte(c.r), ChannelByte(c.g), ChannelByte(c.b), ChannelByte(c.a)}; }

inline Color Times(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

inline uint32_t PackRgba(SDL_Color c) {
  return (uint32_t{c.r} << 24) | (uint32_t{c.g} << 16) | (uint32_t{c.b} << 8) | uint32_t{c.a};
}

}  // namespace engine
