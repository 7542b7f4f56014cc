/*
 * Keeps one process-wide record that scheduling, cancelling and clearing both change and log, so
 * the pending map holds the current state and the call list the history.
 */
#include "platform/LocalNotifications.h"

namespace platform {

LocalNotifications::Record& LocalNotifications::fake() {
  static Record record;
  return record;
}

void LocalNotifications::Reset() { fake() = Record{}; }

int32_t LocalNotifications::Schedule(const LocalNotification& notification) {
  // Scheduling an id again replaces its pending entry.
  fake().pending[notification.id] = notification;
  fake().calls.push_back("schedule " + std::to_string(notification.id));
  return notification.id;
}

void LocalNotifications::Cancel(int32_t id) {
  fake().pending.erase(id);
  fake().calls.push_back("cancel " + std::to_string(id));
}

void LocalNotifications::ClearAll() {
  fake().pending.clear();
  fake().calls.push_back("clear");
}

}  // namespace platform
