#pragma once
// A window that shows the engine's frames at the size of its `Screen`
// times the drawing scale, drawn by SDL's software renderer straight into
// the window's surface: the same code and pixels as the offscreen
// screenshot, and no GPU driver started.
//
// Events go to the engine's `Input` as a phone would report them
// (engine/draw/WindowInput.h: the left button is a finger), and the watch
// controls (Space, '.', '+', '-', F12, Q) stay the window's own.

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <string>

#include "engine/draw/DrawContext.h"
#include "engine/draw/WindowInput.h"

namespace engine {

class Engine;

class Window {
 public:
  // Whether the environment names a display (or an SDL video driver) to
  // open a window on; false with the reason. Said at once, before SDL's own
  // probing prints lines of its own.
  static bool DisplayNamed(std::string& error);
  // nullptr with SDL's reason in `error` when there is no display.
  static std::unique_ptr<Window> Open(const Engine& engine, const DrawOptions& options, const std::string& title,
                                      std::string& error);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // Takes the events waiting since the last call.
  WindowControls Pump(Engine& engine);
  // Draws the engine's frame and shows it.
  void Show(Engine& engine);
  void SetTitle(const std::string& title);
  // The wheel pinches about the pointer (engine/input/WheelPinch.h) instead
  // of scrolling: on over a battle, which zooms by pinching.
  void set_wheel_pinch(bool on) { input_.set_wheel_pinch(on); }

  SDL_Window* window() const { return window_; }
  SDL_Surface* surface() const { return surface_; }
  uint32_t RgbAt(int x, int y) const;

 private:
  explicit Window(float scale) : input_(scale) {}

  SDL_Window* window_ = nullptr;
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<DrawContext> context_;
  WindowInput input_;
};

}  // namespace engine
