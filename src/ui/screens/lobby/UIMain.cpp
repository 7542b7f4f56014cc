// The lobby's show and hide, and the timers that run while it shows.
#include "ui/screens/lobby/UIMain.h"

#include <memory>

#include "app/LobbyState.h"
#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "net/client/HttpClient.h"
#include "net/constants/NetConst.h"
#include "net/http/MsgPackMessage.h"
#include "ui/framework/ReplyText.h"
#include "ui/screens/lobby/LobbyHooks.h"
#include "ui/screens/lobby/LobbyReply.h"
#include "ui/screens/lobby/UIMenu.h"
#include "ui/screens/lobby/UIMenuPage.h"
#include "userdata/UserDataManager.h"

namespace {

// The tutorial stage from which the battle page may show during it.
constexpr int kBattlePageStage = 4;

bool TutorialRemains() { return LobbyHooks::Ask("UITutorial_TEST.IsRemainTutorialStep") != 0; }

// A server interval in seconds; none sent (-1) or 0 takes the default.
float IntervalOr(int32_t seconds, float fallback) { return seconds > 0 ? static_cast<float>(seconds) : fallback; }

}  // namespace

float UIMain::Now() {
  engine::Engine* engine = engine::Engine::Current();
  return engine != nullptr ? engine->time().time() : 0.0f;
}

void UIMain::InitSingleton() {
  UISingleton<UIMain>::InitSingleton();
  gameObject()->SetActive(false);
  LobbyHooks::Run("Castle.Activate");
  SetFinishStartup(false);
}

void UIMain::SetFinishStartup(bool finished) {
  _is_finish_startup = finished;
  LobbyState::is_finish_startup = finished;
}

void UIMain::startUpSingleton() { gameObject()->SetActive(false); }

void UIMain::InitUserData() {
  UISingleton<UIMain>::InitUserData();
  const RefreshInterval* intervals = UserDataManager::is_instance_created()
                                         ? UserDataManager::instance().refresh_interval().get()
                                         : nullptr;
  _add_notify_time = IntervalOr(intervals != nullptr ? intervals->UserNotify() : -1, kDefaultNotifySeconds);
  _add_support_time = IntervalOr(intervals != nullptr ? intervals->GuildSupportInfo() : -1, kDefaultSupportSeconds);
  _next_update_private_support = Now() + _add_support_time;
}

void UIMain::Show() {
  UISingleton<UIMain>::Show();
  if (UIMenu* menu = UIMenu::instance()) menu->Show();
  LobbyHooks::Show("UISideMenu");
  if (LobbyHooks::Ask("Castle.BlurredBGActive") != 0) {
    LobbyHooks::Run("Castle.DeactivateBlurredBG");
    LobbyHooks::Run("Castle.ShowBlurredBG");
  }
  ReenterPage();
  const float now = Now();
  _next_update_one_second = now + 1.0f;
  _next_update_private_notify = now + 1.0f;
  // The first show after the start waits the whole interval; a show after
  // a hide refreshes a second later.
  _next_update_private_support = _next_update_private_support != 0.0f ? now + _add_support_time : now + 1.0f;
  if (!TutorialRemains()) LobbyHooks::Run("UIDailyQuest.CheckNShowCompleteBanner");
}

void UIMain::ReenterPage() {
  UIMenuPage* page = UIMenuPage::instance();
  UIMenu* menu = UIMenu::instance();
  const int current = page != nullptr ? page->GetCurPage() : -1;
  switch (current) {
    case UIMenuPage::kCastle:
      return;
    case UIMenuPage::kSocial:
      LobbyHooks::Show("UISocial");
      return;
    case UIMenuPage::kBattle:
      if (!TutorialRemains() || LobbyHooks::Ask("UITutorial_TEST.StageIndex") >= kBattlePageStage) {
        LobbyHooks::Show("UIMainBattle");
      }
      return;
    case -1:
      if (menu != nullptr) {
        menu->AllMenuDeselected();
        menu->OnBtnMenu(UIMenuPage::kBattle);
      }
      return;
    default:
      if (menu != nullptr) menu->OnBtnMenu(current);
      return;
  }
}

void UIMain::Hide() {
  // A page request waiting on the community widget stops with the lobby.
  appscheme_running_ = false;
  _next_update_one_second = 0.0f;
  _next_update_private_notify = 0.0f;
  _next_update_private_support = 0.0f;
  UISingleton<UIMain>::Hide();
}

// Strict: a timer fires once the game time has passed it.
void UIMain::Update() {
  const float now = Now();
  if (_next_update_one_second != 0.0f && _next_update_one_second < now) CheckTimeBasedContent();
  if (_next_update_private_notify != 0.0f && _next_update_private_notify < now) CheckUserNotify();
  if (_next_update_private_support != 0.0f && _next_update_private_support < now) UpdateGuildCardSupport();
}

// One poll in flight at a time; the next comes the interval after its reply,
// whatever that said.
void UIMain::CheckUserNotify() {
  if ((_send_mask & kPrivateNotify) != 0) return;
  _send_mask |= kPrivateNotify;
  const uint32_t generation = generation_;
  HttpClient::instance().RefreshTimeBasedContent(kPrivateNotify, [this, generation](std::shared_ptr<MsgPackMessage> reply) {
    if (generation != generation_) {
      engine::LogWarning("user notify reply of an earlier account dropped");
      return;
    }
    OnUserNotify(reply);
  });
}

void UIMain::OnUserNotify(const std::shared_ptr<MsgPackMessage>& reply) {
  _send_mask &= ~kPrivateNotify;
  _next_update_private_notify = Now() + _add_notify_time;
  if (!ReplyText::Succeeded(reply) || reply->get(NetConst::Message_SyncData) == nullptr) return;
  LobbyReply::ApplySyncData(*reply, "user notify");
  LobbyHooks::Run("UIMenu_Button_Social.Check_N_Show_User_Notify");
}

void UIMain::UpdateGuildCardSupport() {
  _next_update_private_support = Now() + _add_support_time;
  LobbyHooks::Run("GuildDataManager_Client.RefreshSupport");
}

// The ranking, achievement and options screens cover the castle, as the
// shop page does.
bool UIMain::IsUIWorking() const {
  if (LobbyHooks::Shown("UIRanking") || LobbyHooks::Shown("UIAchievement") || LobbyHooks::Shown("UIOption")) return true;
  const UIMenuPage* page = UIMenuPage::instance();
  return page != nullptr && page->GetCurPage() == UIMenuPage::kShop;
}
