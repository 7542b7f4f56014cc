#pragma once
// The base of the two preloading steps at the end of the post-login phase:
// a processor maps its own progress (0 to 1) into a range of the start-up
// gauge and reports its outcome through a callback before its routine ends.
//
// Actors come from the engine's template catalogue, this program's actor
// bundles: `actor_source` finds the template an asset name names (a test
// replaces it to take assets away).

#include <functional>
#include <memory>
#include <string>

#include "engine/scene/Routine.h"

class ActorData;

class StartupProcessor {
 public:
  using ProgressCallback = std::function<void(float)>;
  using ResultCallback = std::function<void(bool)>;
  // The template of an asset name, or null.
  using ActorSource = std::function<ActorData*(const std::string& asset_name)>;

  virtual ~StartupProcessor() = default;

  virtual engine::Routine process() = 0;
  virtual void init(float begin, float end, ProgressCallback progress_callback, ResultCallback result_callback);
  void setProgress(float p) const;

  static ActorSource& actor_source();
  // The default source: "<name>", then "Actor/<name>", in the catalogue.
  static ActorData* FindTemplate(const std::string& asset_name);
  // Loads an asset as the bundles do (it arrives in the next frame) into
  // `*found`; the load runs on the root when there is one, so that it goes
  // on whatever happens to the screen that asked.
  using Found = std::shared_ptr<ActorData*>;
  static engine::Routine LoadActorAsync(std::string asset_name, Found found);

 protected:
  float _progress_begin = 0.0f;
  float _progress_end = 1.0f;
  ProgressCallback _progress_callback;
  ResultCallback _result_callback;
};
