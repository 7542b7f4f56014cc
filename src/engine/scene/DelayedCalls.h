#pragma once
// Delayed calls by name: a component asks for its handler of a name (the one
// its class registered for messages, Messages.h) to run after some seconds
// of game time, and may cancel what it asked for by the same name.
//
// A call runs in the routine phase of the first later frame whose scaled
// game time has reached it, after the routines; calls due together run in
// the order they were asked for. A call runs whether or not its component
// is enabled or its object active: it is a plain timer, not a routine. It
// ends with its component, and a new run on the engine drops every call.
// A name without a handler for the component's class is logged when due.
//
// Main thread only. Asking allocates the call's room once; a frame in which
// nothing is due allocates nothing.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Component;
class Time;

class DelayedCalls {
 public:
  explicit DelayedCalls(const Time& time) : time_(time) {}
  DelayedCalls(const DelayedCalls&) = delete;
  DelayedCalls& operator=(const DelayedCalls&) = delete;

  // A delay that is not above 0 (NaN included) is none: the next frame.
  void Add(Component& target, std::string_view name, float seconds);
  // Every call of that name the target asked for and that has not run.
  void Cancel(const Component& target, std::string_view name);
  void CancelAll(const Component& target);
  bool IsPending(const Component& target, std::string_view name) const;
  int pendingCount() const;

  // Frame-loop side.
  void RunDue();
  void Clear() { calls_.clear(); }

 private:
  struct Call {
    Component* target = nullptr;  // null once run or cancelled
    std::string name;
    int64_t due_ns = 0;
    int asked_in_frame = 0;
  };

  const Time& time_;
  std::vector<Call> calls_;
  // The name of the call running, swapped out of its slot so that a call
  // that asks for more (growing the list) never reads a moved name.
  std::string running_name_;
};

}  // namespace engine
