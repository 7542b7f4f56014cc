#include "engine/draw/Window.h"

#include "engine/Engine.h"
#include "engine/draw/Screenshot.h"
#include "engine/input/Input.h"
#include "engine/ui/widgets/InputField.h"

namespace engine {
namespace {

// The engine's key for an SDL key; None for keys the engine does not list.
KeyCode KeyOf(SDL_Keycode sym) {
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
  if (sym >= SDLK_F1 && sym <= SDLK_F12) return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (sym - SDLK_F1));
  return KeyCode::None;
}

// Whether the key is one of the window's watch controls (applied to `c`).
bool WatchControl(SDL_Keycode sym, WindowControls& c) {
  switch (sym) {
    case SDLK_SPACE:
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
  const InputField* field = InputField::focused();
  return field != nullptr && &field->engine() == &engine && field->isActiveAndEnabled();
}

int EngineButton(Uint8 button) {
  switch (button) {
    case SDL_BUTTON_LEFT:
      return 0;
    case SDL_BUTTON_RIGHT:
      return 1;
    case SDL_BUTTON_MIDDLE:
      return 2;
    default:
      return -1;
  }
}

}  // namespace

namespace {

bool EnvironmentNames(const char* variable) {
  const char* value = SDL_getenv(variable);
  return value != nullptr && *value != '\0';
}

// The video drivers for the displays the environment names: SDL tries no
// others, whose libraries would say on standard error that their display is
// missing too.
std::string NamedDrivers() {
  std::string drivers;
  if (EnvironmentNames("DISPLAY")) drivers = "x11";
  if (EnvironmentNames("WAYLAND_DISPLAY")) drivers += drivers.empty() ? "wayland" : ",wayland";
  return drivers;
}

}  // namespace

bool Window::DisplayNamed(std::string& error) {
  if (EnvironmentNames("SDL_VIDEODRIVER") || !NamedDrivers().empty()) return true;
  error = "no display (DISPLAY is not set)";
  return false;
}

std::unique_ptr<Window> Window::Open(const Engine& engine, const DrawOptions& options, const std::string& title,
                                     std::string& error) {
  if (!DisplayNamed(error)) return nullptr;
  const bool driver_asked = EnvironmentNames("SDL_VIDEODRIVER");
  if (!driver_asked) SDL_SetHint(SDL_HINT_VIDEODRIVER, NamedDrivers().c_str());
  // The software renderer on the window's surface: no GL driver is loaded.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    error = std::string("the display cannot be opened (") + SDL_GetError() + ")";
    return nullptr;
  }
  // Without a display SDL falls back to drivers that show nothing; a window
  // nobody can see is no window, unless such a driver was asked for.
  const std::string driver = SDL_GetCurrentVideoDriver() != nullptr ? SDL_GetCurrentVideoDriver() : "";
  if ((driver == "offscreen" || driver == "dummy" || driver == "evdev") && !driver_asked) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    error = std::string("no display (SDL chose its \"") + driver + "\" driver)";
    return nullptr;
  }
  std::unique_ptr<Window> w(new Window());
  w->scale_ = options.scale;
  const int width = FrameDrawer::PixelsOf(engine.screen().width, options.scale);
  const int height = FrameDrawer::PixelsOf(engine.screen().height, options.scale);
  w->window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, 0);
  if (w->window_ != nullptr) w->surface_ = SDL_GetWindowSurface(w->window_);
  if (w->surface_ != nullptr) w->renderer_ = SDL_CreateSoftwareRenderer(w->surface_);
  if (w->renderer_ == nullptr) {
    error = SDL_GetError();
    return nullptr;
  }
  w->context_ = DrawContext::Create(w->renderer_, options, error);
  if (w->context_ == nullptr) return nullptr;
  return w;
}

Window::~Window() {
  context_.reset();  // its textures belong to the renderer
  if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
  if (window_ != nullptr) SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

WindowControls Window::Pump(Engine& engine) {
  WindowControls controls;
  SDL_Event event;
  while (SDL_PollEvent(&event) != 0) Route(event, engine, controls);
  pinch_.Pump(engine.input());
  return controls;
}

void Window::Route(const SDL_Event& event, Engine& engine, WindowControls& controls) {
  Input& input = engine.input();
  const Screen& screen = engine.screen();
  // Window pixels (y down) to screen pixels (y up).
  const auto from_window = [&](int x, int y) {
    return Vector2f{static_cast<float>(x) / scale_, static_cast<float>(screen.height) - static_cast<float>(y) / scale_};
  };
  const auto from_finger = [&](float x, float y) {
    return Vector2f{x * static_cast<float>(screen.width), (1.0f - y) * static_cast<float>(screen.height)};
  };
  switch (event.type) {
    case SDL_QUIT:
      controls.quit = true;
      break;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_CLOSE) controls.quit = true;
      break;
    case SDL_MOUSEMOTION:
      if (event.motion.which == SDL_TOUCH_MOUSEID) break;
      input.SetMousePresent(true);
      input.MoveMouse(from_window(event.motion.x, event.motion.y));
      break;
    case SDL_MOUSEWHEEL:
      if (event.wheel.which == SDL_TOUCH_MOUSEID) break;
      if (wheel_pinch_) {
        pinch_.Add(input.mousePosition(), static_cast<float>(event.wheel.y));
        break;
      }
      input.ScrollWheel({static_cast<float>(event.wheel.x), static_cast<float>(event.wheel.y)});
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      const int button = EngineButton(event.button.button);
      if (event.button.which == SDL_TOUCH_MOUSEID || button < 0) break;
      input.SetMousePresent(true);
      input.MoveMouse(from_window(event.button.x, event.button.y));
      if (event.type == SDL_MOUSEBUTTONDOWN) {
        input.PressMouseButton(button);
      } else {
        input.ReleaseMouseButton(button);
      }
      break;
    }
    case SDL_FINGERDOWN:
      input.BeginTouch(static_cast<int>(event.tfinger.fingerId), from_finger(event.tfinger.x, event.tfinger.y));
      break;
    case SDL_FINGERMOTION:
      input.MoveTouch(static_cast<int>(event.tfinger.fingerId), from_finger(event.tfinger.x, event.tfinger.y));
      break;
    case SDL_FINGERUP:
      input.EndTouch(static_cast<int>(event.tfinger.fingerId));
      break;
    case SDL_KEYDOWN: {
      if (FieldHasFocus(engine)) {
        control_text_pending_ = false;
        if (const KeyCode key = KeyOf(event.key.keysym.sym); key != KeyCode::None) input.PressKey(key);
        break;
      }
      // The text a control key types (" ", ".", "q") is the control's too,
      // the repeats of a held one included; a repeat controls nothing more.
      if (event.key.repeat != 0) {
        WindowControls ignored;
        control_text_pending_ = WatchControl(event.key.keysym.sym, ignored);
        break;
      }
      control_text_pending_ = WatchControl(event.key.keysym.sym, controls);
      if (control_text_pending_) break;
      if (const KeyCode key = KeyOf(event.key.keysym.sym); key != KeyCode::None) input.PressKey(key);
      break;
    }
    case SDL_KEYUP: {
      WindowControls ignored;
      if (!FieldHasFocus(engine) && WatchControl(event.key.keysym.sym, ignored)) break;
      if (const KeyCode key = KeyOf(event.key.keysym.sym); key != KeyCode::None) input.ReleaseKey(key);
      break;
    }
    case SDL_TEXTINPUT:
      if (!control_text_pending_) input.TypeText(event.text.text);
      control_text_pending_ = false;
      break;
    default:
      break;
  }
}

void Window::Show(Engine& engine) {
  context_->Draw(engine);
  SDL_RenderPresent(renderer_);
  SDL_UpdateWindowSurface(window_);
}

void Window::SetTitle(const std::string& title) { SDL_SetWindowTitle(window_, title.c_str()); }

uint32_t Window::RgbAt(int x, int y) const { return SurfaceRgbAt(surface_, x, y); }

}  // namespace engine
