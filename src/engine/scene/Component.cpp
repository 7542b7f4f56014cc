/*
 * Connects a component to the engine of the object it sits on, which runs its routines, delayed
 * calls and life-cycle callbacks. State changes are recorded in the component first and passed to
 * the engine only when they differ and an object is attached.
 */
#include "engine/scene/Component.h"

#include "engine/Engine.h"
#include "engine/scene/GameObject.h"

namespace engine {

Component::~Component() {
  // Without an object there is no engine to reach, so nothing to withdraw from.
  if (game_object_ == nullptr) return;
  Engine& owner = game_object_->engine();
  owner.routines().StopAll(*this);
  // Delayed calls keep a bare pointer to their target; one left behind would be delivered to a
  // destroyed component.
  owner.delayedCalls().CancelAll(*this);
  owner.Unregister(*this);
}

Transform& Component::transform() const { return game_object_->transform(); }

Engine& Component::engine() const { return game_object_->engine(); }

void Component::PrefetchCallbackLines() const {
  if (game_object_ == nullptr) return;
  __builtin_prefetch(game_object_);
  // Takes only the member's address, so the object itself is not read here; the 1 asks for the
  // line for writing.
  __builtin_prefetch(&game_object_->transform_, 1);
}

const std::string& Component::name() const { return game_object_->name(); }

bool Component::isActiveAndEnabled() const {
  return enabled_ && game_object_ != nullptr && game_object_->activeInHierarchy();
}

void Component::set_enabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // On an inactive object only the flag changes, and no enabling or disabling is run now.
  if (game_object_ == nullptr || !game_object_->activeInHierarchy()) return;
  if (enabled) {
    engine().AwakeAndEnable(*this);
  } else {
    engine().Disable(*this);
  }
}

void Component::SetUpdateIdle(bool idle) {
  if (update_idle_ == idle) return;
  update_idle_ = idle;
  if (game_object_ != nullptr) engine().RefreshRunning(*this);
}

RoutineHandle Component::StartCoroutine(Routine routine) {
  return engine().routines().Start(*this, std::move(routine));
}

void Component::StopCoroutine(RoutineHandle handle) { engine().routines().Stop(handle); }

void Component::StopAllCoroutines() { engine().routines().StopAll(*this); }

void Component::Invoke(std::string_view name, float seconds) { engine().delayedCalls().Add(*this, name, seconds); }

void Component::CancelInvoke(std::string_view name) { engine().delayedCalls().Cancel(*this, name); }

bool Component::IsInvoking(std::string_view name) const { return engine().delayedCalls().IsPending(*this, name); }

}  // namespace engine
