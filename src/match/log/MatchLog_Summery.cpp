/*
 * Stores a member's match summary as MessagePack, restores it and compares two summaries. Values
 * go out by position without names: five scalars, a count with that many unlock records, then
 * eight counter maps. Pack and Unpack must therefore change together, since a field moved in one
 * of them shifts what the other reads.
 */
#include "match/log/MatchLog_Summery.h"

#include "foundation/msgpack/MsgPackUtil.h"
#include "net/wire/WireRead.h"

void MatchLog_Summery::Pack(MsgPackWriter& w) const {
  w.WriteInt(tier);
  w.WriteFloat(mana_gain);
  w.WriteFloat(mana_spent);
  w.WriteInt(tier2_upgrade_frame);
  w.WriteInt(tier3_upgrade_frame);
  w.WriteInt(static_cast<int64_t>(unit_unlock.size()));
  for (const MatchLog_UnlockCard& u : unit_unlock) u.Pack(w);
  // All eight maps share one type, so an order that differs from the list in Unpack would load
  // counts into the wrong counter without any type error.
  for (const IntMap* m : {&unit_build_count, &unit_kill_count, &building_construct_count, &building_destroy_count,
                          &mana_gain_timeline, &mana_spent_timeline, &mana_spent_type, &mana_gain_type}) {
    PackIntMap(w, *m);
  }
}

void MatchLog_Summery::Unpack(MsgPackReader& r) {
  tier = wire::ReadInt(r);
  mana_gain = wire::ReadFloat(r);
  mana_spent = wire::ReadFloat(r);
  tier2_upgrade_frame = wire::ReadInt(r);
  tier3_upgrade_frame = wire::ReadInt(r);
  uint32_t k = wire::ReadCount(r);
  // Emptied first because records are appended; a summary read into twice would otherwise keep its
  // earlier cards.
  unit_unlock.clear();
  // Grows as records arrive: the count is not trusted before they are read.
  for (uint32_t i = 0; i < k; ++i) unit_unlock.emplace_back().Unpack(r);
  for (IntMap* m : {&unit_build_count, &unit_kill_count, &building_construct_count, &building_destroy_count,
                    &mana_gain_timeline, &mana_spent_timeline, &mana_spent_type, &mana_gain_type}) {
    UnpackIntMap(r, *m);
  }
}

int32_t MatchLog_Summery::mana_gain_unit_return() const {
  auto it = mana_gain_type.find(1);
  return it == mana_gain_type.end() ? 0 : it->second;
}

bool MatchLog_Summery::StoredEquals(const MatchLog_Summery& o) const {
  // Comparing floats by bits also makes 0.0 and -0.0 differ.
  return tier == o.tier && SameStoredFloat(mana_gain, o.mana_gain) && SameStoredFloat(mana_spent, o.mana_spent) &&
         tier2_upgrade_frame == o.tier2_upgrade_frame && tier3_upgrade_frame == o.tier3_upgrade_frame &&
         unit_unlock == o.unit_unlock && unit_build_count == o.unit_build_count &&
         unit_kill_count == o.unit_kill_count && building_construct_count == o.building_construct_count &&
         building_destroy_count == o.building_destroy_count && mana_gain_timeline == o.mana_gain_timeline &&
         mana_spent_timeline == o.mana_spent_timeline && mana_spent_type == o.mana_spent_type &&
         mana_gain_type == o.mana_gain_type;
}
