/*
 * Describes one multi-row sync record whose MsgPackFields ties serialized keys to typed members
 * and whose GetSlotId gives the base its row's slot.
 */
#pragma once
// One notification row of "/user/notify"; `data` is the notification as
// JSON text.

#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/util/Util.h"
#include "userdata/sync/UserDataBase.h"

struct UserNotify : SyncRecord<UserNotify, MultiRowDataBase> {
  int32_t slot_id = 0;
  Util::DateTime event_time{};
  int32_t protocol_date = 0;
  std::string data;
  bool notified = false;

  static constexpr std::string_view msgpack_name = "UserNotify";
  // The strings are the keys used in the data, so a member can be renamed while its string must
  // stay.
  static void MsgPackFields(auto& f) {
    f("slot_id", &UserNotify::slot_id);
    f("event_time", &UserNotify::event_time);
    f("protocol_date", &UserNotify::protocol_date);
    f("data", &UserNotify::data);
    f("notified", &UserNotify::notified);
  }
  int32_t GetSlotId() const override { return slot_id; }
};
