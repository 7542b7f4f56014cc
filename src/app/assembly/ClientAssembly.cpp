/*
 * Puts the client together and takes it apart again. Install builds the scene, gathers the root's
 * hooks in a shared Boot object, lets the links register their callbacks, and hands the Boot to
 * MainControl::boot once the tables are filled. Uninstall withdraws the Boot first, then resets
 * hook tables, then destroys service singletons, with the network thread stopped ahead of the job
 * service. The installed assembly sits in a function-local static, and a second Install tears the
 * first one down before it builds.
 */
#include "app/assembly/ClientAssembly.h"
#include "app/assembly/lobby/CastleLobbyLink.h"

#include "ai/data/AIDataFileManager.h"
#include "app/LocaleManager.h"
#include "app/assembly/shop/PurchaseHooks.h"
#include "app/assembly/lobby/CollectionLobbyLink.h"
#include "app/assembly/lobby/WardrobeLobbyLink.h"
#include "app/assembly/RootHooks.h"
#include "app/assembly/ReturnHooks.h"
#include "app/assembly/ServiceTables.h"
#include "app/assembly/social/SocialLobbyLink.h"
#include "app/assembly/modes/ReplayBrowserLink.h"
#include "app/assembly/social/HistoryLink.h"
#include "app/assembly/lobby/QuestLobbyLink.h"
#include "app/assembly/shop/CraftingLink.h"
#include "app/assembly/social/AchievementLink.h"
#include "app/assembly/lobby/BannerViewsLink.h"
#include "app/assembly/shop/EventLobbyLink.h"
#include "app/assembly/lobby/MilestoneLobbyLink.h"
#include "app/assembly/social/StatsLobbyLink.h"
#include "app/assembly/tutorial/TutorialLink.h"
#include "app/assembly/modes/PracticeLobbyLink.h"
#include "app/assembly/modes/TrainingLobbyLink.h"
#include "app/assembly/lobby/SeasonLobbyLink.h"
#include "app/assembly/social/SocialActionsLink.h"
#include "app/bundles/AssetBundleManager.h"
#include "foundation/jobs/AsyncJobManager.h"
#include "net/client/HttpClient.h"
#include "net/tcp/TcpNetwork.h"
#include "social/SocialData.h"
#include "ui/framework/UISingleton.h"
#include "ui/framework/widgets/QWebImageCache.h"
#include "ui/screens/startup/StartupInstall.h"
#include "ui/screens/social/SocialInstall.h"
#include "app/assembly/battle/MatchRoomsLink.h"
#include "app/assembly/lobby/OptionsLobbyLink.h"
#include "app/assembly/battle/SearchLobbyLink.h"
#include "app/assembly/battle/MatchIntroLink.h"
#include "app/assembly/battle/MatchResultLink.h"
#include "app/assembly/battle/PenaltyGuardLink.h"
#include "app/assembly/battle/MapInfoLink.h"
#include "app/assembly/battle/BattleHudLink.h"
#include "app/assembly/social/ProfileLink.h"
#include "app/assembly/lobby/LoginNoticeLink.h"
#include "app/assembly/shop/PackageLobbyLink.h"
#include "app/assembly/shop/ShopLobbyLink.h"
#include "app/assembly/shop/RewardFlyInLink.h"
#include "app/assembly/shop/CardPackLobbyLink.h"
#include "app/assembly/modes/ModesLobbyLink.h"
#include "ui/screens/startup/UIStartup.h"
#include "ui/screens/lobby/LobbyHooks.h"
#include "ui/screens/lobby/LobbyInstall.h"
#include "ui/screens/lobby/LobbySamples.h"
#include "userdata/UserDataManager.h"
#include "userdata/managers/progress/InfoCollecterClient.h"

namespace {

// Returns the owning pointer by reference, so that Install can move an assembly in and Uninstall
// can reset it. It is created empty on first use and so does not depend on the initialisation
// order of other statics.
std::unique_ptr<ClientAssembly>& Installed() {
  static std::unique_ptr<ClientAssembly> assembly;
  return assembly;
}

// The lobby's start-up names the collector's two steps where they belong: the
// player-icon missions at their target complete before the start-up counts as
// finished, the story missions at theirs as its last step.
void InstallLobbyProgressSteps() {
  // The lambda captures nothing and asks for the collector only when the action runs, so
  // registering it here needs no player data yet. The action is found by its string, which the
  // compiler cannot check: a changed spelling must be changed on the asking side too.
  LobbyHooks::SetAction("InfoCollecterClient.SendCompleteMission",
                        [] { InfoCollecterClient::instance().SendCompleteMission(); });
  LobbyHooks::SetAction("InfoCollecterClient.CheckStroyComplete",
                        [] { InfoCollecterClient::instance().CheckStroyComplete(); });
}

}  // namespace

// The returned reference is good until the next Install or Uninstall, since both destroy the
// assembly it points to.
ClientAssembly& ClientAssembly::Install(engine::Engine& engine, const std::string& package_data_path) {
  // Must come before the scene is built. ClientScene::Build already installs the shop's daily
  // portrait hooks, and the tear-down includes ShopLobbyLink::Uninstall, so running it later would
  // work against what this call has just set up. On a first call there is no assembly to drop and
  // the resets act on empty state.
  Uninstall();
  auto assembly = std::make_unique<ClientAssembly>();
  assembly->scene_ = ClientScene::Build(engine);
  assembly->boot_ = std::make_shared<MainControl::Boot>();
  assembly->boot_->package_data_path = package_data_path;
  // Needs the finished scene, because the root's hooks are made from it.
  assembly->boot_->hooks = MakeRootHooks(assembly->scene_, package_data_path);
  // This and the next two calls work on the same hook table, one after the other. If two of them
  // set the same entry, the later one wins, so keep their order.
  ReturnHooks::Fill(assembly->boot_->hooks);
  StartupInstall::Fill(assembly->boot_->hooks);
  LobbyInstall::Fill(assembly->boot_->hooks);
  LobbySamples::InstallHooks(assembly->scene_.lobby);
  InstallLobbyProgressSteps();
  PurchaseHooks::Install();
  ServiceTables::Install(package_data_path);
  StartupInstall::InstallPlatformUi();
  SocialInstall::Install();
  SocialLobbyLink::Install();
  SocialActionsLink::Install();
  CollectionLobbyLink::Install();
  MatchRoomsLink::Install();
  WardrobeLobbyLink::Install();
  OptionsLobbyLink::Install();
  SearchLobbyLink::Install();
  MatchResultLink::Install();
  MatchIntroLink::Install();
  PenaltyGuardLink::Install();
  MapInfoLink::Install();
  StatsLobbyLink::Install();
  SeasonLobbyLink::Install();
  PracticeLobbyLink::Install();
  TrainingLobbyLink::Install();
  ReplayBrowserLink::Install();
  HistoryLink::Install();
  ProfileLink::Install();
  LoginNoticeLink::Install();
  BattleHudLink::Install();
  ShopLobbyLink::Install();
  PackageLobbyLink::Install();
  CastleLobbyLink::Install();
  RewardFlyInLink::Install();
  CardPackLobbyLink::Install();
  QuestLobbyLink::Install();
  // Dereferences the UI root, so the scene has to be built by now.
  TutorialLink::Install(*assembly->scene_.ui_root, package_data_path);
  // Set after the Fill calls so that this entry is the one that stays. The MainControl argument is
  // part of the hook's signature and is not needed here.
  assembly->boot_->hooks.clear_tutorial_ui = [](MainControl&) { TutorialLink::ClearTutorialUI(); };
  CraftingLink::Install();
  AchievementLink::Install();
  EventLobbyLink::Install();
  BannerViewsLink::Install();
  ModesLobbyLink::Install();
  MilestoneLobbyLink::Install();
  // Published only after the links are installed, so a root that reads it finds a complete hook
  // table. The assembly keeps the same Boot, so an entry replaced later through hooks() is changed
  // in the published object as well.
  MainControl::boot = assembly->boot_;
  // Until this move current() returns null, even while the links are being installed. The move
  // passes on ownership only: the assembly stays at its heap address, so references to its scene
  // remain valid.
  Installed() = std::move(assembly);
  return *Installed();
}

// Null before the first Install and after Uninstall. The caller does not own the result.
ClientAssembly* ClientAssembly::current() { return Installed().get(); }

// The scene's objects and the components the root made go with the engine;
// what lives outside it is dropped here.
void ClientAssembly::Uninstall() {
  // Withdrawn first, so that MainControl::boot no longer offers hooks whose services are about to
  // go.
  MainControl::boot.reset();
  ServiceTables::Reset();
  UIStartup::hooks() = {};
  SocialInstall::Uninstall();
  SocialLobbyLink::Uninstall();
  SocialActionsLink::Uninstall();
  CollectionLobbyLink::Uninstall();
  MatchRoomsLink::Uninstall();
  WardrobeLobbyLink::Uninstall();
  OptionsLobbyLink::Uninstall();
  SearchLobbyLink::Uninstall();
  MatchResultLink::Uninstall();
  MatchIntroLink::Uninstall();
  StatsLobbyLink::Uninstall();
  SeasonLobbyLink::Uninstall();
  PracticeLobbyLink::Uninstall();
  TrainingLobbyLink::Uninstall();
  ReplayBrowserLink::Uninstall();
  HistoryLink::Uninstall();
  ProfileLink::Uninstall();
  LoginNoticeLink::Uninstall();
  BattleHudLink::Uninstall();
  ShopLobbyLink::Uninstall();
  CastleLobbyLink::Uninstall();
  RewardFlyInLink::Uninstall();
  CardPackLobbyLink::Uninstall();
  QuestLobbyLink::Uninstall();
  TutorialLink::Uninstall();
  CraftingLink::Uninstall();
  AchievementLink::Uninstall();
  EventLobbyLink::Uninstall();
  BannerViewsLink::Uninstall();
  ModesLobbyLink::Uninstall();
  MilestoneLobbyLink::Uninstall();
  // Comes after the links' own tear-down, as several of them register their screens and actions in
  // this table.
  LobbyHooks::Clear();
  PurchaseHooks::Uninstall();
  HttpClient::SetHost(nullptr);
  UISingletonFactory::Clear();
  QWebImageCache::DestroySingleton();
  AssetBundleManager::DestroySingleton();
  LocaleManager::DestroySingleton();
  AIDataFileManager::DestroySingleton();
  // The network thread hands its sockets' events to the job service: it
  // stops (its sockets closed, its thread joined) before the service goes,
  // or a socket closing now queues into a service being destroyed.
  TcpNetwork::Stop();
  AsyncJobManager::DestroySingleton();
  SocialData::Uninstall();
  // From here on ClientProgression::ResearchValueRate finds no player data and answers its neutral
  // 1.
  UserDataManager::DestroyInstance();
  // Last, because it frees the assembly itself. The scene's UI root, sound player and icons are
  // held as plain pointers, so this drops the pointers and does not delete those objects.
  Installed().reset();
}
