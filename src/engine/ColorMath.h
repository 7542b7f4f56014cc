#pragma once
// Colour interpolation and the approximate comparison that fades use to tell
// whether a colour has arrived at its target.

#include "engine/Color.h"

namespace engine {

// From a to b by t, t clamped to 0..1, channel by channel.
inline Color LerpColor(Color a, Color b, float t) {
  if (t < 0.0f) t = 0.0f;
  if (t > 1.0f) t = 1.0f;
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// True when the four channels differ by a squared distance below 1e-10, so a
// fade that approaches its target geometrically ends.
inline bool ApproximatelyEqual(Color a, Color b) {
  const float dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b, da = a.a - b.a;
  return dr * dr + dg * dg + db * db + da * da < 9.99999944e-11f;
}

}  // namespace engine
