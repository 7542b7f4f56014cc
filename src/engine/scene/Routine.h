#pragma once
// Routines: C++20 coroutines that run across frames, hosted by a component.
//
//   engine::Routine Blink(Lamp& lamp) {
//     while (true) {
//       lamp.Toggle();
//       co_await engine::WaitForSeconds(0.5f);
//     }
//   }
//   component.StartCoroutine(Blink(lamp));
//
// A started routine runs at once up to its first wait. Waits end in the
// routine phase of a later frame (after the per-frame updates), end-of-frame
// waits in the end-of-frame phase. Deactivating or destroying the host stops
// its routines: their frames are destroyed and they never resume. Disabling
// the host component alone does not.
//
// A routine can only be awaited from a routine: `co_await Child()` starts the
// child under the same host and goes on when the child has ended (also when it
// was stopped, so that a parent never waits forever on a child of another
// host); `co_await handle` waits for a routine started elsewhere.

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

class Component;
class Time;
struct RoutineState;

class Routine {
 public:
  struct promise_type {
    RoutineState* state = nullptr;
    std::exception_ptr failure;

    Routine get_return_object() {
      return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept { failure = std::current_exception(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine(Routine&& other) noexcept;
  Routine& operator=(Routine&& other) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine();

  struct Awaiter {
    Routine* routine;
    bool await_ready() const noexcept { return false; }
    bool await_suspend(Handle awaiting);
    void await_resume() const noexcept {}
  };
  Awaiter operator co_await() && { return Awaiter{this}; }

  // Hands the coroutine over; the caller destroys it from now on.
  Handle Release();

 private:
  explicit Routine(Handle handle) : handle_(handle) {}
  Handle handle_;
};

// Names one started routine. Empty when the routine could not start.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(int id) : id_(id) {}
  int id() const { return id_; }
  explicit operator bool() const { return id_ != 0; }

  struct Awaiter {
    int id;
    bool await_ready() const noexcept { return id == 0; }
    bool await_suspend(Routine::Handle awaiting);
    void await_resume() const noexcept {}
  };
  Awaiter operator co_await() const { return Awaiter{id_}; }

 private:
  int id_ = 0;
};

// Goes on in the routine phase of the next frame.
struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle awaiting) const;
  void await_resume() const noexcept {}
};

// Goes on at the end of this frame (of the next one when already there).
struct EndOfFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle awaiting) const;
  void await_resume() const noexcept {}
};

// Goes on in the first later frame whose scaled game time has passed the
// given seconds.
struct WaitForSeconds {
  explicit WaitForSeconds(float wait) : seconds(wait) {}
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle awaiting) const;
  void await_resume() const noexcept {}
};

// The same on real time (the engine's clock), unaffected by the time scale.
struct WaitForSecondsRealtime {
  explicit WaitForSecondsRealtime(float wait) : seconds(wait) {}
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle awaiting) const;
  void await_resume() const noexcept {}
};

// Goes on at once when the condition already holds, else in the first frame
// in which it holds (checked once per frame in the routine phase).
// GCC 12 destroys a temporary closure inside a `co_await` expression twice
// when the closure owns something with a destructor (a shared_ptr capture,
// say). Name such a wait before awaiting it:
//   engine::WaitUntil ready([job] { return job->IsDone(); });
//   co_await ready;
// Closures that capture only pointers, references or plain values are safe
// as temporaries.
struct WaitUntil {
  explicit WaitUntil(std::function<bool()> holds) : condition(std::move(holds)) {}
  std::function<bool()> condition;
  bool await_ready() const { return condition(); }
  void await_suspend(Routine::Handle awaiting);
  void await_resume() const noexcept {}
};

// Goes on once the condition no longer holds.
struct WaitWhile {
  explicit WaitWhile(std::function<bool()> holds) : condition(std::move(holds)) {}
  std::function<bool()> condition;
  bool await_ready() const { return !condition(); }
  void await_suspend(Routine::Handle awaiting);
  void await_resume() const noexcept {}
};

enum class RoutineWait { None, NextFrame, EndOfFrame, ScaledTime, RealTime, Condition, Routine };

class RoutineRunner;

struct RoutineState {
  int id = 0;
  Component* host = nullptr;
  RoutineRunner* runner = nullptr;
  Routine::Handle handle;
  RoutineWait wait = RoutineWait::None;
  int wait_frame = 0;
  bool wait_set_at_end_of_frame = false;
  int64_t until_ns = 0;
  double until_real = 0.0;
  std::function<bool()> condition;
  bool condition_holds_to_go_on = true;  // false for WaitWhile
  int awaited_id = 0;
  bool running = false;
  bool stopped = false;
  bool finished = false;
};

// The routines of one engine, in start order.
class RoutineRunner {
 public:
  explicit RoutineRunner(const Time& time) : time_(time) {}
  ~RoutineRunner();
  RoutineRunner(const RoutineRunner&) = delete;
  RoutineRunner& operator=(const RoutineRunner&) = delete;

  // Logs an error and starts nothing when the host's object is inactive.
  RoutineHandle Start(Component& host, Routine routine);
  void Stop(RoutineHandle handle);
  void StopAll(const Component& host);
  bool IsRunning(RoutineHandle handle) const;
  int runningCount() const;
  // The engine's deactivation walks, which may nest: while one is under
  // way, a host's enabled state may not yet have caught up with its object
  // going inactive.
  void BeginDeactivation() { ++deactivating_; }
  void EndDeactivation() { --deactivating_; }

  // Frame-loop side.
  void RunFramePhase();
  void RunEndOfFramePhase();
  void DropFinished();
  // Destroys every routine without resuming any (engine shutdown).
  void Clear();

  // Awaitable side.
  const Time& time() const { return time_; }
  bool inEndOfFramePhase() const { return in_end_phase_; }
  RoutineState* Find(int id);

 private:
  void Resume(RoutineState& state);
  void MarkStopped(RoutineState& state);
  void Finish(RoutineState& state);
  void ResumeWaitersOf(int id);
  bool Due(const RoutineState& state, int frame) const;

  const Time& time_;
  std::vector<std::unique_ptr<RoutineState>> routines_;
  int next_id_ = 1;
  int deactivating_ = 0;
  bool in_end_phase_ = false;
};

}  // namespace engine
