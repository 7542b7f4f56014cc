#pragma once
// The device's local-notification service. This build has none: the fake
// keeps what is pending by id and records every call for tests; the host
// runs it as it is (nothing is ever shown).

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace platform {

struct LocalNotification {
  int32_t id = 0;
  int64_t delay_ms = 0;
  std::string title;
  std::string text;
  uint8_t red = 0, green = 0, blue = 0, alpha = 0;
  bool sound = false;
  bool vibration = false;
  bool lights = false;
  std::string big_icon;
};

class LocalNotifications {
 public:
  // Returns the id it was given.
  static int32_t Schedule(const LocalNotification& notification);
  static void Cancel(int32_t id);
  // Removes pending and shown notifications of the application.
  static void ClearAll();

  // ---- the fake ----
  struct Record {
    std::map<int32_t, LocalNotification> pending;
    // "schedule 1000", "cancel 1000", "clear".
    std::vector<std::string> calls;
  };
  static Record& fake();
  static void Reset();
};

}  // namespace platform
