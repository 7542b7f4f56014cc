/*
 * Builds the data singletons behind the social screens and connects them to the player data store
 * through callbacks. Install creates the singletons first, then registers their record types, then
 * gives the store its handlers for synced paths, the login reset and two login steps. From there
 * control comes back through the store: guild nodes go to the shared guild data store, mail nodes
 * to the mailbox. OnLoginReset empties what belongs to the previous account, and Uninstall drops
 * the singletons.
 */
#include "social/SocialData.h"

#include "engine/Engine.h"
#include "social/friends/FriendDataManager.h"
#include "social/guild/GuildDataManager.h"
#include "social/guild/GuildDataManager_Client.h"
#include "social/messages/GuildMessageManager_Client.h"
#include "social/mail/UserMailManager.h"
#include "social/messages/UserNotifyManager.h"
#include "social/notices/NoticeManager.h"
#include "social/notices/RealTimeNotice_Client.h"
#include "social/profiles/ProfileManager.h"
#include "social/replays/ChallengeBestMatchManager.h"
#include "social/signin/SocialControl.h"
#include "userdata/UserDataManager.h"
#include "userdata/sync/SyncData.h"

// Made on first use. After Uninstall the next call makes a new, empty store.
const std::shared_ptr<GuildDataManager>& SocialData::guild_data_manager_ptr() {
  if (!mine_) mine_ = std::make_shared<GuildDataManager>();
  return mine_;
}

void SocialData::Install(engine::GameObject* root) {
  guild_data_manager_ptr();
  GuildDataManager_Client::InitSingleton();
  GuildMessageManager_Client::InitSingleton();
  UserNotifyManager::InitSingleton();
  ProfileManager::InitSingleton();
  UserMailManager::InitSingleton();
  NoticeManager::InitSingleton();
  FriendDataManager::InitSingleton();
  ChallengeBestMatchManager::InitSingleton();
  Profile::RegisterTypes();
  UserMail::RegisterTypes();
  NoticeManager::RegisterTypes();
  FriendDataManager::RegisterTypes();
  ChallengeBestMatchManager::RegisterTypes();
  if (root != nullptr && SocialControl::instance() == nullptr) SocialControl::InitSingleton(*root);

  UserDataManager& store = UserDataManager::instance();
  // One handler serves both roots, because GuildDataManager tells "/guild" from "/user/guild" by
  // the path prefix. It looks the store up at each call and so holds no pointer of its own.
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
  store.RegisterUserKey("/mail", [](const std::string& path, const SyncData& node) {
    UserMailManager::instance().Update(path, node);
  });
  store.RegisterLoginStep(UserDataManager::LoginStep::InitServices, [](const MsgPackMessage&) {
    // Without a running engine the notice poller is not started, but the mailbox is still
    // refreshed.
    if (engine::Engine::Current() != nullptr) RealTimeNotice_Client::instance().Init();
    UserMailManager::instance().RefreshMailData();
  });
}

void SocialData::OnLoginReset() {
  // The store object is reset, not replaced, so pointers taken from guild_data_manager_ptr() stay
  // current across logins.
  guild_data_manager().Reset();
  GuildDataManager_Client::instance().OnLogin();
  // Another account must not see the last one's guild chat or profiles.
  GuildMessageManager_Client::instance().OnLogin();
  ProfileManager::instance().RemoveProfile();
  FriendDataManager::instance().Clear();
}

void SocialData::Uninstall() {
  GuildDataManager_Client::DestroySingleton();
  GuildMessageManager_Client::DestroySingleton();
  UserNotifyManager::DestroySingleton();
  ProfileManager::DestroySingleton();
  UserMailManager::DestroySingleton();
  NoticeManager::DestroySingleton();
  FriendDataManager::DestroySingleton();
  ChallengeBestMatchManager::DestroySingleton();
  mine_.reset();
}
