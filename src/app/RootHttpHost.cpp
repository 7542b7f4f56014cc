/*
 * Answers the game-server client from the application's singletons, looked up afresh on each call
 * so that none has to exist yet. Popups and notices go to the root, directly or through its hooks,
 * and are dropped when there is no root or the hook is empty. The login getters fall back to an
 * empty string or no value when their source is absent.
 */
#include "app/RootHttpHost.h"

#include "app/platform/FirebaseControl.h"
#include "app/LocaleManager.h"
#include "app/MainControl.h"
#include "app/config/AppConfig.h"
#include "engine/app/DeviceState.h"
#include "net/http/ServerConfig.h"
#include "social/signin/SocialControl.h"
#include "userdata/UserDataManager.h"

// The client's own root, also in a battle or a replay.
void RootHttpHost::ShowSessionLost() {
  if (MainControl* root = MainControl::client_root()) root->ProcessClientSessionInvalid();
}

void RootHttpHost::ShowMaintenance() {
  if (MainControl* root = MainControl::client_root()) root->ProcessMaintenanceBreak();
}

void RootHttpHost::ShowUpdatePopup(int32_t code) {
  // Unlike the two popups above, this goes through instance() and not client_root(), and the hook
  // is tested because calling an empty std::function throws.
  MainControl* root = MainControl::instance();
  if (root != nullptr && root->hooks().show_update_popup) root->hooks().show_update_popup(code);
}

void RootHttpHost::ShowErrorNotice(const MsgPackMessage& reply) {
  MainControl* root = MainControl::instance();
  if (root != nullptr && root->hooks().show_error_notice) root->hooks().show_error_notice(reply);
}

// The return value is a constant true; whether the status was loaded is told only through `done`.
bool RootHttpHost::ReloadServerStatus(std::function<void(bool loaded)> done) {
  AppConfig::LoadServerStatus(ServerConfig::current().server_id, std::move(done));
  return true;
}

std::string RootHttpHost::country_code() const {
  LocaleManager* locale = LocaleManager::instance();
  return locale ? locale->system_cc() : std::string();
}

std::string RootHttpHost::client_version() const { return engine::DeviceState::version(); }

std::optional<std::string> RootHttpHost::push_token() const {
  FirebaseControl* push = FirebaseControl::instance();
  return push != nullptr ? push->firebase_token() : std::nullopt;
}

std::string RootHttpHost::player_name() const {
  // The check comes first so that instance() is not called before the player data has been
  // created.
  return UserDataManager::is_instance_created() ? UserDataManager::instance().player_name() : std::string();
}

SocialLogin RootHttpHost::social_login() const {
  SocialLogin login;
  // The id type is static and is filled in even without a social sign-in; `pid` is then left as
  // SocialLogin sets it, while a sign-in without a primary id gives an empty string.
  login.pid_type = SocialControl::primary_user_type();
  if (const SocialControl* social = SocialControl::instance()) {
    login.pid = social->primary_user_id().value_or("");
    login.fb_id = social->facebook_user_id();
  }
  return login;
}
