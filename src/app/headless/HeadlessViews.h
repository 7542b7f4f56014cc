#pragma once
// The local player's views that a headless run makes beside its battlefield
// when its options ask for them: the fog of war and the territory, as the
// host shows them. They belong to the interface above this layer, which
// installs their maker at start-up (the host program, the tests that watch
// them); a run with no maker installed makes none. Views never change what
// the match computes.

#include <functional>
#include <memory>

class Field;

namespace engine {
class Engine;
}

class HeadlessViews {
 public:
  using Maker = std::function<std::unique_ptr<HeadlessViews>(engine::Engine&, Field&)>;

  virtual ~HeadlessViews() = default;
  // Runs the completions of the job service until no view build is in flight.
  virtual void WaitIdle() const = 0;

  // Views for the field in the engine, none without a maker.
  static std::unique_ptr<HeadlessViews> Make(engine::Engine& engine, Field& field);
  // An empty maker goes back to making none.
  static void InstallMaker(Maker maker);
};
