#pragma once
// Frames drawn offscreen, into a surface of their own, and saved as PNG
// files. No display is needed: SDL's software renderer draws straight into
// memory, with the same code the window draws with.

#include <SDL.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/draw/DrawContext.h"

namespace engine {

class Engine;

class Screenshot {
 public:
  // Sized for the engine's screen at options.scale; nullptr with the reason
  // when SDL or the drawing set-up fails.
  static std::unique_ptr<Screenshot> Create(const Engine& engine, const DrawOptions& options, std::string& error);
  ~Screenshot();
  Screenshot(const Screenshot&) = delete;
  Screenshot& operator=(const Screenshot&) = delete;

  // Draws the engine's current frame into the surface.
  void Capture(Engine& engine);
  // The surface as a PNG file, written atomically (the old file stays
  // whole when writing fails); false with the reason.
  bool Save(const std::filesystem::path& file, std::string& error) const;

  SDL_Surface* surface() const { return surface_; }
  DrawContext& context() { return *context_; }
  // The pixel at (x, y), y down, as 0xRRGGBB.
  uint32_t RgbAt(int x, int y) const;

 private:
  Screenshot() = default;

  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<DrawContext> context_;
};

// A surface's pixels as PNG bytes; false with the reason.
bool EncodePng(SDL_Surface* surface, std::string& bytes, std::string& error);
// Writes a surface to a PNG file atomically; false with the reason.
bool SavePng(SDL_Surface* surface, const std::filesystem::path& file, std::string& error);
// The pixel at (x, y) of any surface, as 0xRRGGBB.
uint32_t SurfaceRgbAt(SDL_Surface* surface, int x, int y);

}  // namespace engine
