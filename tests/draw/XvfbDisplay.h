#pragma once
// A virtual X display for window tests: Xvfb started by the test itself
// (`-displayfd` tells which display it took), DISPLAY pointed at it, and the
// server stopped (by its own process id) when the tests end. XVFB_DISPLAY=:N
// takes that display instead. Without Xvfb the window tests skip with a
// message.

#include <string>

namespace draw_test {

class XvfbDisplay {
 public:
  // Starts the server once per process; false with the reason when it
  // cannot be started.
  static bool Start(std::string& why);
  static void Stop();
};

}  // namespace draw_test
