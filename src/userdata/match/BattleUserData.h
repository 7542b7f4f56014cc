#pragma once
// A match member's profile as the match start carries it: who plays, on
// which team and role, with which league standing and country.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class RefLeague;

struct BattleUserData {
  int32_t member_id = 0;
  int32_t team_type = 0;
  int32_t role_type = 0;
  int32_t castle_level = 1;
  // Two country letters: the first's code in the high 32 bits, the
  // second's in the low 32 bits.
  int64_t cc_long_data = 0;
  std::string name;
  int32_t league_id = 0;
  int32_t point = 0;
  int32_t rank = 0;
  bool random_hero = false;
  // Kept on the device: set by the match, never sent.
  int32_t user_grade = 0;

  static constexpr std::string_view msgpack_name = "BattleUserData";
  static void MsgPackFields(auto& f) {
    f("member_id", &BattleUserData::member_id);
    f("team_type", &BattleUserData::team_type);
    f("role_type", &BattleUserData::role_type);
    f("castle_level", &BattleUserData::castle_level);
    f("cc_long_data", &BattleUserData::cc_long_data);
    f("name", &BattleUserData::name);
    f("league_id", &BattleUserData::league_id);
    f("point", &BattleUserData::point);
    f("rank", &BattleUserData::rank);
    f("random_hero", &BattleUserData::random_hero);
  }

  // The two-letter country code; none when the value is 0 or either half
  // is not a letter A-Z.
  std::optional<std::string> cc() const;
  // The league row of `league_id`, or null.
  const RefLeague* ref_league() const;

  friend bool operator==(const BattleUserData& a, const BattleUserData& b) {
    return a.member_id == b.member_id && a.team_type == b.team_type && a.role_type == b.role_type &&
           a.castle_level == b.castle_level && a.cc_long_data == b.cc_long_data && a.name == b.name &&
           a.league_id == b.league_id && a.point == b.point && a.rank == b.rank && a.random_hero == b.random_hero;
  }
};
