/*
 * Feeds the account's flag row and A/B test rows from incoming sync data. Both managers hand
 * PlainSyncWalk their own message texts, a callback and their revision counter; the callback
 * claims one exact path and stores the table found there. Readers then see the result through the
 * accessors.
 */
#include "userdata/account/FlagManager.h"

#include "engine/log/Log.h"
#include "userdata/sync/SyncHandler.h"

void UserABTest::OnApplied() {
  engine::LogError("UserABTest - slot_id[{0}] ab_type[{1}] ab_id[{2}] status[{3}]", slot_id, ab_type, ab_id, status);
}

void FlagManager::Update(const std::string& base_path, const SyncData& node) {
  static constexpr PlainWalkTexts texts{"unknown flag sync_data element!! : ", "can't find flag sync_data!! : "};
  PlainSyncWalk(
      base_path, node, texts,
      [this](const std::string& path, const nlohmann::json& table) {
        // False reports the path as not handled here and leaves user_flag_ untouched.
        if (path != "/user/flag") return false;
        SyncDataUser_SingleRowFromTable(user_flag_, table);
        return true;
      },
      revision_);
}

void ABManager::Update(const std::string& base_path, const SyncData& node) {
  static constexpr PlainWalkTexts texts{"unknown ab sync_data element!! : ", "can't find ab sync_data!! : "};
  PlainSyncWalk(
      base_path, node, texts,
      [this](const std::string& path, const nlohmann::json& table) {
        if (path != "/user/ab/test") return false;
        MultiRowDataBase::UpdateDictionary(dic_user_ab_test_, table);
        return true;
      },
      revision_);
}
