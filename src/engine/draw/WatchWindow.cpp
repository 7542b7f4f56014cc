/*
 * Drives a watched run pass by pass, with the run, the clock and the pause between passes all
 * handed in as callbacks. Controls reach the loop before the clock is read, so a pause or speed
 * change counts in the same pass.
 */
#include "engine/draw/WatchWindow.h"

#include "engine/draw/WatchLoop.h"
#include "engine/draw/Window.h"

namespace engine {

bool WatchInWindow(Window& window, Engine& engine, WatchLoop& loop, const WatchedRun& run,
                   const std::function<double()>& now, const std::function<void()>& idle) {
  while (!run.finished()) {
    const WindowControls controls = window.Pump(engine);
    if (controls.quit) return true;
    if (controls.toggle_pause) loop.TogglePause();
    for (int i = 0; i < controls.step_once; ++i) loop.StepOnce();
    for (int i = 0; i < controls.speed_change; ++i) loop.Faster();
    for (int i = 0; i > controls.speed_change; --i) loop.Slower();
    // Due is asked once per pass, because each call uses up the elapsed time. Steps still due when
    // the run finishes are dropped.
    for (int due = loop.Due(now()); due > 0 && !run.finished(); --due) {
      const int32_t before = run.frame();
      run.step();
      if (run.frame() != before) run.each_frame();
    }
    if (run.before_show) run.before_show(loop);
    window.Show(engine);
    if (controls.screenshot && run.screenshot) run.screenshot();
    idle();
  }
  return false;
}

}  // namespace engine
