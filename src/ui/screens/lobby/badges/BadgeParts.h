#pragma once
// What every badge button does: a badge shown or hidden (touched only when
// it changes), whether the tutorial still has steps to run, and the device's
// local time for badges held back until the next local midnight.

#include <chrono>

#include "engine/scene/GameObject.h"
#include "foundation/util/Util.h"
#include "platform/DeviceTimeZone.h"
#include "ui/screens/lobby/LobbyHooks.h"

namespace BadgeParts {

inline void SetShown(engine::GameObject* o, bool shown) {
  if (o != nullptr && o->activeSelf() != shown) o->SetActive(shown);
}

inline bool TutorialRemains() { return LobbyHooks::Ask("UITutorial_TEST.IsRemainTutorialStep") != 0; }

inline Util::DateTime LocalNow() {
  const Util::DateTime utc = Util::UtcNow();
  return utc + platform::DeviceTimeZone::UtcOffset(utc);
}

// Today's date plus one day, 00:00:00, local time.
inline Util::DateTime NextLocalMidnight() {
  const auto today = std::chrono::floor<std::chrono::days>(LocalNow());
  return std::chrono::time_point_cast<Util::Ticks>(today + std::chrono::days{1});
}

}  // namespace BadgeParts
