#pragma once
// The filter of a stored-replay search; -1 in a field means any. A new
// filter asks for any match from the first result on. The key table holds
// the values each field may take, built from the reference data; a search
// whose fields are not all in it is not sent.

#include <cstdint>
#include <limits>
#include <map>
#include <string_view>
#include <vector>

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

  // The values one field may take, in order, and their bounds.
  struct ReplaySearchKeyInfo {
    std::vector<int32_t> key_list;
    int32_t key_min = std::numeric_limits<int32_t>::max();
    int32_t key_max = 0;
    void Add(int32_t key);
  };
  // By kind (GameConst::SearchableReplay::KeyByKeyMap: 1 league, 2 map, 3 hero, 4 result).
  using KeyTable = std::map<int32_t, ReplaySearchKeyInfo>;

  // Leagues in table order; the maps of the highest league id; heroes by
  // their sort index; the results lose, win and draw.
  static KeyTable getReplaySearchKeyDictionary();
  // False without an entry of the kind; true for -1 or a listed value.
  static bool checkInvalidCondition_inner(int32_t condition, const KeyTable& table, int32_t kind);
  // True when every field passes: the conditions may be sent.
  static bool checkInvalidCondition(const ReplaySearchConditions& conditions, const KeyTable& table);
};
