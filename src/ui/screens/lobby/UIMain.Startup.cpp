// The lobby's start after each login: every screen's account data, the
// page set to battle, the account bar, the castle field, the services, the
// season changes the login reported and the notices of the day. The
// start-up screen catches and logs whatever this throws.
#include <chrono>
#include <string>

#include "app/platform/AdManager.h"
#include "app/platform/Cafe_PlugManager.h"
#include "app/platform/TapjoyManager.h"
#include "ui/screens/lobby/LobbyHooks.h"
#include "ui/screens/lobby/UIMain.h"
#include "ui/screens/lobby/UIMenuPage.h"
#include "userdata/UserDataManager.h"
#include "userdata/account/UserGameData.h"

namespace {

void SendSeasonChanges() {
  if (!UserDataManager::is_instance_created()) return;
  const UserDataManager& data = UserDataManager::instance();
  if (data.IsChangeSeason(UserDataManager::kLeague)) LobbyHooks::Run("UIMain.SendChangeSeasonInfo");
  if (data.IsChangeSeason(UserDataManager::kChallenge)) LobbyHooks::Run("UIMain.SendChangeChallengeSeasonInfo");
  if (data.IsChangeSeason(UserDataManager::kSkin)) LobbyHooks::Run("UIMain.SendChangeSkinDiscountSeason");
}

void StartServices() {
  if (TapjoyManager* offerwall = TapjoyManager::instance()) offerwall->TapjoyConnect();
  if (AdManager* ads = AdManager::instance()) ads->Init();
  LobbyHooks::Run("Adjust.Start");
}

void SyncCommunityWidget() {
  Cafe_PlugManager* widget = Cafe_PlugManager::instance();
  if (widget == nullptr) return;
  widget->InitCafe_Plug();
  const int32_t user_id = UserDataManager::is_instance_created() && UserDataManager::instance().game_data() != nullptr
                              ? UserDataManager::instance().game_data()->user_id
                              : 0;
  widget->SyncGameUserId(std::to_string(user_id));
}

}  // namespace

void UIMain::Startup() {
  SetFinishStartup(false);
  UISingletonFactory::forEach([](UISingletonBase& screen) { screen.InitUserData(); });
  LobbyHooks::Show("UITutorial_TEST");
  if (UIMenuPage* page = UIMenuPage::instance()) page->MoveToPage(UIMenuPage::kBattle, true);
  LobbyHooks::Run("Castle.ClearBlurredBackup");
  LobbyHooks::Show("UIAccount");
  // The castle's field: 25 x 45 cells centred on the diorama, stepped every
  // 0.1 s.
  LobbyHooks::Run("Castle.PrepareField");
  StartServices();
  if (LobbyHooks::Ask("UITutorial_TEST.IsRemainTutorialStep") == 0) LobbyHooks::Run("Castle.EnterEventUnit");
  SendSeasonChanges();
  LobbyHooks::Run("UICashShop.CheckNewPackageProduct");
  SyncCommunityWidget();
  LobbyHooks::Run("InfoCollecterClient.SendCompleteMission");
  SetFinishStartup(true);
  LobbyHooks::Run("UIPracticeModeInfo.RemoveAllGaugeGrid");
  LobbyHooks::Run("UIMenu_Button_SingleMode.RefreshBubbleFreeHero");
  LobbyHooks::Run("UILoginNotice.Check_N_Show");
  LobbyHooks::Run("UIShopNotice.Check_N_Show");
  LobbyHooks::Run("InfoCollecterClient.CheckStroyComplete");
}
