#pragma once
// A colour of four 8-bit channels, as textures and interface vertices store
// them.

#include <cstdint>

#include "engine/Color.h"

namespace engine {

struct Color32 {
  uint8_t r = 0;
  uint8_t g = 0;
  uint8_t b = 0;
  uint8_t a = 0;

  // Each channel clamped to 0..1, times 255, truncated.
  static Color32 FromColor(Color c) { return {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)}; }

  friend constexpr bool operator==(const Color32&, const Color32&) = default;

 private:
  static uint8_t Byte(float v) {
    const float clamped = v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v);
    return static_cast<uint8_t>(clamped * 255.0f);
  }
};

}  // namespace engine
