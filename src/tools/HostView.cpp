/*
 * Shows a headless match or replay: it attaches the battle view to the scene, writes the requested
 * screenshots and can run the match in a window. Create builds only the parts the options ask for
 * and must succeed before anything else is called. The run then reports its frames to AfterFrame,
 * which saves what is due and remembers the last frame, and AllScreenshotsTaken compares the
 * requests with that frame at the end. Watch hands the run's own functions to the window loop,
 * which also feeds the status line and saves screenshots on demand.
 */
#include "tools/HostView.h"

#include <fmt/format.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "app/headless/HeadlessMatch.h"
#include "ui/battle/views/BattleView.h"
#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/draw/Screenshot.h"
#include "engine/draw/WatchLoop.h"
#include "engine/draw/WatchWindow.h"
#include "engine/draw/Window.h"
#include "engine/rendering/OverlayPainter.h"
#include "field/Field.h"

// SDL's X11 start leaves one allocation of libdbus behind, which is not ours
// to free: the leak check of the sanitizer build leaves it out.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1\n"; }

namespace {

// The window's drawing scale: a 1080 x 1920 screen on 540 x 960 pixels.
constexpr float kScale = 0.5f;
// About 60 redraws a second; the steps due follow the clock, not this.
constexpr auto kIdle = std::chrono::milliseconds(15);

// Both drawing targets, the screenshot and the window, are made from these same options, so their
// scale, art and team colours agree.
engine::DrawOptions DrawOptionsOf(const HostOptions& options) {
  engine::DrawOptions o;
  o.scale = kScale;
  o.sizes_file = options.data_folder / "art" / "placeholders.json";
  o.art_folder = options.ArtFolder();
  o.team_color_property = BattleView::TeamColorProperty();
  // Sizes are optional: a data folder without them draws default boxes.
  std::error_code ec;
  // The error_code form does not throw; a path that cannot be looked at counts as missing, and the
  // cleared path stands for no sizes file.
  if (!std::filesystem::is_regular_file(o.sizes_file, ec)) o.sizes_file.clear();
  return o;
}

// The watch status at the top of the window: frame, match clock, speed.
class StatusLine : public engine::OverlayPainter {
 public:
  // The clock is match time worked out from the frame number, not time spent watching, so pausing
  // or speeding up does not falsify it. The fraction is cut off: 125.9 s shows as 02:05.
  void Set(int32_t frame, int speed, bool paused) {
    const int seconds = static_cast<int>(frame * HeadlessMatch::kStepSeconds);
    text_ = fmt::format("frame {}  {:02}:{:02}  x{}{}", frame, seconds / 60, seconds % 60, speed,
                        paused ? "  paused" : "");
  }
  void Paint(engine::PaintTarget& target) const override {
    const engine::Screen& screen = engine().screen();
    // Screen y grows upwards here, so the bar starts 56 below the height: on a screen 1920 high it
    // covers 1864 to 1920.
    target.FillRect(engine::PaintSpace::Screen, {0.0f, static_cast<float>(screen.height) - 56.0f,
                                                 static_cast<float>(screen.width), 56.0f},
                    {0.0f, 0.0f, 0.0f, 0.5f});
    target.DrawText(engine::PaintSpace::Screen, {16.0f, static_cast<float>(screen.height) - 40.0f}, text_, 32,
                    {1.0f, 1.0f, 1.0f, 1.0f});
  }

 private:
  std::string text_;
};

// The steady clock does not jump when the system time is set. Its zero point is arbitrary, so only
// differences between two readings mean anything.
double SteadySeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace

// Defined here because the header only declares Screenshot and Window, and a unique_ptr needs the
// full type to delete what it owns.
HostView::~HostView() = default;

std::unique_ptr<HostView> HostView::Create(const HostOptions& options, engine::Engine& engine, std::string& error,
                                           int& exit_code) {
  std::unique_ptr<HostView> view(new HostView());
  view->options_ = options;
  view->engine_ = &engine;
  // Set in advance for the failures below; only a window that does not open replaces it with its
  // own code, and success sets kHostExitOk at the end.
  exit_code = kHostExitDrawing;
  // The field must exist before it is dereferenced for Attach, so the match has to be set up
  // before Create is called.
  if (Field::instance() == nullptr || !BattleView::Attach(engine, *Field::instance())) {
    error = "the battlefield cannot be shown";
    return nullptr;
  }
  const engine::DrawOptions draw = DrawOptionsOf(options);
  if (!options.screenshots.empty()) {
    view->shot_ = engine::Screenshot::Create(engine, draw, error);
    if (view->shot_ == nullptr) return nullptr;
  }
  if (options.window) {
    view->window_ = engine::Window::Open(engine, draw, "game_host", error);
    if (view->window_ == nullptr) {
      error = "no display for --window: " + error;
      exit_code = kHostExitNoDisplay;
      return nullptr;
    }
    // Made only with a window, so the status bar does not appear in the screenshots of a run
    // without one.
    engine.CreateGameObject("StatusLine")->AddComponent<StatusLine>();
  }
  exit_code = kHostExitOk;
  return view;
}

// Has to be given each frame as it comes, since requests match by exact number and a skipped
// frame's picture is not made up later.
bool HostView::AfterFrame(int32_t frame, std::string& error) {
  last_frame_ = frame;
  bool captured = false;
  for (const HostScreenshot& request : options_.screenshots) {
    if (request.frame != frame) continue;
    // The frame is drawn once, at the first request that matches, and further files for the same
    // frame are saved from that capture.
    if (!captured) shot_->Capture(*engine_);
    captured = true;
    if (!shot_->Save(request.file, error)) {
      error = fmt::format("cannot write the screenshot of frame {} to {}: {}", frame, request.file.string(), error);
      return false;
    }
  }
  return true;
}

bool HostView::AllScreenshotsTaken(std::string& error) const {
  for (const HostScreenshot& request : options_.screenshots) {
    // Frames up to the last one count as taken, because AfterFrame has already reported a failed
    // save. With a run that ended at frame 300, a request for frame 450 fails here; before the
    // first AfterFrame the last frame is -1, so even frame 0 does.
    if (request.frame <= last_frame_) continue;
    error = fmt::format("frame {} was never drawn (the run ended at frame {}): no screenshot written to {}",
                        request.frame, last_frame_, request.file.string());
    return false;
  }
  return true;
}

void HostView::SaveWindowShot(int32_t frame) {
  // The working folder, where the person watching started the host, unless
  // --shots names one: never the build's own folders.
  const std::filesystem::path folder = options_.shots_folder.empty() ? std::filesystem::path(".") : options_.shots_folder;
  std::error_code ec;
  // A failure is not looked at here, as it shows up as the failed save below. Frame 42 is written
  // as frame_000042.png, so the files sort in frame order.
  std::filesystem::create_directories(folder, ec);
  const std::filesystem::path file = folder / fmt::format("frame_{:06}.png", frame);
  std::string error;
  if (engine::SavePng(window_->surface(), file, error)) {
    fmt::print("screenshot: {}\n", file.string());
  } else {
    fmt::print(stderr, "game_host: cannot write {}: {}\n", file.string(), error);
  }
}

// Needs the window, so has_window() must be true. The call lasts until the run is finished or the
// window is closed.
void HostView::Watch(const std::function<bool()>& finished, const std::function<void()>& step,
                     const std::function<int32_t()>& frame, const std::function<void()>& each_frame) {
  engine::WatchLoop loop(HeadlessMatch::kStepSeconds);
  StatusLine* status = nullptr;
  for (StatusLine* s : engine_->FindComponents<StatusLine>(true)) status = s;
  // The functions set below capture locals of this call by reference, so `run` must not be kept
  // beyond it.
  engine::WatchedRun run;
  run.finished = finished;
  run.step = step;
  run.frame = frame;
  run.each_frame = each_frame;
  // Refreshes the text before the picture is shown, so the status belongs to the frame on screen,
  // also while paused.
  run.before_show = [&](const engine::WatchLoop& l) {
    if (status != nullptr) status->Set(frame(), l.speed(), l.paused());
  };
  run.screenshot = [&] { SaveWindowShot(frame()); };
  quit_early_ = engine::WatchInWindow(*window_, *engine_, loop, run, &SteadySeconds,
                                      [] { std::this_thread::sleep_for(kIdle); });
}
