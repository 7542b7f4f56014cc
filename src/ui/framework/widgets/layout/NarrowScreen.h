#pragma once
// The narrow-screen test shared by the aspect corrections: width / height,
// both in pixels and divided in single precision, below 0.56. A 9:16 screen
// (0.5625) is not narrow; 9:18 (0.5) and taller screens are.

#include "engine/rendering/Screen.h"

namespace NarrowScreen {

inline constexpr float kNarrowAspect = 0.56f;

inline bool Is(const engine::Screen& screen) {
  if (screen.height <= 0) return false;
  return static_cast<float>(screen.width) / static_cast<float>(screen.height) < kNarrowAspect;
}

}  // namespace NarrowScreen
