#pragma once
// A colour of four single-precision channels, red, green, blue and alpha,
// nominally 0..1. Channels above 1 are kept as given (some interface colours
// carry them); how they look is the renderer's business.

namespace engine {

struct Color {
  float r = 0.0f;
  float g = 0.0f;
  float b = 0.0f;
  float a = 1.0f;

  // A colour given in 8-bit channels, each channel / 255.
  static constexpr Color FromBytes(int r, int g, int b, int a = 255) {
    return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f,
            static_cast<float>(b) / 255.0f, static_cast<float>(a) / 255.0f};
  }

  friend constexpr bool operator==(const Color&, const Color&) = default;
};

}  // namespace engine
