#pragma once
// The size of the screen in pixels, as the host reports it. Each engine has
// one (`Engine::screen()`); the headless default is an upright phone screen.

namespace engine {

struct Screen {
  int width = 1080;
  int height = 1920;
};

}  // namespace engine
