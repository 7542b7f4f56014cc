#pragma once
// The ease curves of tweens: how far along its way (0 … 1, the back curves
// a little past either end) a value is at a fraction t of its duration.

#include <cstddef>
#include <vector>

namespace engine {

enum class EaseType {
  linear,
  easeOutQuart,
  easeInBack,   // draws back before it starts
  easeOutBack,  // overshoots the end, then settles
  animationCurve,
  easeOutQuad,
  easeInQuad,
};

// A curve of keys (time, value) joined by straight lines; flat before the
// first key and after the last. An empty curve is the straight line.
struct AnimationCurve {
  struct Key {
    float time = 0.0f;
    float value = 0.0f;
  };
  std::vector<Key> keys;

  float Evaluate(float t) const;
};

// The back curves' overshoot: 1 is the standard amount (s = 1.70158).
float Ease(EaseType type, float t, float overshoot = 1.0f, const AnimationCurve* curve = nullptr);

}  // namespace engine
