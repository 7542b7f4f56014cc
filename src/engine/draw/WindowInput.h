#pragma once
// What a window's SDL events mean to the engine: the input a phone would
// report, in screen pixels with y up. The left mouse button is one finger
// (down, move and up as one touch, finger kMouseFinger), so every screen and
// the battle read one kind of input; a window losing the focus with the
// button held cancels that touch. The pointer moving with no button held
// moves the engine's mouse, which hovers (buttons show their highlight) and
// does nothing more. The right and middle buttons stay mouse buttons. The
// wheel scrolls, or over a battle (`set_wheel_pinch`) pinches about the
// pointer (engine/input/WheelPinch.h). Fingers of a touch screen arrive as
// fingers (SDL's mouse events made from them are dropped); keys and typed
// text as keys and text.
//
// The watch controls are the window's own and do not reach `Input`: Space
// pause, '.' one step, '+' / '-' speed, F12 a screenshot, Q or closing the
// window ends the run. While an input field of the engine has the focus
// every key types into it and the controls wait (closing the window still
// ends the run).
//
// Kept apart from the window itself so that screen tests can press through
// the same routing without a display.

#include <SDL.h>

#include "engine/input/WheelPinch.h"
#include "foundation/maths/FloatVector.h"

namespace engine {

class Engine;

struct WindowControls {
  bool quit = false;
  bool toggle_pause = false;
  int step_once = 0;  // single steps asked for, one per key press
  int speed_change = 0;  // +1 per faster, -1 per slower
  bool screenshot = false;
};

class WindowInput {
 public:
  static constexpr int kMouseFinger = 9000;

  // `scale`: window pixels per screen pixel.
  explicit WindowInput(float scale) : scale_(scale) {}

  void Route(const SDL_Event& event, Engine& engine, WindowControls& controls);
  // Once a frame, after the events and before the engine's frame.
  void Pump(Engine& engine);

  void set_wheel_pinch(bool on) { wheel_pinch_ = on; }
  bool wheel_pinch() const { return wheel_pinch_; }
  float scale() const { return scale_; }

 private:
  // Window pixels (y down) to screen pixels (y up).
  Vector2f FromWindow(const Engine& engine, int x, int y) const;
  void RouteButton(const SDL_MouseButtonEvent& button, bool down, Engine& engine);
  void RouteKey(const SDL_KeyboardEvent& key, bool down, Engine& engine, WindowControls& controls);

  float scale_;
  bool control_text_pending_ = false;
  bool wheel_pinch_ = false;
  bool finger_down_ = false;
  WheelPinch pinch_;
};

}  // namespace engine
