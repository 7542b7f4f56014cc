/*
 * Registers two callbacks with the player data store; the managers do their work later, when the
 * store runs them. The login step rebuilds the managers in a fixed sequence. The milestone
 * callback takes the synced node into the player data, then derives the road's sets again.
 */
#include "userdata/managers/progress/ProgressManagers.h"

#include "userdata/managers/purchases/CardBuyManager.h"
#include "userdata/managers/cosmetics/EmoticonManager_Client.h"
#include "userdata/managers/progress/EventTriggerManager_Client.h"
#include "userdata/managers/progress/InfoCollecterClient.h"
#include "userdata/managers/progress/MilestoneManager_Client.h"
#include "userdata/managers/skills/SkillManager_Client.h"
#include "userdata/managers/cosmetics/SkinManager_Client.h"
#include "userdata/managers/skills/UserBuffManager_Client.h"
#include "userdata/UserDataManager.h"

namespace ProgressManagers {

void InstallLoginSteps() {
  UserDataManager& store = UserDataManager::instance();
  store.RegisterLoginStep(UserDataManager::LoginStep::InitServices, [](const MsgPackMessage&) {
    InfoCollecterClient::instance().Init();
    // The emoticons' discounts are keyed by the skin season.
    SkinManager_Client::instance().InitSkinInfoData();
    EmoticonManager_Client::instance().InitEmoticonData();
    EventTriggerManager_Client::instace().Init();
    MilestoneManager_Client::instance().Init();
    UserBuffManager_Client::instance().RefreshBuff_Key();
    UserBuffManager_Client::instance().RefreshBuff_CardPack();
    SkillManager_Client::instance().Init();
    CardBuyManager::instance().Init();
  });
  // The node must be taken in first: the rebuilds start from the player's current standing, so run
  // any earlier they would work on stale values.
  store.RegisterUserKey("/milestone", [](const std::string& path, const SyncData& node) {
    UserDataManager::instance().milestone_manager().Update(path, node);
    MilestoneManager_Client& road = MilestoneManager_Client::instance();
    road.InitCanGetReactivationMilestone();
    road.InitFutureMilestoneReward();
  });
}

}  // namespace ProgressManagers
