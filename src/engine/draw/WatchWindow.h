#pragma once
// Watching a run in a window: each pass takes the window's events (the
// watch controls drive the loop, the rest go to the engine's input), runs
// the steps the loop says are due, draws and shows the frame, then idles.
// It ends at the run's end or when the window is closed (Q, the close
// button), which the run takes as it takes its frame limit.

#include <cstdint>
#include <functional>

namespace engine {

class Engine;
class Window;
class WatchLoop;

struct WatchedRun {
  std::function<bool()> finished;
  // The run's single fixed step, as the headless run makes it.
  std::function<void()> step;
  std::function<int32_t()> frame;
  // After each new frame, what the headless run does then.
  std::function<void()> each_frame;
  // Before each frame is shown (a status line); may be empty.
  std::function<void(const WatchLoop&)> before_show;
  // F12: the shown frame into a file; may be empty.
  std::function<void()> screenshot;
};

// `now`: the steady clock in seconds; `idle`: the pause between passes.
// True when the window was closed before the run's end.
bool WatchInWindow(Window& window, Engine& engine, WatchLoop& loop, const WatchedRun& run,
                   const std::function<double()>& now, const std::function<void()>& idle);

}  // namespace engine
