#pragma once
// Filters over the pixels drawn so far in a frame, worked on the CPU from a
// read-back of the renderer's output (the software renderer draws into
// memory anyway):
//   - a blurred copy of a region: what lies under a blurred backdrop,
//     averaged over blocks and stretched back smoothly, tinted by the
//     backdrop's colour and drawn over the region;
//   - a radial blur of the whole output around a centre, the program
//     "Image Effects/RadialBlurFilter" of the camera effects: each pixel
//     averaged with points towards and away from the centre, mixed in more
//     the farther from the centre and the stronger; at strength 0 the frame
//     is left as it is.
// Buffers and the texture are kept from frame to frame.

#include <SDL.h>

#include <cstdint>
#include <vector>

#include "engine/Color.h"

namespace engine {

class FrameFilters {
 public:
  static constexpr int kBlurBlock = 8;  // output pixels averaged together
  static constexpr const char* kRadialBlurProgram = "Image Effects/RadialBlurFilter";

  explicit FrameFilters(SDL_Renderer* renderer) : renderer_(renderer) {}
  ~FrameFilters();
  FrameFilters(const FrameFilters&) = delete;
  FrameFilters& operator=(const FrameFilters&) = delete;

  // `rect` in output pixels, drawn only inside `clip`.
  void BlurredCopy(const SDL_Rect& rect, const SDL_Rect& clip, Color tint);
  // Centre in 0..1 of the output, y up.
  void RadialBlur(float centre_x, float centre_y, float strength, float sample_dist);

 private:
  bool Read(const SDL_Rect& rect);
  void Put(const SDL_Rect& rect, const SDL_Rect* clip);
  uint32_t Sample(float x, float y) const;

  SDL_Renderer* renderer_;
  int width_ = 0;
  int height_ = 0;
  std::vector<uint32_t> pixels_;
  std::vector<uint32_t> out_;
  std::vector<float> blocks_;
  SDL_Texture* texture_ = nullptr;
  int texture_w_ = 0;
  int texture_h_ = 0;
};

}  // namespace engine
