/*
 * Lends one engine, with its templates, pool and timed-action root, to one run after another. The
 * constructor makes the pool and the root under this engine and takes them out of the process
 * again; BeginRun installs them, and EndRun clears the scene and detaches them. in_use_ pairs the
 * two calls: BeginRun throws while it is set, and EndRun does nothing unless it is.
 */
#include "app/headless/KeptEngine.h"

#include <algorithm>
#include <string>
#include <utility>

#include "app/headless/GameData.h"
#include "app/headless/HeadlessMatch.h"
#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/GameObjectCache.h"
#include "engine/scene/MainControl.h"

KeptEngine::KeptEngine(std::filesystem::path data_folder) : data_folder_(std::move(data_folder)) {
  std::string error;
  if (!LoadReferenceData(data_folder_, error)) throw HeadlessMatchError(error);
  engine::EngineOptions options;
  options.clock = &clock_;
  engine_ = std::make_unique<engine::Engine>(options);
  if (!LoadActorTemplates(data_folder_, *engine_, error)) throw HeadlessMatchError(error);
  // The engine-wide objects a match would make on first use are made now,
  // so that they stand before every run's objects in every run alike; those
  // of another engine still alive are put back after.
  engine::Ref<GameObjectCache> other_cache = GameObjectCache::IsValid() ? &GameObjectCache::instance() : nullptr;
  engine::MainControl* other_control = engine::MainControl::find();
  // With nothing installed, the instance() calls below give this engine objects of its own instead
  // of the other engine's.
  GameObjectCache::Install(nullptr);
  engine::MainControl::Install(nullptr);
  cache_ = &GameObjectCache::instance();
  control_ = &engine::MainControl::instance();
  // Every root present at this point counts as the engine's own; EndRun destroys all others.
  for (int i = 0; i < engine_->rootCount(); ++i) own_roots_.emplace_back(engine_->GetRoot(i));
  Detach();
  GameObjectCache::Install(other_cache.get());
  engine::MainControl::Install(other_control);
}

KeptEngine::~KeptEngine() {
  if (in_use_) EndRun();
}

void KeptEngine::Detach() {
  // Compared first, so that a pool or root installed for another engine is left alone.
  if (GameObjectCache::IsValid() && &GameObjectCache::instance() == cache_.get()) GameObjectCache::Install(nullptr);
  if (engine::MainControl::find() == control_.get()) engine::MainControl::Install(nullptr);
}

engine::Engine& KeptEngine::BeginRun(const std::filesystem::path& data_folder) {
  // All checks come before anything is installed or in_use_ is set, so a refused run changes
  // nothing.
  if (in_use_) throw HeadlessMatchError("the kept engine is in use by another match");
  if (data_folder != data_folder_) {
    throw HeadlessMatchError("the kept engine holds the data of \"" + data_folder_.string() + "\", not of \"" +
                             data_folder.string() + "\"");
  }
  if (engine::Engine::Current() != engine_.get()) {
    throw HeadlessMatchError("the kept engine is not the current engine");
  }
  if (!cache_ || !control_) throw HeadlessMatchError("the kept engine lost its pool");
  GameObjectCache::Install(cache_.get());
  engine::MainControl::Install(control_.get());
  in_use_ = true;
  ++runs_;
  return *engine_;
}

void KeptEngine::EndRun() {
  if (!in_use_) return;
  // Clones first, while the objects they stand under still exist; then
  // nothing the run scheduled may touch them again.
  cache_->ReleaseAllInUse();
  if (control_) control_->Clear();
  // The roots are gathered before any is destroyed, so the loop by index never walks a list that
  // is changing.
  std::vector<engine::GameObject*> run_roots;
  for (int i = 0; i < engine_->rootCount(); ++i) {
    engine::GameObject* root = engine_->GetRoot(i);
    const bool own = std::any_of(own_roots_.begin(), own_roots_.end(),
                                 [root](const engine::Ref<engine::GameObject>& o) { return o.get() == root; });
    if (!own) run_roots.push_back(root);
  }
  for (engine::GameObject* root : run_roots) engine_->Destroy(root);
  engine_->DestroyQueuedNow();
  // Reset in place, because the engine was given this clock's address.
  clock_ = engine::ManualClock();
  engine_->RestartRun();
  Detach();
  in_use_ = false;
}
