#include "engine/draw/FrameFilters.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr uint32_t Pack(float r, float g, float b, float a) {
  const auto byte = [](float v) { return static_cast<uint32_t>(std::clamp(v, 0.0f, 255.0f) + 0.5f); };
  return (byte(a) << 24) | (byte(r) << 16) | (byte(g) << 8) | byte(b);
}

float Channel(uint32_t p, int shift) { return static_cast<float>((p >> shift) & 0xFFu); }

}  // namespace

FrameFilters::~FrameFilters() {
  if (texture_ != nullptr) SDL_DestroyTexture(texture_);
}

bool FrameFilters::Read(const SDL_Rect& rect) {
  if (rect.w <= 0 || rect.h <= 0) return false;
  width_ = rect.w;
  height_ = rect.h;
  pixels_.resize(static_cast<size_t>(width_) * static_cast<size_t>(height_));
  return SDL_RenderReadPixels(renderer_, &rect, SDL_PIXELFORMAT_ARGB8888, pixels_.data(), width_ * 4) == 0;
}

void FrameFilters::Put(const SDL_Rect& rect, const SDL_Rect* clip) {
  if (texture_ == nullptr || texture_w_ != width_ || texture_h_ != height_) {
    if (texture_ != nullptr) SDL_DestroyTexture(texture_);
    texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, width_, height_);
    texture_w_ = width_;
    texture_h_ = height_;
    if (texture_ == nullptr) return;
    SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_BLEND);
  }
  SDL_UpdateTexture(texture_, nullptr, out_.data(), width_ * 4);
  SDL_RenderSetClipRect(renderer_, clip);
  SDL_RenderCopy(renderer_, texture_, nullptr, &rect);
  SDL_RenderSetClipRect(renderer_, nullptr);
}

void FrameFilters::BlurredCopy(const SDL_Rect& rect, const SDL_Rect& clip, Color tint) {
  int ow = 0, oh = 0;
  if (SDL_GetRendererOutputSize(renderer_, &ow, &oh) != 0) return;
  SDL_Rect area{};
  const SDL_Rect output{0, 0, ow, oh};
  if (!SDL_IntersectRect(&rect, &output, &area) || !Read(area)) return;
  // Block averages, then each pixel between the four nearest block centres.
  const int bw = (width_ + kBlurBlock - 1) / kBlurBlock, bh = (height_ + kBlurBlock - 1) / kBlurBlock;
  blocks_.assign(static_cast<size_t>(bw) * static_cast<size_t>(bh) * 3, 0.0f);
  for (int by = 0; by < bh; ++by) {
    for (int bx = 0; bx < bw; ++bx) {
      float sum[3] = {0, 0, 0};
      int n = 0;
      for (int y = by * kBlurBlock; y < std::min(height_, (by + 1) * kBlurBlock); ++y) {
        for (int x = bx * kBlurBlock; x < std::min(width_, (bx + 1) * kBlurBlock); ++x, ++n) {
          const uint32_t p = pixels_[static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)];
          sum[0] += Channel(p, 16), sum[1] += Channel(p, 8), sum[2] += Channel(p, 0);
        }
      }
      float* b = &blocks_[(static_cast<size_t>(by) * static_cast<size_t>(bw) + static_cast<size_t>(bx)) * 3];
      for (int c = 0; c < 3; ++c) b[c] = sum[c] / static_cast<float>(std::max(n, 1));
    }
  }
  out_.resize(pixels_.size());
  const auto block = [&](int x, int y, int c) {
    x = std::clamp(x, 0, bw - 1), y = std::clamp(y, 0, bh - 1);
    return blocks_[(static_cast<size_t>(y) * static_cast<size_t>(bw) + static_cast<size_t>(x)) * 3 + static_cast<size_t>(c)];
  };
  const float half = static_cast<float>(kBlurBlock) / 2.0f;
  for (int y = 0; y < height_; ++y) {
    const float fy = (static_cast<float>(y) + 0.5f - half) / static_cast<float>(kBlurBlock);
    const int y0 = static_cast<int>(std::floor(fy));
    const float ty = fy - static_cast<float>(y0);
    for (int x = 0; x < width_; ++x) {
      const float fx = (static_cast<float>(x) + 0.5f - half) / static_cast<float>(kBlurBlock);
      const int x0 = static_cast<int>(std::floor(fx));
      const float tx = fx - static_cast<float>(x0);
      float rgb[3];
      for (int c = 0; c < 3; ++c) {
        const float top = block(x0, y0, c) * (1 - tx) + block(x0 + 1, y0, c) * tx;
        const float bottom = block(x0, y0 + 1, c) * (1 - tx) + block(x0 + 1, y0 + 1, c) * tx;
        rgb[c] = top * (1 - ty) + bottom * ty;
      }
      out_[static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)] =
          Pack(rgb[0] * tint.r, rgb[1] * tint.g, rgb[2] * tint.b, 255.0f * tint.a);
    }
  }
  Put(area, &clip);
}

uint32_t FrameFilters::Sample(float x, float y) const {
  const int xi = std::clamp(static_cast<int>(x), 0, width_ - 1), yi = std::clamp(static_cast<int>(y), 0, height_ - 1);
  return pixels_[static_cast<size_t>(yi) * static_cast<size_t>(width_) + static_cast<size_t>(xi)];
}

void FrameFilters::RadialBlur(float centre_x, float centre_y, float strength, float sample_dist) {
  if (strength <= 0.0f) return;
  int ow = 0, oh = 0;
  if (SDL_GetRendererOutputSize(renderer_, &ow, &oh) != 0 || !Read({0, 0, ow, oh})) return;
  static constexpr float kSamples[] = {-0.08f, -0.05f, -0.03f, -0.02f, -0.01f, 0.01f, 0.02f, 0.03f, 0.05f, 0.08f};
  const float cx = centre_x * static_cast<float>(width_), cy = (1.0f - centre_y) * static_cast<float>(height_);
  const float diagonal = std::sqrt(static_cast<float>(width_ * width_ + height_ * height_));
  out_.resize(pixels_.size());
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) {
      const float dx = cx - static_cast<float>(x), dy = cy - static_cast<float>(y);
      const uint32_t here = pixels_[static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)];
      float sum[3] = {Channel(here, 16), Channel(here, 8), Channel(here, 0)};
      for (float s : kSamples) {
        const uint32_t p = Sample(static_cast<float>(x) + dx * s * sample_dist, static_cast<float>(y) + dy * s * sample_dist);
        sum[0] += Channel(p, 16), sum[1] += Channel(p, 8), sum[2] += Channel(p, 0);
      }
      const float k = 1.0f / 11.0f;
      const float t = std::clamp(std::sqrt(dx * dx + dy * dy) / diagonal * 2.0f * strength, 0.0f, 1.0f);
      const auto mix = [&](int c, int shift) { return Channel(here, shift) * (1 - t) + sum[c] * k * t; };
      out_[static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)] =
          Pack(mix(0, 16), mix(1, 8), mix(2, 0), 255.0f);
    }
  }
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  Put({0, 0, ow, oh}, nullptr);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

}  // namespace engine
