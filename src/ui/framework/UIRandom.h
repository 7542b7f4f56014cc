#pragma once
// The interface's own random stream (sound variety and the like): never the
// shared source the computer player's picks draw from, so what the screen
// does cannot shift a match.

#include <random>

namespace UIRandom {

inline std::mt19937& Stream() {
  static std::mt19937 stream(0x5eed5eedu);
  return stream;
}

// A uniform float in [0, 1].
inline float Value() {
  return static_cast<float>(Stream()() >> 8) / static_cast<float>((1u << 24) - 1);
}

}  // namespace UIRandom
