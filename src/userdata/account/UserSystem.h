#pragma once
// The account's system row ("/user/system"): the player's primary game
// server and when the country code may change again.

#include <string>
#include <string_view>

#include "foundation/util/Util.h"
#include "userdata/sync/DueTime.h"
#include "userdata/sync/UserDataBase.h"

struct UserSystem : SyncRecord<UserSystem> {
  // The primary game server's game URL; empty when the server names none.
  std::string primary_gs;
  Util::DateTime next_cc_change_time{};

  static constexpr std::string_view msgpack_name = "UserSystem";
  static void MsgPackFields(auto& f) {
    f("primary_gs", &UserSystem::primary_gs);
    f("next_cc_change_time", &UserSystem::next_cc_change_time);
  }

  Util::Ticks next_cc_change_remain_time() const { return DueTime::Remain(next_cc_change_time); }
};
