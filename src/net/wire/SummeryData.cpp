/*
 * Writes the statistics report and makes copies of it that reuse existing records. Each member's
 * mask decides which parts are written, and Unpack tests the same bits in the same order, so a
 * change to one method needs the same change in the other. Assign fills the copy from records in
 * place first, then from the spares.
 */
#include "net/wire/SummeryData.h"

#include "foundation/msgpack/MsgPackUtil.h"
#include "net/wire/SyncConst.h"
#include "net/wire/WireRead.h"

void SummeryData_Member::Pack(MsgPackWriter& w) const {
  w.WriteInt(member_id);
  w.WriteInt(data_mask);
  // A mask of 33 (1 + 32) writes the tier, both mana floats and the tier 2 frame, and no maps.
  if (data_mask & SyncConst::SummeryMask_TierNMana) {
    w.WriteInt(tier);
    w.WriteFloat(mana_gain);
    w.WriteFloat(mana_spent);
  }
  if (data_mask & SyncConst::SummeryMask_Tier2_Upgrade) w.WriteInt(tier2_upgrade_frame);
  if (data_mask & SyncConst::SummeryMask_Tier3_Upgrade) w.WriteInt(tier3_upgrade_frame);
  if (data_mask & SyncConst::SummeryMask_GainNSpentTimeLine) {
    PackIntMap(w, mana_gain_timeline);
    PackIntMap(w, mana_spent_timeline);
  }
  if (data_mask & SyncConst::SummeryMask_GainNSpentType) {
    // Spent goes before gain here, the reverse of the timelines above; Unpack relies on this
    // order.
    PackIntMap(w, mana_spent_type);
    PackIntMap(w, mana_gain_type);
  }
  if (data_mask & SyncConst::SummeryMask_UnitBuild) PackIntMap(w, unit_build_count);
  if (data_mask & SyncConst::SummeryMask_BuildingConstruct) PackIntMap(w, building_construct_count);
}

// Parts the mask leaves out keep the values they had before the call.
void SummeryData_Member::Unpack(MsgPackReader& r) {
  member_id = wire::ReadInt(r);
  data_mask = wire::ReadInt(r);
  if (data_mask & SyncConst::SummeryMask_TierNMana) {
    tier = wire::ReadInt(r);
    mana_gain = wire::ReadFloat(r);
    mana_spent = wire::ReadFloat(r);
  }
  if (data_mask & SyncConst::SummeryMask_Tier2_Upgrade) tier2_upgrade_frame = wire::ReadInt(r);
  if (data_mask & SyncConst::SummeryMask_Tier3_Upgrade) tier3_upgrade_frame = wire::ReadInt(r);
  if (data_mask & SyncConst::SummeryMask_GainNSpentTimeLine) {
    UnpackIntMap(r, mana_gain_timeline);
    UnpackIntMap(r, mana_spent_timeline);
  }
  if (data_mask & SyncConst::SummeryMask_GainNSpentType) {
    UnpackIntMap(r, mana_spent_type);
    UnpackIntMap(r, mana_gain_type);
  }
  if (data_mask & SyncConst::SummeryMask_UnitBuild) UnpackIntMap(r, unit_build_count);
  if (data_mask & SyncConst::SummeryMask_BuildingConstruct) UnpackIntMap(r, building_construct_count);
}

void SummeryData::Pack(MsgPackWriter& w) const {
  w.WriteInt(member_id);
  w.WriteInt(frame);
  w.WriteInt(static_cast<int64_t>(members.size()));
  for (const SummeryData_Member& m : members) m.Pack(w);
}

void SummeryData::Assign(const SummeryData& from) {
  member_id = from.member_id;
  frame = from.frame;
  std::vector<SummeryData_Member>& spare = spare_members_.items;
  size_t used = 0;
  for (; used < from.members.size(); ++used) {
    // With one record in place, one spare and three to copy, index 0 is overwritten, index 1 takes
    // the spare and index 2 is new.
    if (used == members.size()) {
      if (spare.empty()) {
        members.emplace_back();
      } else {
        members.push_back(std::move(spare.back()));
        spare.pop_back();
      }
    }
    members[used] = from.members[used];
  }
  // `used` now equals the source's member count; records from that index on are left from a longer
  // earlier copy.
  wire::KeepAsSpare(members, spare, used);
}
