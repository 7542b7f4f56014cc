#pragma once
// What the player's guild notifications say: a join request answered
// (type 1 accepted, 2 refused), cards given by a member (3), or removal
// from the guild (4). Names are other players' words, kept as they came.

#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/RecordType.h"

class UserNotifyMessage {
 public:
  virtual ~UserNotifyMessage() = default;
  int32_t type = 0;
};

class UserNotifyMessageJoin : public UserNotifyMessage {
 public:
  std::string guild_name;

  static constexpr std::string_view msgpack_name = "UserNotifyMessageJoin";
  static void MsgPackFields(auto& f) { f("guild_name", &UserNotifyMessageJoin::guild_name); }
  static const RecordType& Type() {
    static const RecordType type = RecordTypeFromMsgPackFields<UserNotifyMessageJoin>(msgpack_name);
    return type;
  }
};

class UserNotifyMessageResponse : public UserNotifyMessage {
 public:
  int32_t response_user_id = 0;
  int32_t card_ref_id = 0;
  std::string response_user_name;
  // The donations this message stands for; not in the notification.
  int32_t response_count = 1;

  static constexpr std::string_view msgpack_name = "UserNotifyMessageResponse";
  static void MsgPackFields(auto& f) {
    f("response_user_id", &UserNotifyMessageResponse::response_user_id);
    f("card_ref_id", &UserNotifyMessageResponse::card_ref_id);
    f("response_user_name", &UserNotifyMessageResponse::response_user_name);
  }
  static const RecordType& Type() {
    static const RecordType type = RecordTypeFromMsgPackFields<UserNotifyMessageResponse>(msgpack_name);
    return type;
  }
};
