/*
 * Applies synced buff, skin, emoticon and skill tables to the managers' maps, and merges the
 * login's buff schedules. The three path-based Updates share one pattern: PlainSyncWalk calls a
 * handler with a path and its table, and the handler picks the map to update or returns false for
 * a path it does not know. Schedules arrive as ready rows instead and go through ReplaceByKey,
 * with the revision raised by hand.
 */
#include "userdata/account/BuffSkinSkillData.h"

#include "engine/log/Log.h"
#include "userdata/sync/SyncHandler.h"

// Each of these lines pairs with the EXTERN line for the same record in the header, so a record
// added there needs its line here too. UserSkinSystem uses the single-row form.
MULTI_ROW_RECORD_INSTANTIATE(UserData::UserBuff);
SYNC_RECORD_INSTANTIATE(UserSkinSystem);
MULTI_ROW_RECORD_INSTANTIATE(UserSkin);
MULTI_ROW_RECORD_INSTANTIATE(UserSkinSlot);
MULTI_ROW_RECORD_INSTANTIATE(UserEmoticon);
MULTI_ROW_RECORD_INSTANTIATE(UserEmoticonSlot);
MULTI_ROW_RECORD_INSTANTIATE(UserSkill);

namespace {

// Rows must not be null. Held keys that are not in the list stay, and if the list repeats a key
// the last row wins.
template <class T>
void ReplaceByKey(tsl::ordered_map<int32_t, std::shared_ptr<T>>& map, const std::vector<std::shared_ptr<T>>& rows) {
  for (const auto& row : rows) {
    // Erased first because emplace leaves an existing key untouched. The new row therefore goes to
    // the end: with keys 1, 2, 3 held, replacing 2 gives the order 1, 3, 2.
    map.erase(row->getKey());
    map.emplace(row->getKey(), row);
  }
}

}  // namespace

namespace UserData {

// Clears the schedules as well as the buffs, so both must be supplied again afterwards.
void BuffManager::Reset() {
  buffs_.clear();
  unpack_key_.clear();
  card_pack_.clear();
}

void BuffManager::Update(const std::string& base_path, const SyncData& node) {
  static constexpr PlainWalkTexts texts{"unknown buff sync_data element!! : ", "can't find buff sync_data!! : "};
  PlainSyncWalk(
      base_path, node, texts,
      [this](const std::string& path, const nlohmann::json& table) {
        if (path != "/user/buff") return false;
        // The carried buffs get their due times as they are applied.
        MultiRowDataBase::UpdateDictionary(buffs_, table);
        return true;
      },
      revision_);
}

void BuffManager::Update(const std::vector<std::shared_ptr<ClientBuffUnpackKey>>& rows) {
  ReplaceByKey(unpack_key_, rows);
  // Raised by hand because no sync walk runs here; an empty list raises it as well.
  ++revision_;
}

void BuffManager::Update(const std::vector<std::shared_ptr<ClientBuffCardPack>>& rows) {
  ReplaceByKey(card_pack_, rows);
  ++revision_;
}

void BuffManager::UpdateExpireRemainTime() {
  // Counts are taken as starting now: a buff of 600 ticks applied at 1000 is due at 1600, but a
  // call at 1500 moves that to 2100. Call this when the counts are fresh. The manager's revision
  // is not touched.
  for (const auto& [slot, buff] : buffs_) buff->UpdateExpireRemainTime();
}

// A scan, because the map is keyed by slot and not by buff id.
std::shared_ptr<UserBuff> BuffManager::getUserBuff(int32_t buff_id) const {
  for (const auto& [slot, buff] : buffs_) {
    if (buff->buff_id == buff_id) return buff;
  }
  return nullptr;
}

}  // namespace UserData

void SkinManager::Reset() {
  // The getter returns null from here until a system row is applied again.
  skin_system_.reset();
  skins_.clear();
  skin_slots_.clear();
  emoticons_.clear();
  emoticon_slots_.clear();
}

void SkinManager::Update(const std::string& base_path, const SyncData& node) {
  static constexpr PlainWalkTexts texts{"unknown skin sync_data element!! : ", "can't find skin sync_data!! : "};
  PlainSyncWalk(
      base_path, node, texts,
      [this](const std::string& path, const nlohmann::json& table) {
        // The system row is one object held by pointer, so it takes the single-row path; the four
        // tables below are maps keyed by slot.
        if (path == "/user/skin/system") {
          SyncDataUser_SingleRowFromTable(skin_system_, table);
        } else if (path == "/user/skin/skin") {
          MultiRowDataBase::UpdateDictionary(skins_, table);
        } else if (path == "/user/skin/skin_slot") {
          MultiRowDataBase::UpdateDictionary(skin_slots_, table);
        } else if (path == "/user/skin/emoticon") {
          MultiRowDataBase::UpdateDictionary(emoticons_, table);
        } else if (path == "/user/skin/emoticon_slot") {
          MultiRowDataBase::UpdateDictionary(emoticon_slots_, table);
        } else {
          // Tells the walk that the path belongs to none of the five tables.
          return false;
        }
        return true;
      },
      revision_);
}

void SkillManager::Update(const std::string& base_path, const SyncData& node) {
  static constexpr PlainWalkTexts texts{"unknown skill sync_data element!! : ", "can't find skill sync_data!! : "};
  PlainSyncWalk(
      base_path, node, texts,
      [this](const std::string& path, const nlohmann::json& table) {
        if (path != "/user/skill") return false;
        // An emptied slot can still be present as a row; isEmpty tells it from a used one.
        MultiRowDataBase::UpdateDictionary(skills_, table);
        return true;
      },
      revision_);
}

// Writes one line per slot: slot 3 with ref_id 0 gives "[test] : 3 is empty", while slot 4 with
// ref_id 12 and level 2 gives "[test] : 4 is 12 , 2".
void SkillManager::printSkill() const {
  for (const auto& [slot, skill] : skills_) {
    if (skill->isEmpty()) {
      engine::LogError("[test] : {0} is empty", skill->slot_id);
    } else {
      engine::LogError("[test] : {0} is {1} , {2}", skill->slot_id, skill->ref_id, skill->level);
    }
  }
}
