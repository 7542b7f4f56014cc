/*
 * Runs the scene by flags on its components, which RefreshRunning mirrors into dense bytes that
 * the frame passes read. Activation calls Awake and OnEnable at once but only queues Start, which
 * RunPendingStarts calls ahead of the next pass. Destroy likewise only queues; ProcessDestroyQueue
 * later calls OnDisable and OnDestroy, frees the objects and closes the gaps left in the registry.
 * Callbacks may change the scene while it is being walked, so walks that run them use Ref lists or
 * indices, not iterators into live vectors.
 */
#include "engine/Engine.h"

#include <stdexcept>
#include <typeinfo>
#include <utility>

#include "engine/scene/GameObject.h"
#include "engine/log/Log.h"
#include "engine/ui/Layout.h"
#include "foundation/jobs/AsyncJobManager.h"
#include "foundation/jobs/JobOwner.h"
#include "foundation/pools/ListCache.h"

namespace engine {
namespace {

Engine* current_engine = nullptr;

// A failing callback is logged and the frame goes on with the next one.
template <typename Call>
void Guarded(const Component& component, const char* what, Call&& call) {
  try {
    call();
  } catch (const std::exception& e) {
    LogError("{} of {} on {} failed: {}", what, typeid(component).name(), component.name(),
             e.what());
  } catch (...) {
    LogError("{} of {} on {} failed", what, typeid(component).name(), component.name());
  }
}

// Handles of an object's components, taken before callbacks run that may
// add or remove some. The list comes from a pool of lists (so objects that
// are activated and deactivated all the time, like pooled clones, cost no
// heap once warm).
void Snapshot(const std::vector<std::unique_ptr<Component>>& list, std::vector<Ref<Component>>& refs) {
  refs.reserve(list.size());
  for (const auto& component : list) refs.emplace_back(component.get());
}

std::filesystem::path StoreFile(const std::filesystem::path& persistent_root) {
  return persistent_root.empty() ? std::filesystem::path() : persistent_root / "device_store.json";
}

}  // namespace

// Initialisers run in the order the members are declared: own_clock_ must exist before clock_
// points at it, and time_ before the routines and delayed calls that refer to it.
// previous_current_ reads the global before the body replaces it.
Engine::Engine(EngineOptions options)
    : own_clock_(options.clock == nullptr ? std::make_unique<ManualClock>() : nullptr),
      clock_(options.clock != nullptr ? options.clock : own_clock_.get()),
      time_(*clock_),
      routines_(time_),
      delayed_calls_(time_),
      paths_(options.persistent_root, options.cache_root),
      previous_current_(current_engine) {
  RouteFoundationLog();
  paths_.EnsureFolders();
  if (!options.persistent_root.empty()) device_store_ = DeviceStore(StoreFile(options.persistent_root));
  current_engine = this;
  // Worker jobs queued while this engine is current complete in its frames.
  job_owner::Register(this);
  job_owner::SetCurrent(this);
}

Engine::~Engine() {
  // Shutdown runs no callbacks: routines first, then the scene.
  routines_.Clear();
  delayed_calls_.Clear();
  // Cleared by hand because members die in reverse order of declaration: left to that, the
  // registry vectors would be gone before the scene objects.
  roots_.clear();
  // Jobs of this engine still in flight complete in the next frame of any.
  job_owner::Unregister(this);
  if (current_engine == this) {
    current_engine = previous_current_;
    job_owner::SetCurrent(previous_current_);
  }
}

Engine* Engine::Current() { return current_engine; }

Engine& Engine::Instance() {
  if (current_engine == nullptr) throw std::logic_error("no engine is running");
  return *current_engine;
}

void Engine::Tick(double real_delta) {
  // What this frame queues is this engine's, and only its own finished jobs
  // complete in it, whichever engine was made last.
  const job_owner::Scope owner(this);
  clock_->OnFrame(real_delta > 0.0 ? real_delta : 0.0);
  time_.BeginFrame(real_delta);
  // The size is read again each time round, so a step added by another step still runs in this
  // frame.
  for (size_t i = 0; i < input_steps_.size(); ++i) {
    InputStep step = input_steps_[i].second;  // a step may remove itself
    step();
  }
  input_.Step();
  RunFixedSteps();
  // RunFixedSteps starts components only when a step is due; this call covers the frames that have
  // none.
  RunPendingStarts();
  // Finished jobs of the worker threads complete on the main thread here, so
  // their callbacks see the frame like any other per-frame update.
  if (AsyncJobManager* jobs = AsyncJobManager::instance()) jobs->Update();
  ForEachRunning(kUpdateList, [](Component& c) { Guarded(c, "Update", [&c] { c.Update(); }); });
  routines_.RunFramePhase();
  delayed_calls_.RunDue();
  // A component enabled during Update or by a routine starts here, so it gets LateUpdate in this
  // frame but its first Update in the next.
  RunPendingStarts();
  ForEachRunning(kLateList, [](Component& c) { Guarded(c, "LateUpdate", [&c] { c.LateUpdate(); }); });
  // The interface's layout settles once per frame, after every change of
  // the frame and before it is drawn.
  LayoutRebuilder::Rebuild();
  routines_.RunEndOfFramePhase();
  ProcessDestroyQueue();
  // Comes after destruction, which stops routines of its own.
  routines_.DropFinished();
}

void Engine::RunFixedSteps() {
  while (time_.HasFixedStep()) {
    time_.BeginFixedStep();
    RunPendingStarts();
    ForEachRunning(kFixedList, [](Component& c) { Guarded(c, "FixedUpdate", [&c] { c.FixedUpdate(); }); });
    time_.EndFixedStep();
    ++fixed_step_count_;
  }
}

// The count is fixed up front, while the vectors are indexed afresh because a callback may
// register components and make them reallocate. Places must not shift during a pass: Unregister
// only blanks them, and CompactRegistry closes them up later. Each byte is read just before its
// call, so a component disabled earlier in the same pass is skipped.
template <typename Call>
void Engine::ForEachRunning(int callback, Call&& call) {
  // Only the components whose class has the callback, in the order they
  // were added. Components added during the pass wait for the next one
  // (they have not started yet anyway).
  const std::vector<Component*>& list = callback_lists_[static_cast<size_t>(callback)];
  const std::vector<uint8_t>& running = callback_running_[static_cast<size_t>(callback)];
  // Components lie far apart: each is asked for a few places ahead, its
  // own first line first, then (that line in) the lines its callbacks read.
  constexpr size_t kObjectAhead = 6;
  constexpr size_t kLinesAhead = 3;
  size_t count = list.size();
  for (size_t i = 0; i < count; ++i) {
    if (i + kObjectAhead < count && running[i + kObjectAhead] != 0) __builtin_prefetch(list[i + kObjectAhead]);
    // A set byte also means the pointer is not null, since Unregister clears both together;
    // without that test this call could go through a null pointer.
    if (i + kLinesAhead < count && running[i + kLinesAhead] != 0) list[i + kLinesAhead]->PrefetchCallbackLines();
    if (running[i] != 0) call(*list[i]);
  }
}

// The one definition of a running byte. Whatever changes a flag read here must call RefreshRunning
// afterwards, or the passes go on using the old answer.
bool Engine::Runs(const Component& component, size_t list) {
  if (list == static_cast<size_t>(kUpdateList) && component.update_idle_) return false;
  return component.started_ && component.enable_called_ && !component.destroy_queued_;
}

void Engine::RefreshRunning(const Component& component) {
  for (size_t k = 0; k < callback_lists_.size(); ++k) {
    // Bit k stands for list k: callbacks_ of 5 (binary 101) means the fixed and late lists, and
    // the update list is passed over.
    if ((component.callbacks_ & (1u << k)) == 0) continue;
    const size_t at = component.callback_index_[k];
    // The stored place is trusted only if it still holds this component; an unregistered one would
    // otherwise write over another's byte.
    if (at < callback_lists_[k].size() && callback_lists_[k][at] == &component) {
      callback_running_[k][at] = Runs(component, k) ? 1 : 0;
    }
  }
}

// Loops until the queue stays empty, so components enabled by a Start are themselves started in
// the same call.
void Engine::RunPendingStarts() {
  while (!pending_starts_.empty()) {
    // Swapped with a pooled list: both keep their capacity.
    PooledList<Ref<Component>> batch;
    batch->swap(pending_starts_);
    for (Ref<Component>& ref : *batch) {
      Component* component = ref.get();
      if (component == nullptr) continue;
      // Cleared before the checks below, so that a component skipped here can be queued again by
      // QueueStart.
      component->start_queued_ = false;
      // One disabled before its start is queued again when enabled again.
      if (component->started_ || !component->enable_called_ || component->destroy_queued_) continue;
      // Set before the call: a Start that throws is logged and not tried again, and the component
      // still gets its frame callbacks.
      component->started_ = true;
      RefreshRunning(*component);
      Guarded(*component, "Start", [component] { component->Start(); });
    }
  }
}

// The two flags keep a component in the queue at most once. Enabled, disabled and enabled again
// before its start, it is still queued from the first time, so the second call returns and Start
// runs once.
void Engine::QueueStart(Component& component) {
  if (component.started_ || component.start_queued_) return;
  component.start_queued_ = true;
  pending_starts_.emplace_back(&component);
}

// Awake runs even when the component itself is disabled. The conditions for OnEnable are tested
// after it, because Awake may disable the component or deactivate its object.
void Engine::AwakeAndEnable(Component& component) {
  if (!component.awoken_) {
    component.awoken_ = true;
    Guarded(component, "Awake", [&component] { component.Awake(); });
  }
  if (component.enabled_ && !component.enable_called_ && component.game_object_->activeInHierarchy()) {
    // Set before OnEnable, so that if the callback disables its own component, Disable sees the
    // flag and OnDisable follows.
    component.enable_called_ = true;
    RefreshRunning(component);
    Guarded(component, "OnEnable", [&component] { component.OnEnable(); });
    QueueStart(component);
  }
}

// Does nothing unless OnEnable has run, which keeps the two callbacks paired. The flag drops
// before OnDisable, so a nested call returns at once.
void Engine::Disable(Component& component) {
  if (!component.enable_called_) return;
  component.enable_called_ = false;
  RefreshRunning(component);
  Guarded(component, "OnDisable", [&component] { component.OnDisable(); });
}

void Engine::Activate(GameObject& object) {
  {
    // The inner block ends before the children are visited, so the list is back in the pool for
    // the recursion and a deep tree does not hold one per level.
    PooledList<Ref<Component>> components;
    Snapshot(object.components_, *components);
    for (Ref<Component>& ref : *components) {
      Component* component = ref.get();
      // Asked again for each component, since the callback of an earlier one may have deactivated
      // the object.
      if (component != nullptr && object.activeInHierarchy()) AwakeAndEnable(*component);
    }
  }
  PooledList<Ref<GameObject>> children;
  for (auto& child : object.children_) children->emplace_back(child.get());
  for (Ref<GameObject>& child : *children) {
    // An earlier callback may have destroyed the child, moved it to another parent or switched it
    // off.
    if (child && child->parent_ == &object && child->activeInHierarchy()) Activate(*child);
  }
}

void Engine::Deactivate(GameObject& object) {
  // Pairs BeginDeactivation with EndDeactivation on every way out, exceptions included. Each level
  // of the recursion makes its own, so the pairs nest.
  struct Walk {
    RoutineRunner& routines;
    explicit Walk(RoutineRunner& r) : routines(r) { routines.BeginDeactivation(); }
    ~Walk() { routines.EndDeactivation(); }
    Walk(const Walk&) = delete;
    Walk& operator=(const Walk&) = delete;
  } walk(routines_);
  {
    PooledList<Ref<Component>> components;
    Snapshot(object.components_, *components);
    for (Ref<Component>& ref : *components) {
      Component* component = ref.get();
      if (component == nullptr) continue;
      routines_.StopAll(*component);
      // An OnDisable may have activated the object again; the remaining components then stay
      // enabled, though their routines have been stopped.
      if (!object.activeInHierarchy()) Disable(*component);
    }
  }
  PooledList<Ref<GameObject>> children;
  for (auto& child : object.children_) children->emplace_back(child.get());
  for (Ref<GameObject>& child : *children) {
    // Tests the child's own flag because activeInHierarchy is already false below an inactive
    // parent. A child that was itself switched off had its callbacks when that happened.
    if (child && child->parent_ == &object && child->active_self_) Deactivate(*child);
  }
}

// Stores the component's place in every list it joins, so Unregister finds it without a search.
// The list and its bytes grow together and must keep the same length.
void Engine::Register(Component& component) {
  component.set_instance_id(NextInstanceId());
  component.registry_index_ = components_.size();
  components_.push_back(&component);
  for (size_t k = 0; k < callback_lists_.size(); ++k) {
    if ((component.callbacks_ & (1u << k)) == 0) continue;
    component.callback_index_[k] = callback_lists_[k].size();
    callback_lists_[k].push_back(&component);
    callback_running_[k].push_back(Runs(component, k) ? 1 : 0);
  }
}

void Engine::Unregister(Component& component) {
  // The pointer is compared because registry_index_ starts at 0: a component that was never
  // registered would otherwise blank the first one's place.
  if (component.registry_index_ < components_.size() &&
      components_[component.registry_index_] == &component) {
    components_[component.registry_index_] = nullptr;
    ++destroyed_components_;
    for (size_t k = 0; k < callback_lists_.size(); ++k) {
      std::vector<Component*>& list = callback_lists_[k];
      const size_t at = component.callback_index_[k];
      if ((component.callbacks_ & (1u << k)) != 0 && at < list.size() && list[at] == &component) {
        list[at] = nullptr;
        callback_running_[k][at] = 0;
      }
    }
  }
}

// Erasing keeps the creation order, after which the stored places are rewritten: A, null, C
// becomes A, C, and C's place goes from 2 to 1. The bytes are worked out anew because the old ones
// belong to the old places.
void Engine::CompactRegistry() {
  if (destroyed_components_ == 0) return;
  std::erase(components_, nullptr);
  for (size_t i = 0; i < components_.size(); ++i) components_[i]->registry_index_ = i;
  for (size_t k = 0; k < callback_lists_.size(); ++k) {
    std::vector<Component*>& list = callback_lists_[k];
    std::erase(list, nullptr);
    std::vector<uint8_t>& running = callback_running_[k];
    running.resize(list.size());
    for (size_t i = 0; i < list.size(); ++i) {
      list[i]->callback_index_[k] = i;
      running[i] = Runs(*list[i], k) ? 1 : 0;
    }
  }
  destroyed_components_ = 0;
}

int Engine::liveComponentCount() const {
  return static_cast<int>(components_.size() - destroyed_components_);
}

GameObject* Engine::CreateGameObject(std::string name, GameObject* parent) {
  std::unique_ptr<GameObject> object(new GameObject(*this, std::move(name)));
  GameObject* raw = object.get();
  raw->Attach(std::move(object), parent);
  return raw;
}

// Copies the subtree without running callbacks; Instantiate activates it once it is attached. The
// top copy's parent is left unset for Attach.
std::unique_ptr<GameObject> Engine::CloneTree(const GameObject& original) {
  std::unique_ptr<GameObject> copy(new GameObject(*this, original.name_));
  copy->active_self_ = original.active_self_;
  copy->transform_.CopyLocalValues(original.transform_);
  for (const auto& component : original.components_) {
    if (component->clone_ == nullptr) {
      const Component& uncopied = *component;
      LogError("component {} of {} cannot be copied; the clone goes without it",
               typeid(uncopied).name(), original.name_);
      continue;
    }
    std::unique_ptr<Component> clone = component->clone_(*component);
    // The base copy constructor carries over only the enabled flag, so these are set by hand.
    // callbacks_ must be in place before Register, which picks the lists from it.
    clone->clone_ = component->clone_;
    clone->callbacks_ = component->callbacks_;
    clone->game_object_ = copy.get();
    Register(*clone);
    copy->components_.push_back(std::move(clone));
  }
  for (const auto& child : original.children_) {
    std::unique_ptr<GameObject> child_copy = CloneTree(*child);
    child_copy->parent_ = copy.get();
    copy->children_.push_back(std::move(child_copy));
  }
  return copy;
}

GameObject* Engine::Instantiate(const GameObject& original, GameObject* parent) {
  std::unique_ptr<GameObject> copy = CloneTree(original);
  GameObject* raw = copy.get();
  raw->Attach(std::move(copy), parent);
  if (parent == nullptr) {
    // Without a parent the clone stands where the original stands.
    raw->transform_.SetPosition(original.transform_.position());
    raw->transform_.SetRotationZ(original.transform_.rotationZ());
  }
  if (raw->activeInHierarchy()) Activate(*raw);
  return raw;
}

// The components of a queued object keep their callbacks until the queue is processed, whereas a
// component queued by itself stops running at once.
void Engine::Destroy(GameObject* object) {
  if (object == nullptr || object->destroy_queued_) return;
  object->destroy_queued_ = true;
  destroy_objects_.emplace_back(object);
}

void Engine::Destroy(Component* component) {
  if (component == nullptr || component->destroy_queued_) return;
  component->destroy_queued_ = true;
  RefreshRunning(*component);
  destroy_components_.emplace_back(component);
}

void Engine::ProcessDestroyQueue() {
  // Callbacks may destroy more; those go in the same frame.
  while (!destroy_objects_.empty() || !destroy_components_.empty()) {
    // Taken into a local list because callbacks may append to the member during the loop. A Ref
    // that is null by its turn belongs to something already destroyed.
    std::vector<Ref<Component>> components = std::move(destroy_components_);
    destroy_components_.clear();
    for (Ref<Component>& ref : components) {
      if (Component* component = ref.get()) DestroyNow(*component);
    }
    std::vector<Ref<GameObject>> objects = std::move(destroy_objects_);
    destroy_objects_.clear();
    for (Ref<GameObject>& ref : objects) {
      if (GameObject* object = ref.get()) DestroyNow(*object);
    }
  }
  // Waits until both queues are empty, so places are closed up once, however many rounds it took.
  CompactRegistry();
}

void Engine::DestroyNow(GameObject& object) {
  std::vector<GameObject*> tree;
  object.VisitPreOrder(true, [&tree](const GameObject& o) {
    tree.push_back(const_cast<GameObject*>(&o));
    return true;
  });
  // Every OnDisable in the tree runs before the first OnDestroy, so an OnDestroy can still reach
  // the other members. The inner loops go by index because a callback may add components.
  for (GameObject* member : tree) {
    for (size_t i = 0; i < member->components_.size(); ++i) {
      Component& component = *member->components_[i];
      routines_.StopAll(component);
      Disable(component);
    }
  }
  for (GameObject* member : tree) {
    for (size_t i = 0; i < member->components_.size(); ++i) {
      Component& component = *member->components_[i];
      if (component.awoken_) Guarded(component, "OnDestroy", [&component] { component.OnDestroy(); });
    }
  }
  // Takes ownership from the scene; the whole tree is freed when this goes out of scope, after the
  // last callback.
  std::unique_ptr<GameObject> owned = object.Detach();
}

void Engine::DestroyNow(Component& component) {
  routines_.StopAll(component);
  Disable(component);
  if (component.awoken_) Guarded(component, "OnDestroy", [&component] { component.OnDestroy(); });
  auto& list = component.game_object_->components_;
  // Frees the component, so the reference must not be used after this line.
  std::erase_if(list, [&component](const std::unique_ptr<Component>& c) { return c.get() == &component; });
}

// An index out of range throws std::out_of_range, and so does a negative one, which becomes a huge
// size_t.
GameObject* Engine::GetRoot(int index) const { return roots_.at(static_cast<size_t>(index)).get(); }

void Engine::ApplicationPause(bool paused) {
  // Collected first because a callback may add to components_. One disabled by an earlier callback
  // is still told; one destroyed is not.
  std::vector<Ref<Component>> running;
  for (Component* component : components_) {
    if (component != nullptr && component->enable_called_) running.emplace_back(component);
  }
  for (Ref<Component>& ref : running) {
    if (Component* c = ref.get()) {
      Guarded(*c, "OnApplicationPause", [c, paused] { c->OnApplicationPause(paused); });
    }
  }
}

void Engine::ApplicationQuit() {
  std::vector<Ref<Component>> running;
  for (Component* component : components_) {
    if (component != nullptr && component->enable_called_) running.emplace_back(component);
  }
  for (Ref<Component>& ref : running) {
    if (Component* c = ref.get()) Guarded(*c, "OnApplicationQuit", [c] { c->OnApplicationQuit(); });
  }
  // Guarded keeps a failing quit callback from preventing this save, which includes what the
  // callbacks stored.
  device_store_.Save();
}

// Ids are not handed out twice, even across RestartRun, so removing with an old id matches
// nothing.
int Engine::AddInputStep(InputStep step) {
  int id = next_input_step_id_++;
  input_steps_.emplace_back(id, std::move(step));
  return id;
}

void Engine::RemoveInputStep(int id) {
  std::erase_if(input_steps_, [id](const auto& entry) { return entry.first == id; });
}

}  // namespace engine
