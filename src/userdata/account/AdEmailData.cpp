/*
 * Feeds synced tables into the ad and e-mail maps. Each Update hands PlainSyncWalk a handler that
 * accepts one path and returns false for others, along with the texts for its messages and the
 * manager's revision. Ads need one more step than e-mails, since their wait is sent as a remaining
 * count.
 */
#include "userdata/account/AdEmailData.h"

#include "userdata/sync/SyncHandler.h"

namespace UserData {

void AdManager::Update(const std::string& base_path, const SyncData& node) {
  static constexpr PlainWalkTexts texts{"unknown ad sync_data element!! : ", "can't find ad sync_data!! : "};
  PlainSyncWalk(
      base_path, node, texts,
      [this](const std::string& path, const nlohmann::json& table) {
        if (path != "/user/ad") return false;
        // Works on the rows UpdateDictionary returns, turning each one's count into a due time
        // from now and raising that row's revision.
        for (const auto& row : MultiRowDataBase::UpdateDictionary(ads_, table)) row->UpdateNextWatchTime();
        return true;
      },
      revision_);
}

std::shared_ptr<UserAd> AdManager::GetAd(int32_t ad_reward_type) const {
  // The map is keyed by ad_reward_type, the value UserAd gives as its slot id.
  auto it = ads_.find(ad_reward_type);
  return it != ads_.end() ? it->second : nullptr;
}

}  // namespace UserData

void EmailManager::Update(const std::string& base_path, const SyncData& node) {
  static constexpr PlainWalkTexts texts{"unknown email sync_data element!! : ", "can't find email sync_data!! : "};
  PlainSyncWalk(
      base_path, node, texts,
      [this](const std::string& path, const nlohmann::json& table) {
        if (path != "/user/email") return false;
        MultiRowDataBase::UpdateDictionary(emails_, table);
        return true;
      },
      revision_);
}
