#pragma once
// One member's statistics in the match log: tier, mana totals, tier-up
// frames, the cards added to slots and eight int -> int counters. The fields
// after the counters are kept while recording and never stored.

#include <cstdint>
#include <vector>

#include "match/MatchLog_UnlockCard.h"
#include "net/IntMapCodec.h"
#include "net/SummeryData.h"

class MatchLog_Summery {
 public:
  // Special keys of unit_build_count.
  static constexpr int32_t hero_kill_count = 99999;
  // 90000 + minute + 1: the enemy heroes killed in that minute (from 0).
  static constexpr int32_t hero_kill_count_minites = 90000;
  static constexpr int32_t hero_death_count = 100000;

  static MatchLog_Summery Create() { return {}; }
  static MatchLog_Summery Create(MsgPackReader& r) {
    MatchLog_Summery s;
    s.Unpack(r);
    return s;
  }

  void Pack(MsgPackWriter& w) const;
  // Reads the stored fields; the others are left as they are.
  void Unpack(MsgPackReader& r);

  // Key 1 of mana_gain_type, or 0.
  int32_t mana_gain_unit_return() const;

  // The int -> int map form of the log.
  static void PackPrimitiveDictionary(MsgPackWriter& w, const IntMap& map) { PackIntMap(w, map); }
  static IntMap UnpackPrimitveDictionary(MsgPackReader& r) {
    IntMap map;
    UnpackIntMap(r, map);
    return map;
  }

  int32_t tier = 1;
  float mana_gain = 0.0f;
  float mana_spent = 0.0f;
  int32_t tier2_upgrade_frame = 0;
  int32_t tier3_upgrade_frame = 0;
  std::vector<MatchLog_UnlockCard> unit_unlock;
  IntMap unit_build_count;
  IntMap unit_kill_count;
  IntMap building_construct_count;
  IntMap building_destroy_count;
  IntMap mana_gain_timeline;
  IntMap mana_spent_timeline;
  IntMap mana_spent_type;
  IntMap mana_gain_type;

  // Not stored.
  int32_t return_command_count = 0;
  int32_t use_spell_seer_count = 0;
  MsgPackDictionary<int32_t, float> internal_mana_gain_type;
  SummeryData_Member diff_data;

  // The stored fields only.
  bool StoredEquals(const MatchLog_Summery& o) const;
};
