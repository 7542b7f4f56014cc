#pragma once
// The single-row guild records: the guild, its description and settings
// (guild side), and the player's membership and card-support state (user
// side). Each lists its fields once; that list serves the sync tables, the
// copy update and the object mapping. Their type code is compiled once, in
// GuildRecords.cpp.

#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/util/Util.h"
#include "userdata/sync/DueTime.h"
#include "userdata/sync/UserDataBase.h"

struct Guild : SyncRecord<Guild> {
  int32_t guild_id = 0;
  int32_t level = 0;
  std::string name;
  int32_t point = 0;
  int32_t icon = 0;
  int32_t background = 0;
  int32_t member_cur_count = 0;
  int32_t member_max_count = 0;

  static constexpr std::string_view msgpack_name = "Guild";
  static void MsgPackFields(auto& f) {
    f("guild_id", &Guild::guild_id);
    f("level", &Guild::level);
    f("name", &Guild::name);
    f("point", &Guild::point);
    f("icon", &Guild::icon);
    f("background", &Guild::background);
    f("member_cur_count", &Guild::member_cur_count);
    f("member_max_count", &Guild::member_max_count);
  }
  // Keys of the emblem's images in the guild image table.
  int32_t back_key() const;
  int32_t icon_key() const;
};
SYNC_RECORD_EXTERN(Guild);

struct GuildDesc : SyncRecord<GuildDesc> {
  std::string cc;
  std::string tag;
  std::string slogan;
  std::string description;

  static constexpr std::string_view msgpack_name = "GuildDesc";
  static void MsgPackFields(auto& f) {
    f("cc", &GuildDesc::cc);
    f("tag", &GuildDesc::tag);
    f("slogan", &GuildDesc::slogan);
    f("description", &GuildDesc::description);
  }
};
SYNC_RECORD_EXTERN(GuildDesc);

struct GuildSetting : SyncRecord<GuildSetting> {
  int32_t recruitment_type = 0;
  int32_t join_min_cp = 0;
  Util::DateTime next_cc_change_time{};

  static constexpr std::string_view msgpack_name = "GuildSetting";
  static void MsgPackFields(auto& f) {
    f("recruitment_type", &GuildSetting::recruitment_type);
    f("join_min_cp", &GuildSetting::join_min_cp);
    f("next_cc_change_time", &GuildSetting::next_cc_change_time);
  }
  // Until the guild country may change again; negative once passed.
  Util::Ticks next_cc_change_remain_time() const { return next_cc_change_time - Util::UtcNow(); }
};
SYNC_RECORD_EXTERN(GuildSetting);

struct UserGuild : SyncRecord<UserGuild> {
  int32_t guild_id = 0;
  Util::DateTime last_check_time{};
  std::string checked_name;

  static constexpr std::string_view msgpack_name = "UserGuild";
  static void MsgPackFields(auto& f) {
    f("guild_id", &UserGuild::guild_id);
    f("last_check_time", &UserGuild::last_check_time);
    f("checked_name", &UserGuild::checked_name);
  }
  bool IsGuildMember() const { return guild_id > 0; }
  void UnregisterGuild() { guild_id = 0; }
};
SYNC_RECORD_EXTERN(UserGuild);

struct UserGuildCardSupport : SyncRecord<UserGuildCardSupport> {
  int32_t request_card_ref_id = 0;
  int32_t request_card_amount = 0;
  int32_t response_card_amount = 0;
  int32_t response_card_limit_ref_id = 0;
  int64_t next_request_tick = 0;
  int64_t next_reset_tick = 0;

  static constexpr std::string_view msgpack_name = "UserGuildCardSupport";
  static void MsgPackFields(auto& f) {
    f("request_card_ref_id", &UserGuildCardSupport::request_card_ref_id);
    f("request_card_amount", &UserGuildCardSupport::request_card_amount);
    f("response_card_amount", &UserGuildCardSupport::response_card_amount);
    f("response_card_limit_ref_id", &UserGuildCardSupport::response_card_limit_ref_id);
    f("next_request_tick", &UserGuildCardSupport::next_request_tick);
    f("next_reset_tick", &UserGuildCardSupport::next_reset_tick);
  }
  // The "_tick" counts run from the reply's arrival: turned into due times
  // once the row is applied.
  void UpdateRemainTime() {
    daily_reset_time_ = DueTime::FromNow(next_reset_tick);
    next_request_time_ = DueTime::FromNow(next_request_tick);
  }
  Util::Ticks daily_reset_remain_time() const { return DueTime::Remain(daily_reset_time_); }
  Util::Ticks request_remain_time() const { return DueTime::Remain(next_request_time_); }

 private:
  Util::DateTime daily_reset_time_{};
  Util::DateTime next_request_time_{};
};
SYNC_RECORD_EXTERN(UserGuildCardSupport);
