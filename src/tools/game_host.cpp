// Headless host of the client: runs the program without a screen.
//
// For now it starts the engine on a manual clock, builds an empty scene (one
// root object), runs a few frames and prints what it did.
#include <fmt/format.h>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "tools/RefDataReport.h"

int main() {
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
  if (!RunRefDataReport()) return 1;
  return 0;
}
