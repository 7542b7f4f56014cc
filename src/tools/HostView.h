#pragma once
// The host's drawing: the battle view in the scene, the screenshots asked
// for on the command line and, with --window, the window and its watch
// loop. Without --window or --screenshot the host makes none of it and the
// run stays headless.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "app/headless/HostOptions.h"

namespace engine {
class Engine;
class Screenshot;
class Window;
}  // namespace engine

class HostView {
 public:
  // Set up for a match or replay already set up on `engine`; nullptr with
  // one line in `error` and the exit code in `exit_code` when it cannot be.
  static std::unique_ptr<HostView> Create(const HostOptions& options, engine::Engine& engine, std::string& error,
                                          int& exit_code);
  ~HostView();

  // After each new frame (and once for the set-up frame): the screenshots
  // due. False with the reason when one cannot be written.
  bool AfterFrame(int32_t frame, std::string& error);
  // After the run: false with the reason when a screenshot asked for was
  // never taken, its frame past the run's end (or the window closed first).
  bool AllScreenshotsTaken(std::string& error) const;

  bool has_window() const { return window_ != nullptr; }
  // Steps the run at real speed under the window's controls until
  // `finished` says so or the window is closed (Q): `step` is the run's
  // single fixed step, `frame` its frame, `each_frame` what the headless run
  // does after each new frame.
  void Watch(const std::function<bool()>& finished, const std::function<void()>& step,
             const std::function<int32_t()>& frame, const std::function<void()>& each_frame);
  // The window was closed before the run's end.
  bool quit_early() const { return quit_early_; }

 private:
  HostView() = default;
  void SaveWindowShot(int32_t frame);

  HostOptions options_;
  engine::Engine* engine_ = nullptr;
  std::unique_ptr<engine::Screenshot> shot_;
  std::unique_ptr<engine::Window> window_;
  bool quit_early_ = false;
  // The last frame AfterFrame was given; -1 before the first.
  int32_t last_frame_ = -1;
};
