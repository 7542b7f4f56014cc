#pragma once
// One engine kept for successive headless matches and replays on the data
// of one folder. A new engine per match starts with empty pools, so every
// match pays again, at each new peak of actors, shots and effects, for the
// clones and for what their first lives set up; a kept engine keeps its
// pools, its templates and its engine-wide objects (the pool and the timed
// actions of the root component) from one match to the next.
//
// Between two runs the scene holds nothing of the run before: every clone
// is back in its pool, the timed actions and routines still pending are
// dropped (so nothing is released twice), the root objects the run made are
// destroyed, and times, counts, the time scale and the input steps start
// again as in a new engine. Only the pools' history differs from a new
// engine, which the simulation never reads.
//
//   KeptEngine kept(data_folder);
//   { HeadlessMatch warm_up(kept, options, script); warm_up.Run(...); }
//   { HeadlessMatch measured(kept, options, script); ... }
//
// One run at a time; the kept engine must be the current one while a run
// holds it (no other engine made after it still alive). Between its runs the
// process may play on other engines: the kept pool and timed-action root are
// the process's own only while a run holds the engine.

#include <filesystem>
#include <memory>
#include <vector>

#include "engine/time/Clock.h"
#include "engine/scene/Object.h"

class GameObjectCache;
namespace engine {
class Engine;
class GameObject;
class MainControl;
}  // namespace engine

class KeptEngine {
 public:
  // Loads the reference tables and the actor templates of the folder;
  // HeadlessMatchError with one line when they cannot be read.
  explicit KeptEngine(std::filesystem::path data_folder);
  ~KeptEngine();
  KeptEngine(const KeptEngine&) = delete;
  KeptEngine& operator=(const KeptEngine&) = delete;

  const std::filesystem::path& data_folder() const { return data_folder_; }
  engine::Engine& engine() const { return *engine_; }
  // Its pools and its root of timed actions, which are the process's own
  // only while a run holds the engine.
  GameObjectCache& cache() const { return *cache_; }
  engine::MainControl& control() const { return *control_; }
  bool in_use() const { return in_use_; }
  // Runs begun so far.
  int runs() const { return runs_; }

  // For HeadlessMatch and HeadlessReplay. Takes the engine for one run;
  // HeadlessMatchError when a run holds it already, when the run asks for
  // another folder's data, or when another engine is current.
  engine::Engine& BeginRun(const std::filesystem::path& data_folder);
  // Gives it back, cleared for the next run as said above. The run's match
  // must have ended (its battlefield given back) before.
  void EndRun();

 private:
  std::filesystem::path data_folder_;
  engine::ManualClock clock_;
  std::unique_ptr<engine::Engine> engine_;
  void Detach();

  engine::Ref<GameObjectCache> cache_;
  engine::Ref<engine::MainControl> control_;
  // The root objects that belong to the engine, not to a run.
  std::vector<engine::Ref<engine::GameObject>> own_roots_;
  bool in_use_ = false;
  int runs_ = 0;
};
