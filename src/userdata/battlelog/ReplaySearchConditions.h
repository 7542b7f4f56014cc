#pragma once
// The filter of a stored-replay search; -1 in a field means any.

#include <cstdint>
#include <string_view>

struct ReplaySearchConditions {
  int32_t league_id = -1;
  int32_t map_id = -1;
  int32_t hero_id = -1;
  int32_t match_result = -1;
  // Entries already received.
  int32_t search_begin_index = 0;

  static constexpr std::string_view msgpack_name = "ReplaySearchConditions";
  static void MsgPackFields(auto& f) {
    f("league_id", &ReplaySearchConditions::league_id);
    f("map_id", &ReplaySearchConditions::map_id);
    f("hero_id", &ReplaySearchConditions::hero_id);
    f("match_result", &ReplaySearchConditions::match_result);
    f("search_begin_index", &ReplaySearchConditions::search_begin_index);
  }
};
