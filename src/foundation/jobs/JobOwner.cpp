/*
 * Decides in which owner's frame a finished job may complete, from one atomic current owner and a
 * main-thread list of live owners.
 */
#include "foundation/jobs/JobOwner.h"

#include <algorithm>
#include <atomic>
#include <vector>

namespace job_owner {
namespace {

std::atomic<Id> current{nullptr};
// The owners alive now; a handful at most, main thread only.
std::vector<Id>& Live() {
  static std::vector<Id> live;
  return live;
}

bool IsLive(Id owner) {
  const std::vector<Id>& live = Live();
  return std::find(live.begin(), live.end(), owner) != live.end();
}

}  // namespace

void Register(Id owner) {
  if (owner != nullptr && !IsLive(owner)) Live().push_back(owner);
}

void Unregister(Id owner) {
  std::vector<Id>& live = Live();
  live.erase(std::remove(live.begin(), live.end(), owner), live.end());
}

void SetCurrent(Id owner) { current.store(owner, std::memory_order_release); }

Id Current() { return current.load(std::memory_order_acquire); }

// IsLive is reached only for a foreign owner: with A and B live and B current, a job of A waits
// until A is current or unregistered.
bool Runs(Id job) { return job == nullptr || job == Current() || !IsLive(job); }

}  // namespace job_owner
