/*
 * Computes a shake offset from its arguments alone and keeps no state between calls.
 */
#include "ui/framework/effects/NoiseGen.h"

#include <cmath>

#include "engine/PerlinNoise.h"

Vector2f NoiseGen::Shake2D(float amplitude, float frequency, int octaves, float persistance, float lacunarity,
                           float burstFrequency, int burstContrast, float time) {
  // burstFrequency must not be 1, which makes the divisor 0; at 0.5 the envelope runs on doubled
  // time.
  const float burst_time = time / (1.0f - burstFrequency);
  const float envelope = std::pow(engine::PerlinNoise(burst_time, burst_time), static_cast<float>(burstContrast));
  float a = 1.0f;
  float f = frequency;
  float sum_x = 0.0f, sum_y = 0.0f, norm = 0.0f;
  for (int i = 0; i < octaves; ++i) {
    // With f = 0.98 this samples at time * 5; a lacunarity of 20 makes the next f 19.6, about time
    // * -0.0054.
    const float c = time / (1.0f - f) / 10.0f;
    sum_x += a * ((engine::PerlinNoise(c, 0.5f) + 0.0352f) * 2.0f - 1.0f);
    sum_y += a * ((engine::PerlinNoise(0.5f, c) + 0.0345f) * 2.0f - 1.0f);
    norm += a;
    a *= persistance;
    f *= lacunarity;
  }
  // Without a layer there is nothing to normalise; a zero offset, not NaN.
  if (norm == 0.0f) return {0.0f, 0.0f};
  // Dividing by the summed weights keeps extra octaves from enlarging the shake: weights 1 and 0.2
  // give 1.2.
  return {envelope * sum_x / norm * amplitude, envelope * sum_y / norm * amplitude};
}
