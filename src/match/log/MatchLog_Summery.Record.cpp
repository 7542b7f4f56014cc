// What a member's summary records during the match, and the change record
// the match sends every tenth frame. Only field and map updates by key: this
// runs inside the simulation step.

#include <algorithm>
#include <limits>
#include <utility>

#include "foundation/maths/FloatVector.h"
#include "foundation/FrameTime.h"
#include "match/log/MatchLog_Summery.h"
#include "net/wire/SyncConst.h"

namespace {

// Float totals become ints by truncation toward zero; a value beyond the int
// range saturates instead of reaching an undefined conversion.
int32_t Trunc(float v) { return floatvector_detail::TruncToInt32(v); }

int32_t SaturatingAdd(int32_t a, int32_t b) {
  int64_t s = int64_t{a} + int64_t{b};
  return static_cast<int32_t>(
      std::clamp<int64_t>(s, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

void AddCount(IntMap& map, int32_t key, int32_t delta) {
  auto it = map.find(key);
  if (it == map.end()) {
    map.insert({key, delta});
  } else {
    it.value() = SaturatingAdd(it->second, delta);
  }
}

void AddCount(MsgPackDictionary<int32_t, float>& map, int32_t key, float delta) {
  auto it = map.find(key);
  if (it == map.end()) {
    map.insert({key, delta});
  } else {
    it.value() += delta;
  }
}

// The change record holds the key's current total; the key moves to the end
// so the report lists keys in the order they last changed.
void MergeDicData(IntMap& diff, const IntMap& summary, int32_t key) {
  diff.erase(key);
  auto it = summary.find(key);
  diff.insert({key, it == summary.end() ? 0 : it->second});
}

// A record equal to a new one, its maps keeping their storage.
void EmptyKeepingStorage(SummeryData_Member& m) {
  m.member_id = 0;
  m.data_mask = 0;
  m.tier = 1;
  m.mana_gain = m.mana_spent = 0.0f;
  m.tier2_upgrade_frame = m.tier3_upgrade_frame = 0;
  m.unit_build_count.clear();
  m.building_construct_count.clear();
  m.mana_gain_timeline.clear();
  m.mana_spent_timeline.clear();
  m.mana_spent_type.clear();
  m.mana_gain_type.clear();
}

int32_t MinuteKey(int32_t minute) {
  return minute > std::numeric_limits<int32_t>::max() - MatchLog_Summery::hero_kill_count_minites - 1
             ? std::numeric_limits<int32_t>::max()
             : MatchLog_Summery::hero_kill_count_minites + minute + 1;
}

}  // namespace

int32_t MatchLog_Summery::MatchMinute(int32_t frame) {
  float seconds = FrameTime::interval * static_cast<float>(frame);
  return Trunc(seconds / 60.0f);
}

void MatchLog_Summery::Record_Tier(int32_t t) {
  tier = t;
  diff_data.data_mask |= SyncConst::SummeryMask_TierNMana;
  diff_data.tier = t;
}

void MatchLog_Summery::Record_Tier2_UpgradeTime(int32_t frame) {
  tier2_upgrade_frame = frame;
  diff_data.data_mask |= SyncConst::SummeryMask_Tier2_Upgrade;
  diff_data.tier2_upgrade_frame = frame;
}

void MatchLog_Summery::Record_Tier3_UpgradeTime(int32_t frame) {
  tier3_upgrade_frame = frame;
  diff_data.data_mask |= SyncConst::SummeryMask_Tier3_Upgrade;
  diff_data.tier3_upgrade_frame = frame;
}

void MatchLog_Summery::Record_ManaGain(int32_t frame, float delta, int32_t gain_type) {
  int32_t minute = MatchMinute(frame);
  mana_gain += delta;
  AddCount(mana_gain_timeline, minute, Trunc(delta));
  AddCount(internal_mana_gain_type, gain_type, delta);
  int32_t type_total = Trunc(internal_mana_gain_type.find(gain_type)->second);
  if (auto it = mana_gain_type.find(gain_type); it != mana_gain_type.end()) {
    it.value() = type_total;
  } else {
    mana_gain_type.insert({gain_type, type_total});
  }
  diff_data.data_mask |= SyncConst::SummeryMask_TierNMana | SyncConst::SummeryMask_GainNSpentTimeLine | SyncConst::SummeryMask_GainNSpentType;
  diff_data.mana_gain = mana_gain;
  MergeDicData(diff_data.mana_gain_type, mana_gain_type, gain_type);
  MergeDicData(diff_data.mana_gain_timeline, mana_gain_timeline, minute);
}

void MatchLog_Summery::Record_ManaSpent(int32_t frame, int32_t type, float delta) {
  int32_t minute = MatchMinute(frame);
  mana_spent += delta;
  AddCount(mana_spent_type, type, Trunc(delta));
  AddCount(mana_spent_timeline, minute, Trunc(delta));
  diff_data.data_mask |= SyncConst::SummeryMask_TierNMana | SyncConst::SummeryMask_GainNSpentTimeLine | SyncConst::SummeryMask_GainNSpentType;
  diff_data.mana_spent = mana_spent;
  MergeDicData(diff_data.mana_spent_type, mana_spent_type, type);
  MergeDicData(diff_data.mana_spent_timeline, mana_spent_timeline, minute);
}

void MatchLog_Summery::Record_UnitBuild(int32_t ref_id) {
  AddCount(unit_build_count, ref_id, 1);
  diff_data.data_mask |= SyncConst::SummeryMask_UnitBuild;
  MergeDicData(diff_data.unit_build_count, unit_build_count, ref_id);
}

void MatchLog_Summery::Record_UnitKill(int32_t ref_id) { AddCount(unit_kill_count, ref_id, 1); }

void MatchLog_Summery::Recored_HeroKill_Minites(int32_t frame) {
  int32_t key = MinuteKey(MatchMinute(frame));
  AddCount(unit_build_count, key, 1);
  diff_data.data_mask |= SyncConst::SummeryMask_UnitBuild;
  MergeDicData(diff_data.unit_build_count, unit_build_count, key);
  Record_HeroKill();
}

// Sets no bit of its own: it is only reached through the per-minute count,
// which sets it.
void MatchLog_Summery::Record_HeroKill() {
  AddCount(unit_build_count, hero_kill_count, 1);
  MergeDicData(diff_data.unit_build_count, unit_build_count, hero_kill_count);
}

void MatchLog_Summery::Record_HeroDeath() {
  AddCount(unit_build_count, hero_death_count, 1);
  diff_data.data_mask |= SyncConst::SummeryMask_UnitBuild;
  MergeDicData(diff_data.unit_build_count, unit_build_count, hero_death_count);
}

void MatchLog_Summery::Record_UnitUnlock(int32_t frame, int32_t card_id, int32_t slot_id, int32_t random,
                                         const BattleCardItem* card) {
  unit_unlock.push_back(MatchLog_UnlockCard::Create(
      frame, card_id, slot_id, random, card != nullptr ? std::optional<BattleCardItem>(*card) : std::nullopt));
}

void MatchLog_Summery::Record_BuildingConstruct(int32_t ref_id) {
  AddCount(building_construct_count, ref_id, 1);
  diff_data.data_mask |= SyncConst::SummeryMask_BuildingConstruct;
  MergeDicData(diff_data.building_construct_count, building_construct_count, ref_id);
}

void MatchLog_Summery::Record_BuildingDestroy(int32_t ref_id) { AddCount(building_destroy_count, ref_id, 1); }

// The new change record is a fresh one carrying the totals, built on the
// storage of a record sent before when one was handed back.
void MatchLog_Summery::flushDiffData(int32_t member_id, std::vector<SummeryData_Member>& members) {
  if (diff_data.data_mask == 0) return;
  diff_data.member_id = member_id;
  SummeryData_Member& sent = members.emplace_back();
  std::swap(sent, diff_data);
  std::swap(diff_data, spare_diff_data);
  EmptyKeepingStorage(diff_data);
  diff_data.tier = sent.tier;
  diff_data.mana_gain = sent.mana_gain;
  diff_data.mana_spent = sent.mana_spent;
}

void MatchLog_Summery::recycleDiffData(SummeryData_Member& sent) { std::swap(spare_diff_data, sent); }
