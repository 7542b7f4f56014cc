#include "ui/framework/PlatformUiInstall.h"

#include "app/platform/PlatformUi.h"
#include "ui/framework/anim/UIScreenLock.h"
#include "ui/framework/consent/UIPopupGDPR_TargetAD.h"
#include "ui/framework/consent/UIPopupGDPR_Warn.h"
#include "ui/framework/popup/UIPopupRoot.h"
#include "ui/framework/sound/SoundControl.h"

namespace {

template <class Screen>
void SetShown(bool shown) {
  if (Screen* screen = Screen::instance()) shown ? screen->Show() : screen->Hide();
}

// An "Ok" popup has one answer: closing it otherwise (the back key) runs
// the same action, so a popup that must lead somewhere always does.
void OkPopup(const std::string& title, const std::string& text, PlatformUi::Action confirm) {
  if (UIPopupRoot* root = UIPopupRoot::instance()) {
    UIPopupRoot::Callback on_answer;
    if (confirm) on_answer = [confirm = std::move(confirm)](UIPopup&) { confirm(); };
    root->SpawnPopup(UIPopupRoot::BuiltInType::Ok, title, text, on_answer, on_answer);
  }
}

}  // namespace

void InstallPlatformUi() {
  PlatformUi& ui = PlatformUi::current();
  ui.show_lock = [] {
    SetShown<UIScreenLock>(true);
    SetShown<UINetworkLoading>(true);
  };
  ui.hide_lock = [] {
    SetShown<UIScreenLock>(false);
    SetShown<UINetworkLoading>(false);
  };
  ui.show_network_loading = [] { SetShown<UINetworkLoading>(true); };
  ui.hide_network_loading = [] { SetShown<UINetworkLoading>(false); };
  ui.ok_popup = &OkPopup;
  // The built-in "Ok" popup has its own button text.
  ui.ok_popup_button = [](const std::string& title, const std::string& text, const std::string&,
                          PlatformUi::Action confirm) { OkPopup(title, text, std::move(confirm)); };
  ui.set_mute_bgm = [](bool mute) {
    if (SoundControl* sound = SoundControl::instance()) sound->SetMuteBGM(mute);
  };
  ui.show_consent_popup = [](int type, PlatformUi::Action yes, PlatformUi::Action no) {
    UIPopupGDPR_TargetAD* popup = UIPopupGDPR_TargetAD::instance();
    if (popup == nullptr) {
      if (no) no();
      return;
    }
    popup->Show(static_cast<UIPopupGDPR_TargetAD::Type>(type), std::move(yes), std::move(no));
  };
  // A watched quest-replacement video lets the replace-quest popup send.
  ui.send_quest_replace = [] {
    if (UIPopupRoot* root = UIPopupRoot::instance()) root->SendQuestReplace();
  };
  ui.show_consent_warn = [](int type) {
    if (UIPopupGDPR_Warn* popup = UIPopupGDPR_Warn::instance()) popup->Show(static_cast<UIPopupGDPR_Warn::Type>(type));
  };
}
