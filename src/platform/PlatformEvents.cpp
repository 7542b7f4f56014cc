/*
 * Collects callbacks in a locked list and runs them in order on the draining thread. Drain swaps
 * the list out under the lock and runs the callbacks after releasing it, so they can post further
 * events without a deadlock.
 */
#include "platform/PlatformEvents.h"

#include <mutex>
#include <utility>
#include <vector>

namespace platform {
namespace {

struct Queue {
  std::mutex mutex;
  std::vector<std::function<void()>> posted;
  // Kept between drains so that its room is reused.
  std::vector<std::function<void()>> running;
};

Queue& TheQueue() {
  static Queue queue;
  return queue;
}

}  // namespace

void PlatformEvents::Post(std::function<void()> event) {
  Queue& queue = TheQueue();
  std::lock_guard<std::mutex> lock(queue.mutex);
  queue.posted.push_back(std::move(event));
}

void PlatformEvents::Drain() {
  Queue& queue = TheQueue();
  {
    std::lock_guard<std::mutex> lock(queue.mutex);
    if (queue.posted.empty()) return;
    queue.running.swap(queue.posted);
  }
  for (auto& event : queue.running) {
    if (event) event();
  }
  // Must be empty before the next swap, or these events would go back into the posted list.
  queue.running.clear();
}

std::size_t PlatformEvents::pending() {
  Queue& queue = TheQueue();
  std::lock_guard<std::mutex> lock(queue.mutex);
  return queue.posted.size();
}

void PlatformEvents::Clear() {
  Queue& queue = TheQueue();
  std::lock_guard<std::mutex> lock(queue.mutex);
  queue.posted.clear();
}

}  // namespace platform
