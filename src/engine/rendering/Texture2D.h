#pragma once
// A texture made at run time with 32-bit texels (red, green, blue, alpha
// bytes). The headless build draws nothing, so the texels uploaded by the
// last `Apply` are kept for the code and tests that read them.

#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include "engine/Color32.h"
#include "engine/rendering/Texture.h"

namespace engine {

class Texture2D : public Texture {
 public:
  enum class WrapMode { Repeat, Clamp };

  // Every texel starts transparent black.
  Texture2D(int width, int height, bool mipmaps = false)
      : Texture("Texture2D"),
        width_(width < 0 ? 0 : width),
        height_(height < 0 ? 0 : height),
        mipmaps_(mipmaps),
        pixels_(static_cast<size_t>(width_) * static_cast<size_t>(height_)),
        uploaded_(pixels_.size()) {}

  int width() const { return width_; }
  int height() const { return height_; }
  bool mipmaps() const { return mipmaps_; }
  WrapMode wrapMode() const { return wrap_mode_; }
  void set_wrapMode(WrapMode mode) { wrap_mode_ = mode; }

  // Takes the first width × height texels, row by row; a shorter span fills
  // only what it holds.
  void SetPixels32(std::span<const Color32> texels) {
    const size_t n = texels.size() < pixels_.size() ? texels.size() : pixels_.size();
    for (size_t i = 0; i < n; ++i) pixels_[i] = texels[i];
  }
  // Uploads the texels set so far.
  void Apply() {
    uploaded_ = pixels_;
    ++apply_count_;
  }
  // What the last Apply uploaded (all transparent black before the first).
  const std::vector<Color32>& uploaded() const { return uploaded_; }
  Color32 GetUploaded(int x, int y) const {
    return uploaded_[static_cast<size_t>(x) + static_cast<size_t>(y) * static_cast<size_t>(width_)];
  }
  int apply_count() const { return apply_count_; }

  // The engine's shared plain white texture; lives for the whole run.
  static const Texture* white() {
    static const Texture texture("white");
    return &texture;
  }

 private:
  int width_ = 0;
  int height_ = 0;
  bool mipmaps_ = false;
  WrapMode wrap_mode_ = WrapMode::Repeat;
  std::vector<Color32> pixels_;
  std::vector<Color32> uploaded_;
  int apply_count_ = 0;
};

}  // namespace engine
