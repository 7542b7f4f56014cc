/*
 * Drives coroutines across frames: the runner starts each one, an awaited object records in its
 * RoutineState what it waits for, and the frame phases resume those whose wait is over. A routine
 * that ends or is stopped goes through Finish, which destroys its coroutine frame and then resumes
 * the routines waiting for it. Resumed code can start, stop or await other routines, so these
 * calls nest, and the running, stopped and finished flags keep a coroutine from being resumed or
 * destroyed while it is executing.
 */
#include "engine/scene/Routine.h"

#include <cmath>
#include <exception>
#include <utility>

#include "engine/scene/GameObject.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"

namespace engine {
namespace {

RoutineState& StateOf(Routine::Handle awaiting) { return *awaiting.promise().state; }

// Negative or not-a-number waits are no wait (one frame); the upper bound
// keeps the nanosecond sum in range.
double WaitSeconds(float seconds) {
  // Written as a negation because any ordered comparison with not-a-number is false, which sends
  // that value here too.
  if (!(seconds > 0.0f)) return 0.0;
  return seconds < 1e9f ? static_cast<double>(seconds) : 1e9;
}

// Notes the frame and phase in which the wait began, so that the frame phases can tell a wait just
// set from one that is due.
void WaitFrames(RoutineState& state, RoutineWait wait) {
  state.wait = wait;
  state.wait_frame = state.runner->time().frameCount();
  state.wait_set_at_end_of_frame = state.runner->inEndOfFramePhase();
}

}  // namespace

Routine::Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}

Routine& Routine::operator=(Routine&& other) noexcept {
  if (this != &other) {
    if (handle_) handle_.destroy();
    handle_ = std::exchange(other.handle_, {});
  }
  return *this;
}

Routine::~Routine() {
  if (handle_) handle_.destroy();
}

Routine::Handle Routine::Release() { return std::exchange(handle_, {}); }

bool Routine::Awaiter::await_suspend(Handle awaiting) {
  RoutineState& parent = StateOf(awaiting);
  // The child runs up to its first wait inside this call. If it ends here, ResumeWaitersOf passes
  // over the parent, which is still marked running; returning false then lets the parent go on
  // without suspending.
  RoutineHandle child = parent.runner->Start(*parent.host, std::move(*routine));
  if (!parent.runner->IsRunning(child)) return false;  // ended at once, or never started
  parent.wait = RoutineWait::Routine;
  parent.awaited_id = child.id();
  return true;
}

bool RoutineHandle::Awaiter::await_suspend(Routine::Handle awaiting) {
  RoutineState& state = StateOf(awaiting);
  // Waiters are woken once, when the awaited routine finishes, so waiting for one that has already
  // ended would last forever.
  if (!state.runner->IsRunning(RoutineHandle(id))) return false;
  state.wait = RoutineWait::Routine;
  state.awaited_id = id;
  return true;
}

void NextFrame::await_suspend(Routine::Handle awaiting) const {
  WaitFrames(StateOf(awaiting), RoutineWait::NextFrame);
}

void EndOfFrame::await_suspend(Routine::Handle awaiting) const {
  WaitFrames(StateOf(awaiting), RoutineWait::EndOfFrame);
}

void WaitForSeconds::await_suspend(Routine::Handle awaiting) const {
  RoutineState& state = StateOf(awaiting);
  WaitFrames(state, RoutineWait::ScaledTime);
  // The deadline is kept in whole nanoseconds of game time: a wait of 0.5 adds 500,000,000 to the
  // current value.
  state.until_ns = state.runner->time().timeNs() + std::llround(WaitSeconds(seconds) * 1e9);
}

void WaitForSecondsRealtime::await_suspend(Routine::Handle awaiting) const {
  RoutineState& state = StateOf(awaiting);
  WaitFrames(state, RoutineWait::RealTime);
  state.until_real = state.runner->time().realtimeSinceStartup() + WaitSeconds(seconds);
}

void WaitUntil::await_suspend(Routine::Handle awaiting) {
  RoutineState& state = StateOf(awaiting);
  WaitFrames(state, RoutineWait::Condition);
  // The condition moves into the state, where Due calls it once per frame until Resume clears it.
  state.condition = std::move(condition);
  state.condition_holds_to_go_on = true;
}

void WaitWhile::await_suspend(Routine::Handle awaiting) {
  RoutineState& state = StateOf(awaiting);
  WaitFrames(state, RoutineWait::Condition);
  state.condition = std::move(condition);
  state.condition_holds_to_go_on = false;
}

RoutineRunner::~RoutineRunner() { Clear(); }

RoutineHandle RoutineRunner::Start(Component& host, Routine routine) {
  Routine::Handle handle = routine.Release();
  if (!handle) return {};
  // A host the engine has enabled is on an active object (outside a
  // deactivation walk, which disables the hosts as it goes): the walk up
  // the hierarchy is needed only for the others (for a deep interface
  // object, a miss per level).
  const bool surely_active = deactivating_ == 0 && host.enabledInScene();
  if (!surely_active && (host.gameObject() == nullptr || !host.gameObject()->activeInHierarchy())) {
    LogError("routine not started: object {} is inactive",
             host.gameObject() != nullptr ? host.name() : std::string("(none)"));
    // Release has passed ownership to this method, so a coroutine that is not started must be
    // destroyed here.
    handle.destroy();
    return {};
  }
  auto state = std::make_unique<RoutineState>();
  state->id = next_id_++;
  state->host = &host;
  ++host.routines_alive_;
  state->runner = this;
  state->handle = handle;
  // Must be set before the first Resume, because the awaiters find the runner and host through the
  // promise.
  handle.promise().state = state.get();
  RoutineState& started = *state;
  routines_.push_back(std::move(state));
  // The body may start more routines and so grow the list; the reference stays valid because the
  // list holds pointers to the states. The routine may also have ended on return, and the handle
  // then names a finished one.
  Resume(started);
  return RoutineHandle(started.id);
}

RoutineState* RoutineRunner::Find(int id) {
  for (auto& state : routines_) {
    if (state->id == id) return state.get();
  }
  return nullptr;
}

// A routine stopped from within its own body still counts as running until it next suspends and
// Resume finishes it.
bool RoutineRunner::IsRunning(RoutineHandle handle) const {
  for (const auto& state : routines_) {
    if (state->id == handle.id()) return !state->finished;
  }
  return false;
}

int RoutineRunner::runningCount() const {
  int count = 0;
  for (const auto& state : routines_) count += state->finished ? 0 : 1;
  return count;
}

void RoutineRunner::Stop(RoutineHandle handle) {
  RoutineState* state = Find(handle.id());
  if (state == nullptr || state->finished || state->stopped) return;
  MarkStopped(*state);
  // A coroutine that is executing cannot be destroyed; Resume does it once control comes back.
  if (!state->running) Finish(*state);
}

void RoutineRunner::StopAll(const Component& host) {
  if (host.routines_alive_ == 0) return;
  // Mark them all first, so that ending one does not resume another of the
  // same host that was waiting for it.
  std::vector<RoutineState*> stopping;
  for (auto& state : routines_) {
    if (state->host == &host && !state->finished && !state->stopped) {
      MarkStopped(*state);
      stopping.push_back(state.get());
    }
  }
  // If routine 3 waits for routine 4 of the same host, finishing 4 skips 3, which is already
  // marked. Waiters under other hosts do resume here.
  for (RoutineState* state : stopping) {
    if (!state->running) Finish(*state);
  }
}

void RoutineRunner::Resume(RoutineState& state) {
  state.wait = RoutineWait::None;
  state.condition = nullptr;
  state.running = true;
  state.handle.resume();
  state.running = false;
  // A failure ends only the routine that threw: it is logged, not passed on, and a waiting parent
  // goes on as after a normal end.
  if (std::exception_ptr failure = std::exchange(state.handle.promise().failure, nullptr)) {
    try {
      std::rethrow_exception(failure);
    } catch (const std::exception& e) {
      LogError("routine of {} failed: {}", state.host->name(), e.what());
    } catch (...) {
      LogError("routine of {} failed", state.host->name());
    }
  }
  if (state.handle.done() || state.stopped) Finish(state);
}

// A stopped routine no longer counts as its host's: the host may be gone
// by the time it finishes (a routine that destroyed its own host).
void RoutineRunner::MarkStopped(RoutineState& state) {
  state.stopped = true;
  --state.host->routines_alive_;
}

void RoutineRunner::Finish(RoutineState& state) {
  if (!state.stopped) --state.host->routines_alive_;
  // Set before the waiters resume, so that IsRunning already answers false for this routine when
  // they ask.
  state.finished = true;
  state.handle.destroy();
  state.handle = {};
  state.condition = nullptr;
  ResumeWaitersOf(state.id);
}

void RoutineRunner::ResumeWaitersOf(int id) {
  // Walks by index and reads the size anew each time, because a resumed waiter may append routines
  // to the list.
  for (size_t i = 0; i < routines_.size(); ++i) {
    RoutineState& waiter = *routines_[i];
    if (waiter.finished || waiter.stopped || waiter.running) continue;
    if (waiter.wait == RoutineWait::Routine && waiter.awaited_id == id) Resume(waiter);
  }
}

bool RoutineRunner::Due(const RoutineState& state, int frame) const {
  // A wait set in frame 10 is not due before frame 11, even with zero seconds or a condition that
  // already holds.
  if (frame <= state.wait_frame) return false;
  switch (state.wait) {
    case RoutineWait::NextFrame:
      return true;
    case RoutineWait::ScaledTime:
      return time_.timeNs() >= state.until_ns;
    case RoutineWait::RealTime:
      return time_.realtimeSinceStartup() >= state.until_real;
    case RoutineWait::Condition:
      try {
        return state.condition() == state.condition_holds_to_go_on;
      } catch (const std::exception& e) {
        LogError("routine condition of {} failed: {}", state.host->name(), e.what());
        // The routine keeps waiting, and its condition is tried again in the next frame.
        return false;
      }
    // End-of-frame waits belong to RunEndOfFramePhase, and waits for a routine to ResumeWaitersOf.
    default:
      return false;
  }
}

void RoutineRunner::RunFramePhase() {
  int frame = time_.frameCount();
  // Routines started during this pass lie beyond the count and have already run to their first
  // wait.
  size_t count = routines_.size();
  for (size_t i = 0; i < count; ++i) {
    RoutineState& state = *routines_[i];
    if (state.finished || state.stopped || state.running) continue;
    if (Due(state, frame)) Resume(state);
  }
}

void RoutineRunner::RunEndOfFramePhase() {
  int frame = time_.frameCount();
  in_end_phase_ = true;
  size_t count = routines_.size();
  for (size_t i = 0; i < count; ++i) {
    RoutineState& state = *routines_[i];
    if (state.finished || state.stopped || state.running) continue;
    if (state.wait != RoutineWait::EndOfFrame) continue;
    // A wait set during the updates of frame 10 ends in that frame's end phase; one set within the
    // end phase has wait_frame 10 and the flag set, so it lasts until frame 11.
    if (state.wait_frame < frame || !state.wait_set_at_end_of_frame) Resume(state);
  }
  in_end_phase_ = false;
}

// Erasing shifts the indices that the phase loops and ResumeWaitersOf walk by, so this must not
// run while a routine is being resumed.
void RoutineRunner::DropFinished() {
  std::erase_if(routines_, [](const std::unique_ptr<RoutineState>& state) {
    return state->finished && !state->running;
  });
}

// Unlike Finish, this touches no host and leaves the hosts' routine counts as they are.
void RoutineRunner::Clear() {
  for (auto& state : routines_) {
    if (state->handle) state->handle.destroy();
    state->handle = {};
    state->finished = true;
  }
  routines_.clear();
}

}  // namespace engine
