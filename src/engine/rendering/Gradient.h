#pragma once
// A colour gradient over 0..1: colour keys and alpha keys, each sorted by
// time and blended linearly between neighbours (held flat before the first
// and after the last key). Up to eight keys of each kind, stored in place,
// so setting keys every frame allocates nothing. `MinMaxGradient` is what a
// particle module takes: a single colour or a gradient.

#include <algorithm>
#include <array>
#include <cstddef>
#include <initializer_list>

#include "engine/Color.h"

namespace engine {

struct GradientColorKey {
  Color color{1, 1, 1, 1};
  float time = 0.0f;
};

struct GradientAlphaKey {
  float alpha = 1.0f;
  float time = 0.0f;
};

class Gradient {
 public:
  static constexpr size_t kMaxKeys = 8;

  // Keys past the eighth are dropped; each kind is sorted by time.
  void SetKeys(std::initializer_list<GradientColorKey> colors, std::initializer_list<GradientAlphaKey> alphas) {
    color_count_ = Copy(colors, color_keys_);
    alpha_count_ = Copy(alphas, alpha_keys_);
  }
  size_t colorKeyCount() const { return color_count_; }
  size_t alphaKeyCount() const { return alpha_count_; }
  const GradientColorKey& colorKey(size_t i) const { return color_keys_[i]; }
  const GradientAlphaKey& alphaKey(size_t i) const { return alpha_keys_[i]; }

  // White and opaque where a kind has no keys.
  Color Evaluate(float time) const {
    Color c{1, 1, 1, 1};
    if (color_count_ > 0) {
      const auto [a, b, f] = Span(color_keys_, color_count_, time);
      c.r = a.color.r + (b.color.r - a.color.r) * f;
      c.g = a.color.g + (b.color.g - a.color.g) * f;
      c.b = a.color.b + (b.color.b - a.color.b) * f;
    }
    if (alpha_count_ > 0) {
      const auto [a, b, f] = Span(alpha_keys_, alpha_count_, time);
      c.a = a.alpha + (b.alpha - a.alpha) * f;
    }
    return c;
  }

 private:
  template <class Key>
  static size_t Copy(std::initializer_list<Key> from, std::array<Key, kMaxKeys>& to) {
    const size_t n = std::min(from.size(), kMaxKeys);
    std::copy_n(from.begin(), n, to.begin());
    std::stable_sort(to.begin(), to.begin() + static_cast<std::ptrdiff_t>(n),
                     [](const Key& x, const Key& y) { return x.time < y.time; });
    return n;
  }
  template <class Key>
  struct Between {
    const Key& a;
    const Key& b;
    float f;
  };
  template <class Key>
  static Between<Key> Span(const std::array<Key, kMaxKeys>& keys, size_t count, float time) {
    if (time <= keys[0].time) return {keys[0], keys[0], 0.0f};
    for (size_t i = 1; i < count; ++i) {
      if (time <= keys[i].time) {
        const float span = keys[i].time - keys[i - 1].time;
        return {keys[i - 1], keys[i], span > 0.0f ? (time - keys[i - 1].time) / span : 1.0f};
      }
    }
    return {keys[count - 1], keys[count - 1], 0.0f};
  }

  std::array<GradientColorKey, kMaxKeys> color_keys_{};
  std::array<GradientAlphaKey, kMaxKeys> alpha_keys_{};
  size_t color_count_ = 0;
  size_t alpha_count_ = 0;
};

// A colour module's value: one colour, or a gradient over the particle's life.
struct MinMaxGradient {
  enum class Mode { Color = 0, Gradient = 1 };
  Mode mode = Mode::Color;
  Color color{1, 1, 1, 1};
  Gradient gradient;

  MinMaxGradient() = default;
  MinMaxGradient(Color c) : mode(Mode::Color), color(c) {}  // NOLINT: converts as the engine's does
  MinMaxGradient(const Gradient& g) : mode(Mode::Gradient), gradient(g) {}  // NOLINT

  // The colour at a fraction of a particle's life.
  Color Evaluate(float life) const { return mode == Mode::Color ? color : gradient.Evaluate(life); }
};

}  // namespace engine
