/*
 * Keeps requested calls in one list, in the order asked. Cancelling or running a call only nulls
 * its target; the entry itself is erased at the end of RunDue, so handlers may add or cancel calls
 * while the list is being walked.
 */
#include "engine/scene/DelayedCalls.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/scene/Component.h"
#include "engine/log/Log.h"
#include "engine/scene/Messages.h"
#include "engine/time/Time.h"

namespace engine {

void DelayedCalls::Add(Component& target, std::string_view name, float seconds) {
  // As a routine's wait for seconds takes them.
  double wait = 0.0;
  // NaN fails the first test and waits 0. The cap of 1e9 seconds gives 1e18 nanoseconds, which
  // still fits in 64 bits.
  if (seconds > 0.0f) wait = seconds < 1e9f ? static_cast<double>(seconds) : 1e9;
  Call call;
  call.target = &target;
  call.name.assign(name);
  call.due_ns = time_.timeNs() + std::llround(wait * 1e9);
  call.asked_in_frame = time_.frameCount();
  calls_.push_back(std::move(call));
}

void DelayedCalls::Cancel(const Component& target, std::string_view name) {
  for (Call& call : calls_) {
    if (call.target == &target && call.name == name) call.target = nullptr;
  }
}

void DelayedCalls::CancelAll(const Component& target) {
  for (Call& call : calls_) {
    if (call.target == &target) call.target = nullptr;
  }
}

bool DelayedCalls::IsPending(const Component& target, std::string_view name) const {
  return std::any_of(calls_.begin(), calls_.end(),
                     [&](const Call& call) { return call.target == &target && call.name == name; });
}

int DelayedCalls::pendingCount() const {
  return static_cast<int>(std::count_if(calls_.begin(), calls_.end(), [](const Call& c) { return c.target; }));
}

void DelayedCalls::RunDue() {
  // Calls asked for while these run wait for a later frame.
  const size_t count = calls_.size();
  for (size_t i = 0; i < count; ++i) {
    Call& call = calls_[i];
    // The frame test holds back even a zero delay: asked in frame 7, it runs in frame 8 at the
    // earliest.
    if (call.target == nullptr || call.asked_in_frame >= time_.frameCount() || time_.timeNs() < call.due_ns) {
      continue;
    }
    Component* target = call.target;
    // Cleared before delivery, so the handler no longer finds this call pending. A handler that
    // adds calls may move the list, so `call` must not be used after Deliver.
    call.target = nullptr;
    std::swap(running_name_, call.name);
    if (!MessageRegistry::Instance().Deliver(*target, running_name_, {})) {
      LogError("delayed call {} on {}: no handler of that name", running_name_, target->name());
    }
  }
  std::erase_if(calls_, [](const Call& c) { return c.target == nullptr; });
}

}  // namespace engine
