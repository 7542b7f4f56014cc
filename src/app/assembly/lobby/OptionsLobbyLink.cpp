/*
 * Gives the options screens their way out to the lobby, the mail, the match result and the
 * application root. Install registers the options and coupon screens with LobbyHooks by name and
 * fills the OptionHooks table, leaving its account part to LinkAccount; UIPopupRoot gets one
 * callback as well. Callbacks capture nothing and look up their target when they run, so a screen
 * that doesn't exist is skipped. Uninstall empties the option table and the popup root's entry.
 */
#include "app/assembly/lobby/OptionsLobbyLink.h"

#include "ui/screens/match/result/UIMatchOver.h"

#include "app/MainControl.h"
#include "engine/scene/GameObject.h"
#include "ui/framework/anim/UIScreenLock.h"
#include "ui/screens/lobby/LobbyHooks.h"
#include "ui/screens/lobby/UIMain.h"
#include "ui/screens/social/mail/UIMail.h"
#include "ui/battle/panels/UIRecord_Option.h"
#include "ui/screens/social/mail/UIMail_RequestHelp.h"
#include "ui/framework/popup/UIPopupRoot.h"
#include "ui/framework/text/QText.h"
#include "ui/screens/lobby/battle/UIMainBattle.h"
#include "ui/screens/match/result/UIMatchOver.h"
#include "ui/screens/options/OptionHooks.h"
#include "ui/screens/options/UIOption.h"
#include "refdata/strings/StringManager.h"
#include "ui/screens/options/UIInputCoupon.h"
#include "ui/screens/options/UILinkDevice.h"
#include "ui/screens/options/UIRename.h"

namespace {

// Tests the object's own active flag only; an inactive parent does not make it false.
bool Shown(UISingletonBase* screen) { return screen != nullptr && screen->gameObject()->activeSelf(); }

// The account block: binds and their results through the application
// root, the loading overlay, the account reset and the start-up.
void LinkAccount(OptionHooks& hooks) {
  hooks.bind_account = [](int32_t hint) {
    if (MainControl* root = MainControl::instance()) {
      // The result comes back through a callback, by which time the root may be gone, so it is
      // fetched again there rather than captured. The check_bind_result hook leads to the same
      // processing without starting a bind.
      root->bindAccount(hint, -1, [] {
        if (MainControl* again = MainControl::instance()) again->checkNProcessBindAccountResult();
      });
    }
  };
  hooks.check_bind_result = [] {
    if (MainControl* root = MainControl::instance()) root->checkNProcessBindAccountResult();
  };
  hooks.network_loading = [](bool shown) {
    UINetworkLoading* loading = UINetworkLoading::instance();
    if (loading == nullptr) return;
    if (shown) {
      loading->Show();
    } else {
      loading->Hide();
    }
  };
  hooks.reset_client_account = [] {
    if (UIMain* lobby = UIMain::instance()) lobby->ResetClient_Account();
  };
  hooks.move_to_startup = [] {
    if (MainControl* root = MainControl::instance()) root->MoveToStartup();
  };
  hooks.regional_edition = [] { return UIMain::ui_brenlow; };
  hooks.open_link_device = [] {
    if (UILinkDevice* link = UILinkDevice::instance()) link->Show();
  };
  hooks.open_rename = [](const std::string& name, OptionHooks::Action on_hide) {
    // The on_hide action is handed over to the popup; when there is no popup, it does not run.
    if (UIRename* rename = UIRename::instance()) rename->Show(name, false, std::move(on_hide));
  };
}

}  // namespace

namespace OptionsLobbyLink {

void Install() {
  LobbyHooks::SetScreen(
      "UIOption", [] { return Shown(UIOption::instance()) ? 1 : 0; },
      [] {
        if (UIOption* screen = UIOption::instance()) screen->Show();
      },
      [] {
        // Only an active options screen is asked to hide, so a page change with the options closed
        // starts no hide animation.
        if (UIOption* screen = UIOption::instance(); Shown(screen)) screen->HideNLockAni();
      });
  OptionHooks& hooks = OptionHooks::Get();
  hooks.apply_frame_rate = [] { MainControl::setupTargetFrameRate(); };
  hooks.refresh_option_badge = [] { LobbyHooks::Run("UIMenu_Button_Option.check_n_UpdateAlarm"); };
  hooks.lock_option_badge = [] { LobbyHooks::Run("UIMenu_Button_Option.SessionLock"); };
  hooks.tutorial_remains = [] { return LobbyHooks::Ask("UITutorial_TEST.IsRemainTutorialStep") != 0; };
  hooks.reset_battle_page = [] {
    if (UIMainBattle* page = UIMainBattle::instance()) page->ResetRevision();
  };
  // Writes into the same table, so the account hooks are cleared together with the rest in
  // Uninstall.
  LinkAccount(hooks);
  hooks.open_record_option = [] {
    UIRecord_Option* options = UIRecord_Option::instance();
    // A panel that is already open is left as it is, so asking twice doesn't run Show again.
    if (options != nullptr && !options->gameObject()->activeSelf()) options->Show();
  };
  // The rename popup hidden over a match's result: its buttons come back.
  hooks.match_over_buttons = [] {
    UIMatchOver* result = UIMatchOver::instance();
    // Here the parents must be active too: a result whose own flag is on but which sits under a
    // hidden parent is left alone.
    if (result != nullptr && result->gameObject()->activeInHierarchy() && result->root_btns != nullptr) {
      result->root_btns->SetActive(true);
    }
  };
  hooks.mail_button_update = [] { LobbyHooks::Run("UIMenu_Button_Mail.UpdateState"); };
  hooks.open_mail_help = [] {
    if (UIMail* mail = UIMail::instance()) mail->Show_Help();
  };
  hooks.mail_request_help_tab = [] {
    if (UIMail* mail = UIMail::instance()) mail->OnBtnRequestHelp();
  };
  // The label keeps the feedback category's name over a language reload.
  hooks.choose_help_category = [](int32_t id, const std::string& key) {
    UIMail_RequestHelp* page = UIMail_RequestHelp::instance();
    if (page == nullptr) return;
    page->OnBtnCategoryItem(id, key);
    // The revision is set after the category has been chosen, so the label counts as up to date
    // with the loaded strings. A label that is no QText gives null from the cast and has no
    // revision to set.
    if (auto* label = dynamic_cast<QText*>(page->category)) label->revision = QText::RefString_Revision;
  };
  UIPopupRoot::hooks().options_feedback = [] {
    if (UIOption* screen = UIOption::instance()) screen->SetFeedBackPage();
  };
  // The side menu's coupon button, with the prompt in the field.
  LobbyHooks::SetScreen(
      "UIInputCoupon", [] { return Shown(UIInputCoupon::instance()) ? 1 : 0; },
      [] {
        // The prompt is looked up at each opening, so it comes from the strings loaded at that
        // moment.
        if (UIInputCoupon* coupon = UIInputCoupon::instance()) coupon->Show(StringManager::FindUIString("POPUP_COUPON_CONTEXT"));
      },
      [] {
        if (UIInputCoupon* coupon = UIInputCoupon::instance(); Shown(coupon)) coupon->Hide();
      });
}

void Uninstall() {
  // Assigning an empty table drops the hooks of Install and LinkAccount in one step; the popup
  // root's table is shared with other users, so only the single entry set here is cleared.
  OptionHooks::Get() = {};
  UIPopupRoot::hooks().options_feedback = nullptr;
}

}  // namespace OptionsLobbyLink
