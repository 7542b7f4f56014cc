/*
 * Maps a tween's time fraction to its eased progress, by closed formulas or by a search through a
 * curve's keys, and keeps no state.
 */
#include "engine/tween/Easing.h"

namespace engine {

namespace {
constexpr float kBackAmount = 1.70158f;
}  // namespace

float AnimationCurve::Evaluate(float t) const {
  if (keys.empty()) return t;
  if (t <= keys.front().time) return keys.front().value;
  for (std::size_t i = 1; i < keys.size(); ++i) {
    const Key& a = keys[i - 1];
    const Key& b = keys[i];
    // Keys must be in rising time order, since the first one at or after t ends the segment; keys
    // (0, 0) and (1, 2) give 0.5 at t = 0.25.
    if (t <= b.time) {
      const float span = b.time - a.time;
      return span > 0.0f ? a.value + (b.value - a.value) * (t - a.time) / span : b.value;
    }
  }
  return keys.back().value;
}

float Ease(EaseType type, float t, float overshoot, const AnimationCurve* curve) {
  const float s = kBackAmount * overshoot;
  switch (type) {
    case EaseType::linear: return t;
    case EaseType::easeOutQuart: {
      const float u = 1.0f - t;
      return 1.0f - u * u * u * u;
    }
    // At t = 0.5 and overshoot 1 this is 0.25 * (1.35079 - 1.70158), about -0.088.
    case EaseType::easeInBack: return t * t * ((s + 1.0f) * t - s);
    case EaseType::easeOutBack: {
      const float u = t - 1.0f;
      return u * u * ((s + 1.0f) * u + s) + 1.0f;
    }
    case EaseType::animationCurve: return curve != nullptr ? curve->Evaluate(t) : t;
    case EaseType::easeOutQuad: return t * (2.0f - t);
    case EaseType::easeInQuad: return t * t;
  }
  return t;
}

}  // namespace engine
