// The way into the lobby once the post-login phase has ended: the castle,
// the lobby's start-up and, for a player past the tutorial's start, the
// screen fade; a player at the tutorial's start enters 3 s later without
// the account bar and bottom menu, the start-up screen left standing with
// its ready effect until the match search hides it.
#include <exception>

#include "app/MainControl.h"
#include "engine/log/Log.h"
#include "net/client/RegionLatencyChecker.h"
#include "net/http/ServerConfig.h"
#include "ui/framework/effects/UIScreenFade.h"
#include "ui/framework/links/DirectShow_UI.h"
#include "ui/screens/startup/UICBT_Noti.h"
#include "ui/screens/startup/UIStartup.h"
#include "userdata/UserDataManager.h"
#include "userdata/account/AccountRecords.h"

namespace {

constexpr int kBattleTab = 3;
constexpr int kBindHintLogin = 1;

}  // namespace

bool UIStartup::AtTutorialStart() {
  if (!UserDataManager::is_instance_created()) return false;
  const auto& tutorial = UserDataManager::instance().tutorial();
  const int32_t step = tutorial != nullptr ? tutorial->step_seq : 0;
  return step != -1 && step <= 2;
}

engine::Routine UIStartup::_BindAccount() {
  const Hooks& h = hooks();
  const std::string primary = h.primary_user_id ? h.primary_user_id() : std::string();
  const std::string facebook = h.facebook_user_id ? h.facebook_user_id() : std::string();
  if (!primary.empty() || !facebook.empty()) {
    if (MainControl* root = MainControl::instance()) root->bindAccount(kBindHintLogin, -1, nullptr);
  }
  co_return;
}

void UIStartup::EnterToMain() {
  if (!wait_touch) return;
  const Hooks& h = hooks();
  if (h.activate_castle) h.activate_castle();
  DirectShow_UI::Init();
  if (h.main_startup) {
    try {
      h.main_startup();
    } catch (const std::exception& e) {
      engine::LogError("lobby start-up threw : {0}", e.what());
    }
  }
  const std::function<void()> completion = [this] { LobbyCompletion(); };
  if (!AtTutorialStart()) {
    if (UIScreenFade* fade = UIScreenFade::instance()) {
      fade->StartFadeOut(this, UIScreenFade::ShowType::StartLogin, [completion](UIBase*) { completion(); });
    } else {
      gameObject()->SetActive(false);
      completion();
    }
  } else if (MainControl* root = MainControl::instance()) {
    root->StartCoroutine(_TutorialBattleStart(completion));
  } else {
    StartCoroutine(_TutorialBattleStart(completion));
  }
  if (RegionLatencyChecker* latency = RegionLatencyChecker::instance()) latency->onLoadComplete();
}

void UIStartup::LobbyCompletion() {
  const Hooks& h = hooks();
  if (h.main_show) h.main_show();
  if (h.menu_select_tab) h.menu_select_tab(kBattleTab);
  const bool tutorial_left = h.tutorial_remains && h.tutorial_remains();
  if (ServerConfig::current().is_cbt_kr() && !tutorial_left) {
    if (UICBT_Noti* notice = UICBT_Noti::instance()) notice->Show();
  }
}

engine::Routine UIStartup::_TutorialBattleStart(std::function<void()> completion) {
  co_await engine::WaitForSeconds(3.0f);
  if (completion) completion();
  if (hooks().hide_account_bar) hooks().hide_account_bar();
  if (hooks().hide_menu) hooks().hide_menu();
}
