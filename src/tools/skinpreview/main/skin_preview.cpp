// The designers' skin preview (see --help): the game's screens with the
// chosen hero skin in their hero slots, in a window, or headless with a
// picture of each context asked for.
#include <fmt/format.h>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/draw/Screenshot.h"
#include "engine/draw/Window.h"
#include "engine/log/Log.h"
#include "engine/time/Clock.h"
#include "engine/ui/widgets/Dropdown.h"
#include "tools/skinpreview/UISkinWorkBase.h"
#include "tools/skinpreview/scene/PreviewScene.h"
#include "tools/skinpreview/scene/SkinWork_MainControle.h"

#ifndef PROJECT_DATA_DIR
#define PROJECT_DATA_DIR "data"
#endif

// The leak sanitizer's runtime finds this function by its name, so it needs C linkage; the
// returned line makes it pass over leaks traced to libdbus-1.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1\n"; }

namespace {

// Each tick is given the same step however long the frame really takes, so the 600 load ticks of
// 0.02 seconds allow the reference data 12 seconds of engine time.
constexpr double kFrameSeconds = 0.02;
constexpr int kLoadFrames = 600;

struct Options {
  std::filesystem::path data_folder = PROJECT_DATA_DIR;
  std::string url;
  std::string ca_file;
  bool window = false;
  float rotation = 0;  // seconds a step; 0: no rotation
  int frames = 0;      // headless frames to run after the shots
  // Keyed by context number, so pictures are taken in ascending order and a second file for the
  // same context replaces the first.
  std::map<int, std::filesystem::path> shots;
};

std::string Usage() {
  return "usage: skin_preview [options]\n"
         "  --data DIR             the local game data (the tables' fallback)\n"
         "  --url URL              the development reference-data endpoint (https://...)\n"
         "  --ca-file FILE         certificate authorities for --url\n"
         "  --window               show the preview in a window\n"
         "  --screenshot N:FILE    a PNG of screen context N (0-12) once it is placed\n"
         "  --rotation SECONDS     step through the contexts, one every SECONDS\n"
         "  --frames N             frames to run headless after the pictures\n";
}

// Returns false both for bad input and for a request for help; an empty `error` marks the latter.
// Options without a value are dealt with before the check that a value follows.
bool Parse(int argc, char** argv, Options& o, std::string& error) {
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--window") {
      o.window = true;
      continue;
    }
    if (a == "--help" || a == "-h") {
      error.clear();
      return false;
    }
    if (i + 1 >= argc) {
      error = a + " needs a value";
      return false;
    }
    const std::string v = argv[++i];
    try {
      if (a == "--data") {
        o.data_folder = v;
      } else if (a == "--url") {
        o.url = v;
      } else if (a == "--ca-file") {
        o.ca_file = v;
      } else if (a == "--rotation") {
        o.rotation = std::stof(v);
      } else if (a == "--frames") {
        o.frames = std::stoi(v);
      } else if (a == "--screenshot") {
        // "3:out.png" has its colon at 1, giving context 3 and file "out.png"; "3:" is refused
        // because 1 + 1 reaches the size 2. Without a colon the context becomes -1 and is refused
        // too.
        const size_t colon = v.find(':');
        const int context = colon == std::string::npos ? -1 : std::stoi(v.substr(0, colon));
        if (context < 0 || context >= UISkinWorkBase::kContextCount || colon + 1 >= v.size()) {
          error = "--screenshot takes N:FILE with N from 0 to 12";
          return false;
        }
        o.shots[context] = v.substr(colon + 1);
      } else {
        error = "unknown option " + a;
        return false;
      }
    } catch (const std::exception&) {
      error = a + ": not a number: " + v;
      return false;
    }
  }
  return true;
}

engine::DrawOptions DrawOptionsOf(const Options& o) {
  engine::DrawOptions draw;
  draw.scale = 0.5f;
  draw.sizes_file = o.data_folder / "art" / "placeholders.json";
  draw.art_folder = o.data_folder / "art";
  // With an error code passed in, a missing path gives false instead of an exception, and the
  // sizes file is passed on only when it exists.
  std::error_code ec;
  if (!std::filesystem::is_regular_file(draw.sizes_file, ec)) draw.sizes_file.clear();
  return draw;
}

// Returns the exit code: 1 when the data does not come, 3 for a failed picture, 4 when no window
// opens. The scene is built first because the root's `Init` uses its interface root and the
// loading coroutine ends by starting its preview component.
int Run(const Options& o) {
  engine::ManualClock clock;
  engine::EngineOptions eo;
  eo.clock = &clock;
  engine::Engine engine(eo);
  auto tick = [&] { engine.Tick(kFrameSeconds); };
  const PreviewScene::Built scene = PreviewScene::Build(engine);
  auto* root = engine.CreateGameObject("SkinWork_MainControle")->AddComponent<SkinWork_MainControle>();
  root->tr_skin_root = scene.ui_root;
  root->url = o.url;
  root->ca_file = o.ca_file;
  root->data_folder = o.data_folder;
  root->Init();
  for (int i = 0; i < kLoadFrames && !root->ready(); ++i) tick();
  if (!root->ready()) {
    fmt::print(stderr, "skin_preview: the reference data did not come\n");
    return 1;
  }
  UISkinWorkBase& work = *scene.work;
  const engine::DrawOptions draw = DrawOptionsOf(o);
  std::string error;
  std::unique_ptr<engine::Screenshot> shot;
  if (!o.shots.empty()) {
    shot = engine::Screenshot::Create(engine, draw, error);
    if (shot == nullptr) {
      fmt::print(stderr, "skin_preview: {}\n", error);
      return 3;
    }
  }
  for (const auto& [context, file] : o.shots) {
    work.dd_ui->set_value(context);
    // The ticks let the screen take up the new context before the picture is made.
    for (int i = 0; i < 3; ++i) tick();
    std::error_code ec;
    // A bare file name has no parent to create. The error code is not looked at here, since `Save`
    // reports a file that cannot be written.
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    shot->Capture(engine);
    if (!shot->Save(file, error)) {
      fmt::print(stderr, "skin_preview: cannot write {}: {}\n", file.string(), error);
      return 3;
    }
    fmt::print("screenshot: {} ({})\n", file.string(), UISkinWorkBase::ContextNames()[static_cast<size_t>(context)]);
  }
  // Set only after the pictures, so that stepping cannot change the context between choosing it
  // and capturing it.
  if (o.rotation > 0) {
    work.delay = o.rotation;
    work.rotation = true;
  }
  // Headless, a context is printed only when it differs from the last one seen; with 0 frames the
  // loop is skipped and the run ends.
  if (!o.window) {
    int shown = work.current_ui_index();
    for (int i = 0; i < o.frames; ++i) {
      tick();
      if (work.current_ui_index() != shown) {
        shown = work.current_ui_index();
        fmt::print("context: {}\n", UISkinWorkBase::ContextNames()[static_cast<size_t>(shown)]);
      }
    }
    return 0;
  }
  std::unique_ptr<engine::Window> window = engine::Window::Open(engine, draw, "skin_preview", error);
  if (window == nullptr) {
    fmt::print(stderr, "skin_preview: no display for --window: {}\n", error);
    return 4;
  }
  engine.input().SetMousePresent(true);
  while (!window->Pump(engine).quit) {
    tick();
    window->Show(engine);
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  // Line buffering lets the progress lines appear at once when the output goes to a pipe.
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  Options o;
  std::string error;
  if (!Parse(argc, argv, o, error)) {
    if (error.empty()) {
      fmt::print("{}", Usage());
      return 0;
    }
    fmt::print(stderr, "skin_preview: {}\n{}", error, Usage());
    return 2;
  }
  // Installed before `Run` so that messages from building the scene are covered. Those below error
  // level, such as the placement lines, appear only when SKIN_PREVIEW_LOG is set.
  engine::SetLogHandler([](engine::LogLevel level, std::string_view text) {
    if (level == engine::LogLevel::kError || std::getenv("SKIN_PREVIEW_LOG") != nullptr) {
      fmt::print(stderr, "log: {}\n", text);
    }
  });
  try {
    return Run(o);
  } catch (const std::exception& e) {
    fmt::print(stderr, "skin_preview: {}\n", e.what());
    return 1;
  }
}
