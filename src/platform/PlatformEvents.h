#pragma once
// Platform services answer on threads of their own. Their answers are posted
// here and run on the main thread, in the order they were posted, when the
// frame drains the queue (`PlatformEventPump`). An answer posted while the
// queue drains runs on the next drain, so a fake's "a frame later" holds.

#include <cstddef>
#include <functional>

#include "engine/scene/Component.h"

namespace platform {

class PlatformEvents {
 public:
  // Any thread.
  static void Post(std::function<void()> event);
  // Main thread: runs what was posted before this call. An idle drain takes
  // the lock, finds nothing and allocates nothing.
  static void Drain();
  static std::size_t pending();
  // Drops everything queued (tests, between cases).
  static void Clear();
};

// Drains the platform events once per frame; the host puts one on the root.
class PlatformEventPump : public engine::Component {
 public:
  void Update() override { PlatformEvents::Drain(); }
};

}  // namespace platform
