// Account binding: attaching the platform accounts signed in on the device
// to the current game account, and the conflicts when one of them already
// belongs to another game account. Platform ids are the player's: the old
// account's id is masked in the log.

#include <exception>

#include "app/MainControl.h"
#include "app/config/AppConfig.h"
#include "app/platform/Call.h"
#include "app/platform/PlatformUi.h"
#include "engine/log/Log.h"
#include "net/http/MsgPackMessage.h"
#include "net/constants/NetConst.h"
#include "net/client/HttpClient.h"
#include "platform/SignIn.h"
#include "refdata/constants/Const.h"
#include "refdata/constants/ConstKeys.h"
#include "refdata/strings/StringManager.h"
#include "userdata/LocalPref.h"
#include "userdata/UserDataManager.h"
#include "userdata/account/UserGameData.h"

namespace {

constexpr int32_t kAlreadyBound = 60;          // ALREADY_BINDED_ACCOUNT
constexpr int32_t kAlreadyBoundByUserId = 61;  // ALREADY_BINDED_ACCOUNT_BY_USER_ID
// The hint passed to bindAccount, which later decides how checkNProcessBindAccountResult settles a
// conflict.
constexpr int32_t kHintLogin = 1, kHintFacebook = 2, kHintPID = 3;
// Account types as compared with the reply's old_user_pid_type and returned by getCurrentPIDType.
constexpr int32_t kPIDGoogle = 2, kPIDFacebook = 3;

std::shared_ptr<UserGameData> CurrentGameData() {
  if (!UserDataManager::is_instance_created()) return nullptr;
  return UserDataManager::instance().game_data();
}

// 0 stands for no game data. It differs from the -1 of an absent binding, so the two never compare
// as equal.
int32_t CurrentUserId() {
  std::shared_ptr<UserGameData> data = CurrentGameData();
  return data ? data->user_id : 0;
}

// A missing field and a field that is not a string both give none.
std::optional<std::string> TextOf(const MsgPackMessage& ack, std::string_view name) {
  const MsgPackValue* value = ack.get(name);
  if (value == nullptr) return std::nullopt;
  const std::string* text = value->Get<std::string>();
  return text ? std::optional<std::string>(*text) : std::nullopt;
}

// Shows only the last two characters of an id.
std::string Masked(const std::optional<std::string>& id) {
  if (!id) return "null";
  // Ids of up to four characters are hidden whole, as two visible ones would be half of the id or
  // more. "12345678" becomes "****78".
  return id->size() <= 4 ? std::string("****") : "****" + id->substr(id->size() - 2);
}

void ShowLoading() { CallHook(PlatformUi::current().show_network_loading); }
void HideLoading() { CallHook(PlatformUi::current().hide_network_loading); }

bool PrimaryActive() { return platform::SignIn::primaryActive(); }
bool FacebookSignedIn() { return platform::SignIn::facebookSignedIn(); }

}  // namespace

std::shared_ptr<MainControl::OldUserData> MainControl::OldUserData::create(const MsgPackMessage& ack) {
  auto data = std::make_shared<OldUserData>();
  data->init(ack);
  return data;
}

// Reads a conflict reply field by field; the type, id and login time keep their defaults when
// absent. Game data that cannot be decoded is logged and left null, and the remaining fields are
// still read.
void MainControl::OldUserData::init(const MsgPackMessage& ack) {
  if (ack.contains("old_user_pid_type")) pid_type = static_cast<int32_t>(ack.getLong("old_user_pid_type"));
  if (ack.contains("old_user_pid")) pid = TextOf(ack, "old_user_pid");
  if (const MsgPackValue* value = ack.get("old_user_game_data")) {
    try {
      game_data = value->AsRecord<UserGameData>();
    } catch (const std::exception& error) {
      engine::LogError("old_user_game_data : {0}", error.what());
    }
  }
  if (ack.contains("old_user_last_login_time")) last_login_time_tick = ack.getLong("old_user_last_login_time");
  // -1 marks a service for which the reply names no game account. The comparisons with the current
  // user rely on it.
  gamecenter_bind = ack.contains("gamecenter_bind") ? static_cast<int32_t>(ack.getLong("gamecenter_bind")) : -1;
  google_bind = ack.contains("google_bind") ? static_cast<int32_t>(ack.getLong("google_bind")) : -1;
  facebook_bind = ack.contains("facebook_bind") ? static_cast<int32_t>(ack.getLong("facebook_bind")) : -1;
  gamecenter_bind_by_user_id = TextOf(ack, "gamecenter_bind_by_user_id");
  google_bind_by_user_id = TextOf(ack, "google_bind_by_user_id");
  facebook_bind_by_user_id = TextOf(ack, "facebook_bind_by_user_id");
  // Everything below only logs, and the first line needs the old account's user id.
  if (!game_data) return;
  engine::Log("old user : pid_type[{0}] pid[{1}] user_id[{2}]", pid_type, Masked(pid), game_data->user_id);
  const int32_t current = CurrentUserId();
  if (gamecenter_bind != -1 && gamecenter_bind != current) {
    engine::Log("gamecenter_bind[{0}] != user_id[{1}]", gamecenter_bind, current);
  }
  if (google_bind != -1 && google_bind != current) engine::Log("google_bind[{0}] != user_id[{1}]", google_bind, current);
  if (facebook_bind != -1 && facebook_bind != current) {
    engine::Log("facebook_bind[{0}] != user_id[{1}]", facebook_bind, current);
  }
}

// Starts one bind request and drops what an earlier one left. The result is kept in the flags and
// the old user data; the caller acts on it afterwards through checkNProcessBindAccountResult. The
// reply handler uses this object, so the root must still exist when the reply comes.
void MainControl::bindAccount(int32_t bind_hint, int32_t, std::function<void()> complete_callback) {
  _bind_hint = bind_hint;
  _old_user_data.reset();
  _bind_account_has_old_data = false;
  _bind_account_found_by_user_id = false;
  _binding_account = true;
  // The request always asks for no forced account: the server decides.
  HttpClient::instance().BindAccount(-1, [this, complete_callback](std::shared_ptr<MsgPackMessage> reply) {
    // Cleared before the callback runs, because needChooseAccount and
    // checkNProcessBindAccountResult hold back while it is set.
    _binding_account = false;
    const int32_t code = HttpClient::ResultCode(*reply);
    // Each conflict code sets its own flag, so at most one of the two is set after a reply. Any
    // other error sets neither and is only logged, which leaves nothing to settle.
    if (code == kAlreadyBound) {
      _old_user_data = OldUserData::create(*reply);
      _bind_account_has_old_data = true;
    } else if (code == kAlreadyBoundByUserId) {
      _old_user_data = OldUserData::create(*reply);
      _bind_account_found_by_user_id = true;
    } else if (code != NetConst::Result_OK) {
      engine::LogError("bind account error : {0} - {1}", code, HttpClient::ErrorText(*reply));
    } else {
      engine::Log("bind account success");
    }
    if (complete_callback) complete_callback();
  });
}

bool MainControl::needChooseAccount() const {
  engine::Log("needChooseAccount : bind_hint[{0}] binding_account[{1}] has_old_data[{2}] bind_acount_found_by_user_id[{3}]",
              _bind_hint, _binding_account, _bind_account_has_old_data, _bind_account_found_by_user_id);
  return !_binding_account && (_bind_account_has_old_data || _bind_account_found_by_user_id);
}

// True when a login finds both services signed in but Google bound to a different game account.
// With current user 7, a google_bind of 9 is silent and 7 is not; an absent binding is -1 and
// counts as different. checkNProcessBindAccountResult tests the same condition before it signs
// out, so the two must change together.
bool MainControl::needChooseAccountButSilentProcess() const {
  bool silent = _bind_hint == kHintLogin && FacebookSignedIn() && PrimaryActive() && _old_user_data &&
                CurrentUserId() != _old_user_data->google_bind;
  if (silent) engine::Log("needChooseAccount but slient process");
  return silent;
}

void MainControl::OpenReloginPopup() {
  // Captures nothing and looks the root up again, since the player may confirm long after this
  // method has returned.
  auto restart = [] {
    CallHook(PlatformUi::current().reset_client_account);
    if (MainControl* root = MainControl::instance()) root->MoveToStartup();
  };
  CallHook(PlatformUi::current().ok_popup, StringManager::FindUIString("UI_OPTION_ACCOUNT_TITLE"),
           StringManager::FindUIString("BIND_ACCOUNT_SUCCESS_NEED_RELOGIN"), restart);
}

// Signs out the primary account only; the Facebook sign-in stays. It reads the old user data for
// the log, so callers reset that data afterwards.
void MainControl::MismatchSignOut() const {
  engine::Log("binded facebook / google account is differrent : facebook_user_id[{0}] google_user_id[{1}]",
              _old_user_data ? _old_user_data->facebook_bind : -1, _old_user_data ? _old_user_data->google_bind : -1);
  platform::SignIn::SignOutPrimary(nullptr);
}

// Settles what the last bindAccount left, and does nothing while a request is under way or when
// there was no conflict. A conflict found by user id ends in a sign-out or a new login; one with
// old data may end in the account choice.
void MainControl::checkNProcessBindAccountResult() {
  engine::Log(
      "checkNProcessBindAccountResult : bind_hint[{0}] binding_account[{1}] has_old_data[{2}] "
      "bind_acount_found_by_user_id[{3}]",
      _bind_hint, _binding_account, _bind_account_has_old_data, _bind_account_found_by_user_id);
  if (_binding_account) return;
  const int32_t current = CurrentUserId();
  // Without old data this is -1, which no current user id matches here, as that is 0 when there is
  // none.
  const int32_t old_google = _old_user_data ? _old_user_data->google_bind : -1;
  if (_bind_account_found_by_user_id) {
    // Cleared first, so that a second call does not repeat the sign-out or the popup.
    _bind_account_found_by_user_id = false;
    // The sign-out finishes later, so the popup waits for its callback: the restart must not begin
    // with the other account still signed in. The loading view covers the wait.
    auto relogin_after = [](void (*sign_out)(std::function<void()>)) {
      ShowLoading();
      sign_out([] {
        HideLoading();
        if (MainControl* root = MainControl::instance()) root->OpenReloginPopup();
      });
    };
    // The service just bound by hand stays and the other one is signed out: a Facebook binding
    // drops the primary account, a PID binding drops Facebook. If the other is not signed in, the
    // popup opens at once.
    switch (_bind_hint) {
      case kHintLogin:
        if (FacebookSignedIn() && PrimaryActive() && current != old_google) MismatchSignOut();
        break;
      case kHintFacebook:
        if (PrimaryActive()) {
          relogin_after(&platform::SignIn::SignOutPrimary);
        } else {
          OpenReloginPopup();
        }
        break;
      case kHintPID:
        if (FacebookSignedIn()) {
          relogin_after(&platform::SignIn::SignOutFacebook);
        } else {
          OpenReloginPopup();
        }
        break;
      default: break;
    }
    _old_user_data.reset();
    return;
  }
  if (!_bind_account_has_old_data) return;
  if (_bind_hint == kHintPID && !FacebookSignedIn() && PrimaryActive() && current != old_google) {
    OpenReloginPopup();
    return;
  }
  // Both the data and the flag go here, so needChooseAccount turns false and no choice is offered
  // for this conflict.
  if (_bind_hint == kHintLogin && FacebookSignedIn() && PrimaryActive() && current != old_google) {
    MismatchSignOut();
    _old_user_data.reset();
    _bind_account_has_old_data = false;
    return;
  }
  const PlatformUi& ui = PlatformUi::current();
  if (!ui.show_choose_account) return;
  // The old account's type and data go first, then the current ones. The answer may come much
  // later, hence the fresh lookup of the root in the callback.
  ui.show_choose_account(_old_user_data ? _old_user_data->pid_type : 0,
                         _old_user_data ? _old_user_data->game_data : nullptr, getCurrentPIDType(), CurrentGameData(),
                         [](int result) {
                           if (MainControl* root = MainControl::instance()) root->OnChooseAccount(result);
                         });
}

// Tells which service the current game account is held by, judged from the conflict reply, with
// Facebook tested before Google. With current user 7, facebook_bind 9, no
// facebook_bind_by_user_id, the primary account active and google_bind 7, the result is 2. -1
// means that no type fits or that there is no old data.
int32_t MainControl::getCurrentPIDType() const {
  const int32_t current = CurrentUserId();
  if (!_old_user_data) return -1;
  if (FacebookSignedIn() && _old_user_data->facebook_bind == current) return kPIDFacebook;
  if (_old_user_data->facebook_bind_by_user_id) return kPIDFacebook;
  if (PrimaryActive()) return _old_user_data->google_bind == current ? kPIDGoogle : -1;
  return _old_user_data->google_bind_by_user_id ? kPIDGoogle : -1;
}

// Result 1 takes the old account and 2 keeps the current one. The number is passed on unchanged as
// the bind type of forceBindAccount.
void MainControl::OnChooseAccount(int result) {
  const int32_t current = CurrentUserId();
  int32_t target = current;
  // Copies the result because it may run from a sign-out callback, after this method has returned.
  // It resets the old user data, so the target id has to be read before it is called.
  auto bind = [result](int32_t user_id) {
    MainControl* root = MainControl::instance();
    if (root == nullptr) return;
    root->_bind_account_has_old_data = false;
    root->_old_user_data.reset();
    ShowLoading();
    root->forceBindAccount(result, user_id);
  };
  if (result == 1 && _old_user_data) {
    target = _old_user_data->game_data ? _old_user_data->game_data->user_id : -1;
    const int32_t pid_type = _old_user_data->pid_type;
    // The old account is a Facebook one while the primary sign-in belongs to the game account
    // being left. That sign-in goes first, and the binding starts only from its callback.
    if (pid_type == kPIDFacebook && PrimaryActive() && _old_user_data->google_bind == current) {
      platform::SignIn::SignOutPrimary([bind, target] { bind(target); });
      return;
    }
    // The mirrored case: the old account is not a Facebook one, and the Facebook sign-in belongs
    // to the account being left.
    if ((pid_type == 1 || pid_type == kPIDGoogle) && FacebookSignedIn() && _old_user_data->facebook_bind == current) {
      platform::SignIn::SignOutFacebook([bind, target] { bind(target); });
      return;
    }
  }
  bind(target);
}

// Type 2 binds the device's accounts to the current user and ignores the id passed in. Type 1 asks
// for the chosen account's last login, binds to that account and ends in a new login.
void MainControl::forceBindAccount(int32_t force_bind_type, int32_t force_bind_user_id) {
  HttpClient& client = HttpClient::instance();
  if (force_bind_type == 2) {
    client.BindAccount(CurrentUserId(), [](std::shared_ptr<MsgPackMessage> reply) {
      HideLoading();
      const int32_t code = HttpClient::ResultCode(*reply);
      if (code != NetConst::Result_OK) {
        engine::LogError("bind account error : {0} - {1}", code, HttpClient::ErrorText(*reply));
        return;
      }
      engine::Log("bind account success");
      CallHook(PlatformUi::current().ok_popup, StringManager::FindUIString("UI_OPTION_ACCOUNT_TITLE"),
               StringManager::FindUIString("BIND_ACCOUNT_SUCCESS"), PlatformUi::Action{});
    });
    return;
  }
  if (force_bind_type != 1) return;
  // The id is captured by value because the second request is sent from this reply, after the
  // method has returned.
  client.UserLastLoginTimeByUserID(force_bind_user_id, [force_bind_user_id](std::shared_ptr<MsgPackMessage> reply) {
    if (HttpClient::ResultCode(*reply) == NetConst::Result_OK) {
      const int64_t latest = reply->getLong("latest_login_tick");
      const int64_t transfer = Util::UnixTimestampFromDateTime(AppConfig::app_transfer_date());
      engine::Log("latest_login_time : {0}", latest);
      engine::Log("app_transter_date : {0}", transfer);
      // Applies only when the last login lies strictly before the transfer date: with a transfer
      // at 1000, a login at 900 rewrites the settings and one at 1000 leaves them.
      if (AppConfig::app_transfer_status() == 2 && latest < transfer) {
        using namespace Const;
        // These are written before the second bind request goes out, so they are in place by the
        // time the relogin popup can restart the client.
        LocalPref::setBool(PrefID_PrivacyPolicy, true);
        LocalPref::setBool(PrefID_MobilePolicy, true);
        LocalPref::setBool(PrefID_NewPrivacyPolicy_ZELT, false);
        LocalPref::setBool(PrefID_NewMobilePolicy_ZELT, false);
        LocalPref::setBool(PrefID_Receive_Push, false);
        LocalPref::setBool(PrefID_Receive_Push_Night, false);
        LocalPref::setBool(PrefID_GDPR_PrivacyPolicy, false);
        engine::Log("clear Agreement");
      }
    }
    // Whatever that answered, the chosen account is bound and the client
    // starts over: the player chose the old account.
    HttpClient::instance().BindAccount(force_bind_user_id, [](std::shared_ptr<MsgPackMessage>) {
      HideLoading();
      if (MainControl* root = MainControl::instance()) root->OpenReloginPopup();
    });
  });
}
