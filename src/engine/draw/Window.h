#pragma once
// A window that shows the engine's frames at the size of its `Screen`
// times the drawing scale, drawn by SDL's software renderer straight into
// the window's surface: the same code and pixels as the offscreen
// screenshot, and no GPU driver started.
//
// Events go to the engine's `Input` as a device would report them, in
// screen pixels with y up: the mouse, fingers (SDL's mouse events made from
// touches are dropped, the fingers themselves arrive), keys and typed
// text, the wheel. The watch controls are the window's own and do not reach
// `Input`: Space pause, '.' one step, '+' / '-' speed, F12 a screenshot, Q or
// closing the window ends the run. While an input field of the engine has
// the focus every key types into it and the controls wait (closing the
// window still ends the run).

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <string>

#include "engine/draw/DrawContext.h"
#include "engine/input/WheelPinch.h"

namespace engine {

class Engine;

struct WindowControls {
  bool quit = false;
  bool toggle_pause = false;
  int step_once = 0;  // single steps asked for, one per key press
  int speed_change = 0;  // +1 per faster, -1 per slower
  bool screenshot = false;
};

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
  void set_wheel_pinch(bool on) { wheel_pinch_ = on; }

  SDL_Window* window() const { return window_; }
  SDL_Surface* surface() const { return surface_; }
  uint32_t RgbAt(int x, int y) const;

 private:
  Window() = default;
  void Route(const SDL_Event& event, Engine& engine, WindowControls& controls);

  SDL_Window* window_ = nullptr;
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<DrawContext> context_;
  float scale_ = 0.5f;
  bool control_text_pending_ = false;
  bool wheel_pinch_ = false;
  WheelPinch pinch_;
};

}  // namespace engine
