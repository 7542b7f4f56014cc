/*
 * Shared groundwork for the preloading processors: it keeps the callbacks and gauge range, and
 * turns an asset name into an actor template. A load waits one frame, asks the replaceable source
 * and leaves its answer in a shared slot, where null means not found.
 */
#include "ui/screens/startup/processors/StartupProcessor.h"

#include "actors/templates/ActorData.h"
#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/MainControl.h"

void StartupProcessor::init(float begin, float end, ProgressCallback progress_callback,
                            ResultCallback result_callback) {
  _progress_begin = begin;
  _progress_end = end;
  _progress_callback = std::move(progress_callback);
  _result_callback = std::move(result_callback);
}

void StartupProcessor::setProgress(float p) const {
  // With a range of 0.5 to 0.9, a progress of 0.25 reports 0.6.
  if (_progress_callback) _progress_callback(_progress_begin + (_progress_end - _progress_begin) * p);
}

StartupProcessor::ActorSource& StartupProcessor::actor_source() {
  // Returned by reference, so a source assigned by a caller stays in force for later loads.
  static ActorSource source = &StartupProcessor::FindTemplate;
  return source;
}

ActorData* StartupProcessor::FindTemplate(const std::string& asset_name) {
  if (asset_name.empty()) return nullptr;
  engine::Engine* engine = engine::Engine::Current();
  if (engine == nullptr) return nullptr;
  engine::GameObject* found = engine->templates().Find(asset_name);
  if (found == nullptr) found = engine->templates().Find("Actor/" + asset_name);
  return found != nullptr ? found->GetComponent<ActorData>() : nullptr;
}

namespace {

engine::Routine LoadNextFrame(std::string asset_name, StartupProcessor::Found found) {
  co_await engine::NextFrame{};
  const StartupProcessor::ActorSource& source = StartupProcessor::actor_source();
  *found = source ? source(asset_name) : nullptr;
}

}  // namespace

engine::Routine StartupProcessor::LoadActorAsync(std::string asset_name, Found found) {
  *found = nullptr;
  engine::MainControl* root = engine::MainControl::find();
  engine::Routine load = LoadNextFrame(std::move(asset_name), found);
  // Without an active root the load runs inside the caller's own routine and ends with it if that
  // is stopped.
  if (root == nullptr || !root->gameObject()->activeInHierarchy()) {
    co_await std::move(load);
    co_return;
  }
  // The load shares ownership of the slot, so it can still write its answer after the asker has
  // gone.
  const engine::RoutineHandle on_root = root->StartCoroutine(std::move(load));
  co_await on_root;
}
