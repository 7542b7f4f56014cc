#pragma once
// The polling intervals of the login reply ("refresh_interval"), in
// seconds by key; -1 for a key the server did not send (the pollers then
// use their own defaults).

#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/msgpack/MsgPackUtil.h"

class RefreshInterval {
 public:
  static constexpr std::string_view msgpack_name = "RefreshInterval";
  static void MsgPackFields(auto& f) { f("map_interval_sec", &RefreshInterval::map_interval_sec_); }
  static void RegisterTypes();

  int32_t Get(std::string_view key) const;
  int32_t UserNotify() const { return Get("_user_notify"); }
  int32_t UserMail() const { return Get("_user_mail"); }
  int32_t RealTimelNotice() const { return Get("_real_time_notice"); }
  int32_t GuildChatActive() const { return Get("guild_chat_active"); }
  int32_t GuildChatDeactive() const { return Get("guild_chat_deactive"); }
  int32_t GuildSupportInfo() const { return Get("guild_cardsupport"); }
  void DebugDump() const;

  void Set(std::string key, int32_t seconds) { map_interval_sec_[std::move(key)] = seconds; }

 private:
  MsgPackDictionary<std::string, int32_t> map_interval_sec_;
};
