// Headless host of the client: runs the program without a screen.
//
// For now it starts the engine on a manual clock, builds an empty scene (one
// root object), runs a few frames and prints what it did, then loads the
// sample reference tables through the device cache.
#include <fmt/format.h>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "tools/HostOptions.h"
#include "tools/RefDataReport.h"

int main(int argc, char** argv) {
  std::string error;
  std::optional<HostOptions> host = ParseHostOptions(argc, argv, error);
  if (!host) {
    fmt::print(stderr, "{}\n", error);
    return 2;
  }
  constexpr int kFrames = 10;
  constexpr double kFrameSeconds = 1.0 / 60.0;

  engine::ManualClock clock;
  engine::EngineOptions options;
  options.clock = &clock;
  engine::Engine engine(options);
  engine::GameObject::Create("Root");
  for (int i = 0; i < kFrames; ++i) engine.Tick(kFrameSeconds);
  engine.ApplicationQuit();

  fmt::print("frames run: {}\n", engine.time().frameCount());
  fmt::print("fixed steps run: {}\n", engine.fixedStepCount());
  fmt::print("scaled time: {:.4f} s\n", engine.time().timeAsDouble());
  if (!RunRefDataReport(host->data_folder / "refdata", host->cache_folder)) return 1;
  return 0;
}
