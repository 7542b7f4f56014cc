/*
 * Translates SDL events into reports on the engine's Input, or into WindowControls for the caller.
 * Route picks by event type, turns positions into y-up screen pixels, and leaves mouse buttons and
 * keys to RouteButton and RouteKey. Two flags carry state between events: one pairs the begin and
 * end of the mouse's finger, the other links a control key to the text event that follows it.
 * Wheel turns meant as a pinch are gathered during Route and handed on by Pump, so Pump comes
 * after the events.
 */
#include "engine/draw/WindowInput.h"

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/ui/widgets/InputField.h"

namespace engine {
namespace {

// The engine's key for an SDL key; None for keys the engine does not list.
KeyCode KeyOf(SDL_Keycode sym) {
  // SDL gives printable keys their unshifted character code, so the A key arrives as 97 and is
  // cast unchanged. Arrows and function keys lie far above 128 and need the mapping below.
  if (sym > 0 && sym < 128) return static_cast<KeyCode>(sym);  // ASCII, as the list is
  switch (sym) {
    case SDLK_UP:
      return KeyCode::UpArrow;
    case SDLK_DOWN:
      return KeyCode::DownArrow;
    case SDLK_LEFT:
      return KeyCode::LeftArrow;
    case SDLK_RIGHT:
      return KeyCode::RightArrow;
    case SDLK_HOME:
      return KeyCode::Home;
    case SDLK_END:
      return KeyCode::End;
    case SDLK_PAGEUP:
      return KeyCode::PageUp;
    case SDLK_PAGEDOWN:
      return KeyCode::PageDown;
    default:
      break;
  }
  // F1 to F12 are consecutive in SDL, so F5 becomes KeyCode::F1 + 4. This needs the same run of
  // values in KeyCode.
  if (sym >= SDLK_F1 && sym <= SDLK_F12) return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (sym - SDLK_F1));
  return KeyCode::None;
}

// Whether the key is one of the window's watch controls (applied to `c`).
bool WatchControl(SDL_Keycode sym, WindowControls& c) {
  switch (sym) {
    case SDLK_SPACE:
      // Flipped, not set: two presses within one pump cancel out, as two separate toggles would.
      c.toggle_pause = !c.toggle_pause;
      return true;
    case SDLK_PERIOD:
      ++c.step_once;
      return true;
    case SDLK_PLUS:
    case SDLK_EQUALS:
    case SDLK_KP_PLUS:
      ++c.speed_change;
      return true;
    case SDLK_MINUS:
    case SDLK_KP_MINUS:
      --c.speed_change;
      return true;
    case SDLK_F12:
      c.screenshot = true;
      return true;
    case SDLK_q:
      c.quit = true;
      return true;
    default:
      return false;
  }
}

// While a field of the engine has the focus every key is typing.
bool FieldHasFocus(const Engine& engine) {
  // The focused field is looked up without an engine, so one that belongs to another engine must
  // not hold back this window's controls.
  const InputField* field = InputField::focused();
  return field != nullptr && &field->engine() == &engine && field->isActiveAndEnabled();
}

// The engine's mouse button for the right and middle buttons; the left one
// is a finger.
int EngineButton(Uint8 button) {
  switch (button) {
    case SDL_BUTTON_RIGHT:
      return 1;
    case SDL_BUTTON_MIDDLE:
      return 2;
    default:
      return -1;
  }
}

}  // namespace

Vector2f WindowInput::FromWindow(const Engine& engine, int x, int y) const {
  // With scale 2 and a screen 600 high, window point (100, 200) becomes (50, 500).
  return Vector2f{static_cast<float>(x) / scale_,
                  static_cast<float>(engine.screen().height) - static_cast<float>(y) / scale_};
}

void WindowInput::Route(const SDL_Event& event, Engine& engine, WindowControls& controls) {
  Input& input = engine.input();
  const Screen& screen = engine.screen();
  // SDL reports fingers as fractions of the window, y down, so the scale plays no part: (0.25,
  // 0.25) on an 800 by 600 screen is (200, 450).
  const auto from_finger = [&](float x, float y) {
    return Vector2f{x * static_cast<float>(screen.width), (1.0f - y) * static_cast<float>(screen.height)};
  };
  switch (event.type) {
    case SDL_QUIT:
      controls.quit = true;
      break;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_CLOSE) controls.quit = true;
      // The button's release goes to whoever has the focus now.
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST && finger_down_) {
        // The flag falls with the cancel, so a button release that still arrives later sends no
        // end for a touch already gone.
        input.CancelTouch(kMouseFinger);
        finger_down_ = false;
      }
      break;
    case SDL_MOUSEMOTION: {
      if (event.motion.which == SDL_TOUCH_MOUSEID) break;
      const Vector2f at = FromWindow(engine, event.motion.x, event.motion.y);
      input.SetMousePresent(true);
      input.MoveMouse(at);
      if (finger_down_) input.MoveTouch(kMouseFinger, at);
      break;
    }
    case SDL_MOUSEWHEEL:
      if (event.wheel.which == SDL_TOUCH_MOUSEID) break;
      if (wheel_pinch_) {
        pinch_.Add(input.mousePosition(), static_cast<float>(event.wheel.y));
        break;
      }
      input.ScrollWheel({static_cast<float>(event.wheel.x), static_cast<float>(event.wheel.y)});
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.which == SDL_TOUCH_MOUSEID) break;
      RouteButton(event.button, event.type == SDL_MOUSEBUTTONDOWN, engine);
      break;
    case SDL_FINGERDOWN:
      input.BeginTouch(static_cast<int>(event.tfinger.fingerId), from_finger(event.tfinger.x, event.tfinger.y));
      break;
    case SDL_FINGERMOTION:
      input.MoveTouch(static_cast<int>(event.tfinger.fingerId), from_finger(event.tfinger.x, event.tfinger.y));
      break;
    case SDL_FINGERUP:
      input.EndTouch(static_cast<int>(event.tfinger.fingerId));
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      RouteKey(event.key, event.type == SDL_KEYDOWN, engine, controls);
      break;
    case SDL_TEXTINPUT:
      // A pending control swallows exactly one text event: Space pauses, its " " is dropped here,
      // and the next text is typed as usual.
      if (!control_text_pending_) input.TypeText(event.text.text);
      control_text_pending_ = false;
      break;
    default:
      break;
  }
}

// The mouse is moved before the button is reported, so a press without an earlier motion event
// still happens at the right place.
void WindowInput::RouteButton(const SDL_MouseButtonEvent& button, bool down, Engine& engine) {
  Input& input = engine.input();
  const Vector2f at = FromWindow(engine, button.x, button.y);
  input.SetMousePresent(true);
  input.MoveMouse(at);
  if (button.button == SDL_BUTTON_LEFT) {
    // The flag lets only a begun touch be ended and only a lifted one begin, so a repeated down or
    // a stray up reports nothing.
    if (down && !finger_down_) {
      input.BeginTouch(kMouseFinger, at);
      finger_down_ = true;
    } else if (!down && finger_down_) {
      // An end carries no position, so this move brings the finger to the point of release first.
      input.MoveTouch(kMouseFinger, at);
      input.EndTouch(kMouseFinger);
      finger_down_ = false;
    }
    return;
  }
  const int engine_button = EngineButton(button.button);
  if (engine_button < 0) return;
  if (down) {
    input.PressMouseButton(engine_button);
  } else {
    input.ReleaseMouseButton(engine_button);
  }
}

void WindowInput::RouteKey(const SDL_KeyboardEvent& key, bool down, Engine& engine, WindowControls& controls) {
  Input& input = engine.input();
  const KeyCode code = KeyOf(key.keysym.sym);
  if (!down) {
    // WatchControl is asked only whether the key is a control. The scratch copy takes its effect,
    // otherwise letting go of Space would toggle the pause a second time.
    WindowControls ignored;
    if (!FieldHasFocus(engine) && WatchControl(key.keysym.sym, ignored)) return;
    if (code != KeyCode::None) input.ReleaseKey(code);
    return;
  }
  if (FieldHasFocus(engine)) {
    // A mark left by an earlier control key would swallow the first character typed into the
    // field.
    control_text_pending_ = false;
    if (code != KeyCode::None) input.PressKey(code);
    return;
  }
  // The text a control key types (" ", ".", "q") is the control's too,
  // the repeats of a held one included; a repeat controls nothing more.
  if (key.repeat != 0) {
    WindowControls ignored;
    control_text_pending_ = WatchControl(key.keysym.sym, ignored);
    return;
  }
  control_text_pending_ = WatchControl(key.keysym.sym, controls);
  if (control_text_pending_) return;
  if (code != KeyCode::None) input.PressKey(code);
}

void WindowInput::Pump(Engine& engine) { pinch_.Pump(engine.input()); }

}  // namespace engine
