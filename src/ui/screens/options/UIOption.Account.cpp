// The options' account block: the game-services and Facebook sign-ins with
// the account bind that follows a change, the rename and device-link
// entries, logout and withdrawal. Both leave the lobby for the start-up
// sequence after the client forgot the account.

#include <string>

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "foundation/util/Util.h"
#include "net/client/HttpClient.h"
#include "net/http/MsgPackMessage.h"
#include "refdata/config/RefClientConfig.h"
#include "refdata/constants/AnimationIds.h"
#include "refdata/constants/ConstKeys.h"
#include "refdata/strings/StringManager.h"
#include "social/signin/SocialControl.h"
#include "ui/framework/ReplyText.h"
#include "ui/framework/notice/UIInform.h"
#include "ui/framework/popup/UIPopupRoot.h"
#include "ui/framework/sound/SoundControl.h"
#include "ui/framework/widgets/icons/Others_IconsData_Manager.h"
#include "ui/framework/widgets/input/UITouchManager.h"
#include "ui/screens/options/OptionHooks.h"
#include "ui/screens/options/UIOption.h"
#include "userdata/LocalPref.h"
#include "userdata/UserDataManager.h"
#include "userdata/account/UserGameData.h"

namespace {

using Popup = UIPopupRoot::BuiltInType;

void Sound(int32_t id) {
  if (SoundControl* sound = SoundControl::instance()) sound->PlayUISound(id, 1);
}

void SetActive(engine::GameObject* o, bool active) {
  if (o != nullptr) o->SetActive(active);
}

void Sprite(engine::Image* image, const Others_IconsData_Manager::Sprite& sprite) {
  if (image != nullptr) image->set_sprite(sprite != nullptr ? sprite->name : std::string());
}

void SetText(engine::Text* text, const std::string& value) {
  if (text != nullptr) text->set_text(value);
}

// The overlay comes from a hook that may be unset; then nothing is drawn and the sign-in still
// runs. Each Loading(true) here is paired with a Loading(false) in the callback of the request it
// covers.
void Loading(bool shown) {
  if (const auto& overlay = OptionHooks::Get().network_loading) overlay(shown);
}

void Bind(int32_t hint) {
  if (const auto& bind = OptionHooks::Get().bind_account) bind(hint);
}

// Without a SocialControl the primary account counts as signed out, so the row is drawn as not
// connected.
bool PrimaryActive() {
  const SocialControl* social = SocialControl::instance();
  return social != nullptr && social->is_primary_active();
}

// With no UIPopupRoot the message is dropped and neither callback runs, so a logout or withdrawal
// that was to be confirmed does not happen.
void ShowPopup(Popup type, const std::string& title, const std::string& text, UIPopupRoot::Callback yes = {},
               UIPopupRoot::Callback no = {}) {
  if (UIPopupRoot* popups = UIPopupRoot::instance()) popups->SpawnPopup(type, title, text, std::move(yes), std::move(no));
}

std::string Ui(const char* key) { return StringManager::FindUIString(key); }

// The account pair's member for the current language.
std::string HelpAddress() {
  const bool korean = StringManager::cur_language_type() == StringManager::KO;
  return RefClientConfig::GetString(korean ? "connect_account_help_aos" : "connect_account_help_aos_en");
}

}  // namespace

// The order is fixed because the ids are read by position through account_str_ids: updateAccount
// takes 0 (connected) or 1 (guest), and OnPrimarySignIn takes 3 (failure). An id inserted in
// between would shift those texts.
const std::vector<int32_t> UIOption::account_str_ids_aos = {
    Util::MakeHashCode("UI_OPTION_ACCOUNT_DESC_CONNECTED_AOS"), Util::MakeHashCode("SUGGEST_LINK_ACCOUNT_GUEST_AOS"),
    Util::MakeHashCode("UI_OPTION_ACCOUNT_CONNECT_SUCCESS_AOS"), Util::MakeHashCode("UI_OPTION_ACCOUNT_CONNECT_FAIL_AOS")};

// Returns true when the caller must stop. The warning is shown in here, so callers simply return;
// the refusal holds even when there is no UIInform to show it.
bool UIOption::Refused() const {
  if (!OptionHooks::TutorialRemains()) return false;
  if (UIInform* inform = UIInform::instance()) inform->Single(UIInform::Type_Warn, Ui("ALARM_BATTLE_SKILL_HERO_IS_DEAD"));
  return true;
}

// Reads both sign-in states afresh and redraws the whole block, so it has to run after anything
// that changes them. A language change calls it as well, because the texts are looked up here.
void UIOption::updateAccount() {
  const Others_IconsData_Manager* icons = Others_IconsData_Manager::instance();
  const bool primary = PrimaryActive();
  const bool facebook = SocialControl::is_facebook_logged_in();
  // Without the icon manager only the sprites are skipped; the texts and reminders below are still
  // set.
  if (icons != nullptr) {
    Sprite(image_account_connect_button_icon, icons->GetAccountIcon(1));
    Sprite(image_account_desc_icon, icons->GetAccountIcon(1));
    // Frame 0 is the connected look and frame 8 the unconnected one, the same pair the alarm
    // button uses for on and off.
    Sprite(image_account_connect_button, icons->GetBtnFrame(primary ? 0 : 8));
    Sprite(image_facebook_login, icons->GetBtnFrame(facebook ? 0 : 8));
  }
  SetText(txt_account_connect_button, Ui(primary ? "UI_OPTION_ACCOUNT_CONNECTED" : "UI_OPTION_ACCOUNT_NOT_CONNECTED"));
  // Doubles as the index into account_str_ids: 0 when connected, 1 for a guest. The size check
  // leaves the text alone while InitSingleton has not filled the list.
  const size_t desc = primary ? 0 : 1;
  if (desc < account_str_ids.size()) SetText(txt_account_desc, StringManager::FindUIString(account_str_ids[desc]));
  SetText(txt_facebook_login, Ui(facebook ? "UI_OPTION_ACCOUNT_CONNECTED" : "UI_OPTION_ACCOUNT_NOT_CONNECTED"));
  // The reminder only while no account keeps the progress.
  SetActive(connect_account_desc_root, !primary && !facebook);
  SetActive(tr_account_noti, !primary && !facebook);
}

// Runs from Show, from UpdateSetting and as the callback given to the rename popup. Without user
// data the count is 0, which hides the notice but leaves the button usable.
void UIOption::RefreshRenameState() {
  if (btn_rename != nullptr) btn_rename->set_interactable(true);
  const auto& data = UserDataManager::is_instance_created() ? UserDataManager::instance().game_data() : nullptr;
  const int32_t count = data != nullptr ? data->rename_count : 0;
  SetText(txt_rename_count, std::to_string(count));
  SetActive(rename_noti_root, count > 0);
}

void UIOption::OnBtnConnectAccount() {
  Sound(Const::UISound_Default_Touch01);
  SocialControl* social = SocialControl::instance();
  // Both checks come before Loading(true), so an early return cannot leave the overlay up. Refused
  // stands first and shows its warning even without a SocialControl.
  if (Refused() || social == nullptr) return;
  Loading(true);
  // One button serves both directions: an active primary account is signed out, otherwise a
  // sign-in starts.
  if (social->is_primary_active()) {
    social->LogoutPrimary([this] {
      Loading(false);
      // The status is checked again before updateAccount, which draws whatever is_primary_active
      // reports.
      if (SocialControl* s = SocialControl::instance()) s->checkPrimaryLoginStatus();
      updateAccount();
      // Later automatic sign-ins, the start-up's too, are refused at once.
      LocalPref::setBool(Const::PrefID_GooglePlayLogin_Denied, true);
      // With the primary account gone, a remaining Facebook sign-in becomes the one to bind. With
      // neither left, no bind is requested.
      if (SocialControl::is_facebook_logged_in()) Bind(kBindFacebook);
    });
    return;
  }
  // Stays disabled until OnPrimarySignIn enables it again, so a second tap cannot start another
  // sign-in meanwhile.
  if (btn_connect_account != nullptr) btn_connect_account->set_interactable(false);
  // Takes back the refusal stored by the sign-out branch above, before the sign-in starts, since
  // the player now asks for the account.
  LocalPref::setBool(Const::PrefID_GooglePlayLogin_Denied, false);
  social->LoginPrimary([this](bool succeeded) { OnPrimarySignIn(succeeded); });
}

// Overlay, button and texts are restored before the result is looked at, so success and failure
// both leave a usable screen.
void UIOption::OnPrimarySignIn(bool succeeded) {
  Loading(false);
  if (btn_connect_account != nullptr) btn_connect_account->set_interactable(true);
  updateAccount();
  if (succeeded) {
    Bind(kBindPrimary);
    return;
  }
  // An id list shorter than four gives an empty text, and the popup still appears with its title
  // and help callback.
  const std::string text = account_str_ids.size() > 3 ? StringManager::FindUIString(account_str_ids[3]) : std::string();
  ShowPopup(Popup::ConnectAccountFail, Ui("UI_OPTION_ACCOUNT_TITLE"), text,
            [](UIPopup&) { UIPopupRoot::OpenOutsideURL(HelpAddress()); });
}

void UIOption::OnBtnFacebookLogin() {
  Sound(Const::UISound_Default_Touch01);
  SocialControl* social = SocialControl::instance();
  if (Refused() || social == nullptr) return;
  // Taken before the request because the state will have changed when done runs; done needs to
  // know which direction was asked for.
  const bool logged_in = SocialControl::is_facebook_logged_in();
  if (btn_facebook_login != nullptr) btn_facebook_login->set_interactable(false);
  Loading(true);
  // Shared by sign-in and sign-out. It receives no result, so after a sign-in success is read from
  // is_facebook_logged_in. After a sign-out the bind falls back to the primary account if that one
  // is active.
  auto done = [this, logged_in] {
    if (btn_facebook_login != nullptr) btn_facebook_login->set_interactable(true);
    Loading(false);
    updateAccount();
    if (logged_in) {
      if (PrimaryActive()) Bind(kBindPrimary);
    } else if (SocialControl::is_facebook_logged_in()) {
      Bind(kBindFacebook);
    } else {
      ShowPopup(Popup::Ok, Ui("UI_OPTION_ACCOUNT_TITLE"), Ui("FACEBOOK_LOGIN_FAIL_DESC"));
    }
  };
  if (logged_in) {
    social->LogoutFacebook(done);
  } else {
    social->LoginFacebook(done);
  }
}

void UIOption::OnBtnRename() {
  Sound(Const::UISound_Default_Touch01);
  if (Refused()) return;
  const auto& data = UserDataManager::is_instance_created() ? UserDataManager::instance().game_data() : nullptr;
  // The popup gets the current name, or an empty one without user data, and a callback that
  // redraws the remaining count.
  if (const auto& open = OptionHooks::Get().open_rename) {
    open(data != nullptr ? data->name : std::string(), [this] { RefreshRenameState(); });
  }
}

void UIOption::OnBtnLinkDevice() {
  Sound(Const::UISound_Default_Touch01);
  if (Refused()) return;
  OptionHooks::Run(OptionHooks::Get().open_link_device);
}

// Callers reset the client account first. The touch listener is removed here because Hide does not
// do it. This path skips OnClose, so settings that are stored only there, such as the vibration
// choice, are not written.
void UIOption::LeaveForStartup() {
  UITouchManager::instance().RemoveObject(UITouchManager::touch_down, gameObject());
  Hide();
  OptionHooks::Run(OptionHooks::Get().move_to_startup);
}

// The platform accounts stay signed in.
void UIOption::OnBtnLogout() {
  Sound(Const::UISound_Default_Touch01);
  // Only a yes callback is passed, so declining changes nothing. On yes the account is forgotten
  // before the move to the start-up.
  ShowPopup(Popup::YesNo, Ui("UI_OPTION_LOGOUT_TITLE"), Ui("UI_OPTION_LOGOUT_DESC"), [this](UIPopup&) {
    OptionHooks::Run(OptionHooks::Get().reset_client_account);
    LeaveForStartup();
  });
}

void UIOption::OnBtnWithdraw() {
  Sound(Const::UISound_Default_Touch01);
  // Confirming only sends the request. Nothing on the client changes until OnWithdrawReply has
  // seen the answer.
  ShowPopup(Popup::YesNo, Ui("UI_OPTION_WITHDRAW_TITLE"), Ui("UI_OPTION_WITHDRAW_DESC"), [this](UIPopup&) {
    HttpClient::instance().Withdraw([this](const std::shared_ptr<MsgPackMessage>& reply) { OnWithdrawReply(reply); });
  });
}

// A refused withdrawal keeps the account and the screen; a reply that is null is logged with code
// -1.
void UIOption::OnWithdrawReply(const std::shared_ptr<MsgPackMessage>& reply) {
  if (!ReplyText::Succeeded(reply)) {
    engine::LogWarning("withdrawal refused : {0}", reply != nullptr ? HttpClient::ResultCode(*reply) : -1);
    ShowPopup(Popup::Ok, Ui("UI_OPTION_WITHDRAW_TITLE"), Ui("UI_OPTION_WITHDRAW_FAIL"));
    return;
  }
  // The client forgets the account as soon as the server agrees, not when the popup is confirmed.
  // Only leaving the screen waits for the player's OK.
  OptionHooks::Run(OptionHooks::Get().reset_client_account);
  ShowPopup(Popup::Ok, Ui("UI_OPTION_WITHDRAW_TITLE"), Ui("UI_OPTION_WITHDRAW_DONE"), [this](UIPopup&) { LeaveForStartup(); });
}
