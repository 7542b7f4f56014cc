#pragma once
// Layered noise for camera shakes: a slow burst envelope times a sum of
// noise octaves, each octave weaker (`persistance`) and of another speed
// (`lacunarity`). Presentation only.

#include "foundation/maths/FloatVector.h"

class NoiseGen {
 public:
  // `octaves` below 1 give no offset.
  static Vector2f Shake2D(float amplitude, float frequency, int octaves, float persistance, float lacunarity,
                          float burstFrequency, int burstContrast, float time);
};
