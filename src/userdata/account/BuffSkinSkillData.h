/*
 * Defines row records and the managers that hold them in insertion-ordered maps keyed by slot id,
 * or by id for the schedules. A record lists its keys in MsgPackFields and names its map key
 * through GetSlotId or getKey. A manager's Update takes a synced node and changes its maps, and
 * the revision lets readers notice changes without comparing rows. Buffs also turn a remaining
 * count into a due time at the moment they are applied.
 */
#pragma once
// The player's buffs ("/user/buff") with the server-wide buff schedules of
// the login, the owned and equipped skins and emoticons ("/user/skin"), and
// the research slots ("/user/skill"). A buff table gives new due times only
// to the buffs it carried: recomputing the others from their old counts let
// a buff outlive its expiry.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <tsl/ordered_map.h>

#include "userdata/sync/DueTime.h"
#include "userdata/sync/SharedRecord.h"
#include "userdata/sync/UserDataBase.h"

class SyncData;

namespace UserData {

// Carries both the count as sent and the due time worked out from it; read the time left through
// expire_remain_time, not from the count.
struct UserBuff : SyncRecord<UserBuff, MultiRowDataBase> {
  int32_t slot_id = 0;
  int32_t buff_id = 0;
  // Ticks left as of the moment the row was sent, so the number goes stale as time passes.
  int64_t expire_remain_time_tick = 0;
  static constexpr std::string_view msgpack_name = "UserBuff";
  // The due time is left out on purpose of the mapping: it is local and derived from
  // expire_remain_time_tick.
  static void MsgPackFields(auto& f) {
    f("slot_id", &UserBuff::slot_id);
    f("buff_id", &UserBuff::buff_id);
    f("expire_remain_time_tick", &UserBuff::expire_remain_time_tick);
  }
  int32_t GetSlotId() const override { return slot_id; }
  // Anchors the count to the current time, so calling it again later with the same count pushes
  // the expiry back.
  void UpdateExpireRemainTime() { expire_time_ = DueTime::FromNow(expire_remain_time_tick); }
  // Runs as a row is applied, while its count is still fresh.
  void OnApplied() override { UpdateExpireRemainTime(); }
  // Worked out anew on each call, so it shrinks over time without any further sync.
  Util::Ticks expire_remain_time() const { return DueTime::Remain(expire_time_); }

 private:
  // Stays at its default value until the row is applied or UpdateExpireRemainTime is called.
  Util::DateTime expire_time_{};
};

}  // namespace UserData
// Placed after the namespace closes, hence the qualified name; the matching INSTANTIATE line is in
// the source file.
MULTI_ROW_RECORD_EXTERN(UserData::UserBuff);

// A schedule shared by the whole server rather than a slot of the player, so it is keyed by its
// own id and has no slot.
struct ClientBuffUnpackKey : SharedDataBase, TableRow<ClientBuffUnpackKey> {
  int32_t id = 0;
  std::vector<int64_t> schedule_begin_time_ticks;
  std::vector<int64_t> schedule_end_time_ticks;
  static constexpr std::string_view msgpack_name = "ClientBuffUnpackKey";
  static void MsgPackFields(auto& f) {
    f("id", &ClientBuffUnpackKey::id);
    f("schedule_begin_time_ticks", &ClientBuffUnpackKey::schedule_begin_time_ticks);
    f("schedule_end_time_ticks", &ClientBuffUnpackKey::schedule_end_time_ticks);
  }
  // ReplaceByKey uses this to find the held row that a new one replaces.
  int32_t getKey() const override { return id; }
};

// Like the unpack-key schedule, but it also names the card packs it concerns.
struct ClientBuffCardPack : SharedDataBase, TableRow<ClientBuffCardPack> {
  int32_t id = 0;
  std::vector<int64_t> schedule_begin_time_ticks;
  std::vector<int64_t> schedule_end_time_ticks;
  std::vector<int32_t> card_packs;
  static constexpr std::string_view msgpack_name = "ClientBuffCardPack";
  static void MsgPackFields(auto& f) {
    f("id", &ClientBuffCardPack::id);
    f("schedule_begin_time_ticks", &ClientBuffCardPack::schedule_begin_time_ticks);
    f("schedule_end_time_ticks", &ClientBuffCardPack::schedule_end_time_ticks);
    f("card_packs", &ClientBuffCardPack::card_packs);
  }
  int32_t getKey() const override { return id; }
};

namespace UserData {

// Holds the player's own buffs beside the server-wide schedules. The three Update overloads share
// one revision, so a change in it does not tell which of the maps moved.
class BuffManager {
 public:
  // Keeps insertion order, which getUserBuff relies on when two slots hold the same buff id.
  template <class T>
  using Map = tsl::ordered_map<int32_t, std::shared_ptr<T>>;

  // The revision keeps counting.
  void Reset();
  // Reads the "/user/buff" table; the schedules do not come through here.
  void Update(const std::string& base_path, const SyncData& node);
  // Schedules: a held row of the same key is replaced; revision + 1 per call.
  void Update(const std::vector<std::shared_ptr<ClientBuffUnpackKey>>& rows);
  // Touches the card pack schedules and leaves the unpack-key ones alone.
  void Update(const std::vector<std::shared_ptr<ClientBuffCardPack>>& rows);
  // Every held buff's due time from its count, from now.
  void UpdateExpireRemainTime();
  // The first held buff of that id, in map order.
  std::shared_ptr<UserBuff> getUserBuff(int32_t buff_id) const;
  // A reference to the live map: a later Update or Reset changes what the caller sees and can
  // invalidate iterators.
  const Map<UserBuff>& dic_buff() const { return buffs_; }
  const Map<ClientBuffUnpackKey>& dic_global_buff_unpack_key() const { return unpack_key_; }
  const Map<ClientBuffCardPack>& dic_global_buff_card_pack() const { return card_pack_; }
  int32_t revision() const { return revision_; }

 private:
  // Keyed by slot_id, so one buff_id can appear under several slots.
  Map<UserBuff> buffs_;
  Map<ClientBuffUnpackKey> unpack_key_;
  Map<ClientBuffCardPack> card_pack_;
  // Not cleared by Reset, so a reader holding an older number is not fooled by the count starting
  // over. Reset does not raise it either.
  int32_t revision_ = 0;
};

}  // namespace UserData

// One row for the player and no slot id, which is why it derives from the single-row SyncRecord
// form.
struct UserSkinSystem : SyncRecord<UserSkinSystem> {
  int32_t season_year = 0;
  int32_t season_seq = 0;
  static constexpr std::string_view msgpack_name = "UserSkinSystem";
  static void MsgPackFields(auto& f) {
    f("season_year", &UserSkinSystem::season_year);
    f("season_seq", &UserSkinSystem::season_seq);
  }
};
SYNC_RECORD_EXTERN(UserSkinSystem);

// An owned skin. Which skin is equipped on which actor is kept apart, in UserSkinSlot.
struct UserSkin : SyncRecord<UserSkin, MultiRowDataBase> {
  int32_t slot_id = 0;
  int32_t skin_id = 0;
  static constexpr std::string_view msgpack_name = "UserSkin";
  static void MsgPackFields(auto& f) {
    f("slot_id", &UserSkin::slot_id);
    f("skin_id", &UserSkin::skin_id);
  }
  int32_t GetSlotId() const override { return slot_id; }
};
MULTI_ROW_RECORD_EXTERN(UserSkin);

// Ties a skin to the actor it is equipped on; the map key is the slot, not target_actor.
struct UserSkinSlot : SyncRecord<UserSkinSlot, MultiRowDataBase> {
  int32_t slot_id = 0;
  int32_t target_actor = 0;
  int32_t skin_id = 0;
  static constexpr std::string_view msgpack_name = "UserSkinSlot";
  static void MsgPackFields(auto& f) {
    f("slot_id", &UserSkinSlot::slot_id);
    f("target_actor", &UserSkinSlot::target_actor);
    f("skin_id", &UserSkinSlot::skin_id);
  }
  int32_t GetSlotId() const override { return slot_id; }
};
MULTI_ROW_RECORD_EXTERN(UserSkinSlot);

// An owned emoticon, with the same two fields as UserEmoticonSlot but held in a different map.
struct UserEmoticon : SyncRecord<UserEmoticon, MultiRowDataBase> {
  int32_t slot_id = 0;
  int32_t emoticon_id = 0;
  static constexpr std::string_view msgpack_name = "UserEmoticon";
  static void MsgPackFields(auto& f) {
    f("slot_id", &UserEmoticon::slot_id);
    f("emoticon_id", &UserEmoticon::emoticon_id);
  }
  int32_t GetSlotId() const override { return slot_id; }
};
MULTI_ROW_RECORD_EXTERN(UserEmoticon);

// An equipped emoticon. Its slot_id numbers the equip slots and is unrelated to the slot_id of
// UserEmoticon.
struct UserEmoticonSlot : SyncRecord<UserEmoticonSlot, MultiRowDataBase> {
  int32_t slot_id = 0;
  int32_t emoticon_id = 0;
  static constexpr std::string_view msgpack_name = "UserEmoticonSlot";
  static void MsgPackFields(auto& f) {
    f("slot_id", &UserEmoticonSlot::slot_id);
    f("emoticon_id", &UserEmoticonSlot::emoticon_id);
  }
  int32_t GetSlotId() const override { return slot_id; }
};
MULTI_ROW_RECORD_EXTERN(UserEmoticonSlot);

// Groups five tables under one revision, so a reader that depends on one of them also wakes up for
// changes in the other four.
class SkinManager {
 public:
  template <class T>
  using Map = tsl::ordered_map<int32_t, std::shared_ptr<T>>;
  // Empties the four maps and drops the system row, but leaves the revision as it was; a reader
  // that watches only the revision does not notice the reset.
  void Reset();
  void Update(const std::string& base_path, const SyncData& node);
  // Null before the first system row and after Reset, so check it before use.
  const std::shared_ptr<UserSkinSystem>& skin_system() const { return skin_system_; }
  const Map<UserSkin>& dic_skin() const { return skins_; }
  const Map<UserSkinSlot>& dic_skin_slot() const { return skin_slots_; }
  const Map<UserEmoticon>& dic_emoticon() const { return emoticons_; }
  const Map<UserEmoticonSlot>& dic_emoticon_slot() const { return emoticon_slots_; }
  int32_t revision() const { return revision_; }

 private:
  std::shared_ptr<UserSkinSystem> skin_system_;
  Map<UserSkin> skins_;
  Map<UserSkinSlot> skin_slots_;
  Map<UserEmoticon> emoticons_;
  Map<UserEmoticonSlot> emoticon_slots_;
  int32_t revision_ = 0;
};

// A research slot: ref_id says what occupies it and level how far it has got.
struct UserSkill : SyncRecord<UserSkill, MultiRowDataBase> {
  int32_t slot_id = 0;
  int32_t ref_id = 0;
  int32_t level = 0;
  static constexpr std::string_view msgpack_name = "UserSkill";
  static void MsgPackFields(auto& f) {
    f("slot_id", &UserSkill::slot_id);
    f("ref_id", &UserSkill::ref_id);
    f("level", &UserSkill::level);
  }
  int32_t GetSlotId() const override { return slot_id; }
  // Zero in ref_id marks a free slot; level is not looked at.
  bool isEmpty() const { return ref_id == 0; }
};
MULTI_ROW_RECORD_EXTERN(UserSkill);

// The map may hold empty slots, so its size is not the number of skills in use.
class SkillManager {
 public:
  // As in the buff and skin managers, the revision is left alone.
  void Reset() { skills_.clear(); }
  void Update(const std::string& base_path, const SyncData& node);
  const tsl::ordered_map<int32_t, std::shared_ptr<UserSkill>>& dic_skill() const { return skills_; }
  int32_t revision() const { return revision_; }
  void printSkill() const;

 private:
  tsl::ordered_map<int32_t, std::shared_ptr<UserSkill>> skills_;
  int32_t revision_ = 0;
};
