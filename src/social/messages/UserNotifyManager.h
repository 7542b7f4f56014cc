#pragma once
// Turns the player's notification rows ("/user/notify", held by the player
// data) into messages, summing repeated donations: join answers and
// removals in row order, then one donation message per member and card, in
// the order the members first appear. The rows are not changed: the same
// rows give the same messages until the next "/user/notify" replaces them.
//
// A row that cannot be read (not JSON, a member of the wrong kind, no
// "data_lv1") is logged and skipped; the others still become messages.
// Main thread only.

#include <memory>
#include <vector>

#include "social/messages/UserNotifyMessage.h"

struct UserNotify;

class UserNotifyManager {
 public:
  using Messages = std::vector<std::shared_ptr<UserNotifyMessage>>;

  static void InitSingleton();
  static UserNotifyManager& instance();
  static void DestroySingleton() { instance_.reset(); }

  Messages CheckUserNotify() const;

 private:
  struct Donations;
  // One row into `out` (join and leave) or `donations`; throws when the row
  // cannot be read.
  static void Convert(const UserNotify& row, Messages& out, Donations& donations);

  static inline std::unique_ptr<UserNotifyManager> instance_;
};
