#pragma once
// Smooth 2-D gradient noise with values in [0, 1] (about 0.5 on average and
// exactly 0.5 on whole-number points), the same everywhere for the same
// inputs: a fixed permutation, no state. Presentation only (float maths).

namespace engine {

float PerlinNoise(float x, float y);

}  // namespace engine
