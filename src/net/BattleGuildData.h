/*
 * Plain record of a guild's id, name and two picture numbers, compared field by field.
 */
#pragma once
// A match member's guild badge, as the match start carries it.

#include <cstdint>
#include <string>
#include <string_view>

struct BattleGuildData {
  int32_t guild_id = 0;
  std::string name;
  int32_t icon = 0;
  int32_t background = 0;

  static constexpr std::string_view msgpack_name = "BattleGuildData";
  // Hands each key with its member pointer to `f`; a new field must be added here to be visited.
  static void MsgPackFields(auto& f) {
    f("guild_id", &BattleGuildData::guild_id);
    f("name", &BattleGuildData::name);
    f("icon", &BattleGuildData::icon);
    f("background", &BattleGuildData::background);
  }

  friend bool operator==(const BattleGuildData&, const BattleGuildData&) = default;
};
