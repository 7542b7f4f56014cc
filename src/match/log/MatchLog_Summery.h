#pragma once
// One member's statistics in the match log: tier, mana totals, tier-up
// frames, the cards added to slots and eight int -> int counters. The fields
// after the counters are kept while recording and never stored.

#include <bit>
#include <cstdint>
#include <vector>

#include "match/log/MatchLog_UnlockCard.h"
#include "net/wire/IntMapCodec.h"
#include "net/wire/SummeryData.h"

// Two stored floats are the same when their bits are: a log read from
// outside may hold a NaN, which equals nothing, itself included. Non-finite
// values are kept as read: the summary is shown, never simulated.
inline bool SameStoredFloat(float a, float b) { return std::bit_cast<uint32_t>(a) == std::bit_cast<uint32_t>(b); }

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

  // ---- recording (during the match) ----
  // Each updates the summary; the ones the live report carries also mark
  // the change record and copy the changed totals into it.
  void Record_Tier(int32_t tier);
  void Record_Tier2_UpgradeTime(int32_t frame);
  void Record_Tier3_UpgradeTime(int32_t frame);
  void Record_ManaGain(int32_t frame, float delta, int32_t gain_type);
  void Record_ManaSpent(int32_t frame, int32_t type, float delta);
  void Record_UnitBuild(int32_t ref_id);
  void Record_UnitKill(int32_t ref_id);
  void Recored_HeroKill_Minites(int32_t frame);
  void Record_HeroKill();
  void Record_HeroDeath();
  void Record_UnitUnlock(int32_t frame, int32_t card_id, int32_t slot_id, int32_t random,
                         const BattleCardItem* card);
  void Record_BuildingConstruct(int32_t ref_id);
  void Record_BuildingDestroy(int32_t ref_id);
  void Record_ReturnCommand() { ++return_command_count; }
  void Record_UseSpellSeer() { ++use_spell_seer_count; }
  // Hands the changes since the last report to `members` under that id and
  // starts a new change record carrying the current totals; nothing when
  // nothing changed.
  void flushDiffData(int32_t member_id, std::vector<SummeryData_Member>& members);
  // Takes a sent change record's storage; the next flush starts its new
  // change record on it, emptied, instead of on new maps.
  void recycleDiffData(SummeryData_Member& sent);
  // The match minute of a frame (from 0), in single precision as peers
  // compute it.
  static int32_t MatchMinute(int32_t frame);
  // ---- end of recording ----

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
  // Storage only: a sent change record, its contents dropped at reuse.
  SummeryData_Member spare_diff_data;

  // The stored fields only.
  bool StoredEquals(const MatchLog_Summery& o) const;
};
