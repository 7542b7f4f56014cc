#include "social/SocialData.h"

#include "social/guild/GuildDataManager.h"
#include "social/guild/GuildDataManager_Client.h"
#include "social/messages/GuildMessageManager_Client.h"
#include "social/messages/UserNotifyManager.h"
#include "social/profiles/ProfileManager.h"
#include "userdata/UserDataManager.h"
#include "userdata/sync/SyncData.h"

const std::shared_ptr<GuildDataManager>& SocialData::guild_data_manager_ptr() {
  if (!mine_) mine_ = std::make_shared<GuildDataManager>();
  return mine_;
}

void SocialData::Install() {
  guild_data_manager_ptr();
  GuildDataManager_Client::InitSingleton();
  GuildMessageManager_Client::InitSingleton();
  UserNotifyManager::InitSingleton();
  ProfileManager::InitSingleton();
  Profile::RegisterTypes();

  UserDataManager& store = UserDataManager::instance();
  auto apply = [](const std::string& path, const SyncData& node) { guild_data_manager().Update(path, node); };
  store.RegisterGuildRoot(apply);
  store.RegisterUserKey("/guild", apply);
  store.RegisterReset(UserDataManager::ResetPlace::GuildData, [] { OnLoginReset(); });
  store.RegisterLoginStep(UserDataManager::LoginStep::AfterSync, [](const MsgPackMessage&) {
    GuildDataManager_Client& client = GuildDataManager_Client::instance();
    client.RemoveGuildData();
    client.InitValue();
    client.RefreshMyGuildData(false);
  });
}

void SocialData::OnLoginReset() {
  guild_data_manager().Reset();
  GuildDataManager_Client::instance().OnLogin();
  // Another account must not see the last one's guild chat or profiles.
  GuildMessageManager_Client::instance().OnLogin();
  ProfileManager::instance().RemoveProfile();
}

void SocialData::Uninstall() {
  GuildDataManager_Client::DestroySingleton();
  GuildMessageManager_Client::DestroySingleton();
  UserNotifyManager::DestroySingleton();
  ProfileManager::DestroySingleton();
  mine_.reset();
}
