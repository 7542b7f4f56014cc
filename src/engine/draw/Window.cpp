#include "engine/draw/Window.h"

#include "engine/Engine.h"
#include "engine/draw/Screenshot.h"

namespace engine {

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
  std::unique_ptr<Window> w(new Window(options.scale));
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
  while (SDL_PollEvent(&event) != 0) input_.Route(event, engine, controls);
  input_.Pump(engine);
  return controls;
}

void Window::Show(Engine& engine) {
  context_->Draw(engine);
  SDL_RenderPresent(renderer_);
  SDL_UpdateWindowSurface(window_);
}

void Window::SetTitle(const std::string& title) { SDL_SetWindowTitle(window_, title.c_str()); }

uint32_t Window::RgbAt(int x, int y) const { return SurfaceRgbAt(surface_, x, y); }

}  // namespace engine
