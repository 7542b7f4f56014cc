/*
 * Keeps the device's push registration in step with the player's consent and handles what the push
 * service delivers. InitSingleton loads the stored token without registering anything; handlers
 * are registered or taken back later, in InitializeFirebase. A delivered token goes through
 * Check_n_RegisterToken, which drops an unchanged one, stores a new one and sends it if the client
 * is online. A delivered message can trigger the update_friendship_match hook. The registered
 * handlers hold a raw pointer to the control, so both OnDestroy and the destructor take them back.
 */
#include "app/platform/FirebaseControl.h"

#include <exception>
#include <stdexcept>

#include "app/config/AppConfig.h"
#include "engine/scene/GameObject.h"
#include "engine/log/Log.h"
#include "net/client/HttpClient.h"
#include "platform/PushService.h"
#include "refdata/constants/ConstKeys.h"
#include "userdata/LocalPref.h"

FirebaseControl* FirebaseControl::InitSingleton(engine::GameObject& target) {
  FirebaseControl* control = target.AddComponent<FirebaseControl>();
  _instance = control;
  control->Init();
  return control;
}

void FirebaseControl::Init() {
  std::string stored = LocalPref::getString(Const::PrefID_Firebase_Token, "");
  _firebase_token = stored.empty() ? std::nullopt : std::optional<std::string>(stored);
  _firebase_initialized = false;
}

void FirebaseControl::InitializeFirebase() {
  try {
    // Only consent off together with transfer status 2 leads to unregistering. With consent off
    // and any other status the handlers are still registered. A preference that was never stored
    // counts as consent off.
    if (LocalPref::getBool(Const::PrefID_Receive_Push, false) || AppConfig::app_transfer_status() != 2) {
      if (_firebase_initialized) return;
      platform::PushService::Register([this](const platform::PushMessage& message) { OnMessageReceived(message); },
                                      [this](const std::string& token) { OnTokenReceived(token); });
      _firebase_initialized = true;
      return;
    }
    Unregister();
    // Forgetting the token here means that one delivered after a later registration counts as new
    // and is sent to the server again, even if its text is the same.
    _firebase_token.reset();
    LocalPref::setString(Const::PrefID_Firebase_Token, "");
  } catch (const std::exception& error) {
    engine::LogError("push service : {0}", error.what());
  }
}

void FirebaseControl::Unregister() {
  if (!_firebase_initialized) return;
  platform::PushService::Unregister();
  _firebase_initialized = false;
}

void FirebaseControl::OnTokenReceived(const std::string& token) {
  engine::Log("Received Registration Token");
  Check_n_RegisterToken(token);
}

void FirebaseControl::Check_n_RegisterToken(const std::optional<std::string>& new_token) {
  if (new_token == _firebase_token) return;
  _firebase_token = new_token;
  LocalPref::setString(Const::PrefID_Firebase_Token, new_token.value_or(""));
  HttpClient* client = HttpClient::instance_if_any();
  // Offline, the next login carries the token instead.
  if (client != nullptr && client->is_online()) client->RegisterFirebaseToken(new_token.value_or(""), [](auto) {});
}

void FirebaseControl::OnMessageReceived(const platform::PushMessage& message) {
  try {
    engine::Log("Received a new message");
    if (message.notification) {
      engine::Log("title: {0}", message.notification->title);
      engine::Log("body: {0}", message.notification->body);
    }
    if (!message.from.empty()) engine::Log("from: {0}", message.from);
    if (message.data.empty()) return;
    engine::Log("data:");
    for (const auto& [key, value] : message.data) {
      engine::Log("  {0}: {1}", key, value);
      // std::stoi stops at the first character it cannot use, so "1x" would pass as 1; comparing
      // the used length (1) with the size (2) rejects it. The exception ends the loop, and the
      // entries after it are not read.
      if (key != "type") continue;
      std::size_t used = 0;
      int type = std::stoi(value, &used);
      if (used != value.size()) throw std::invalid_argument("type is not an integer: " + value);
      if (type == 1 && update_friendship_match) update_friendship_match();
    }
  } catch (const std::exception& error) {
    engine::LogError("push message : {0}", error.what());
  }
}

void FirebaseControl::OnDestroy() {
  try {
    Unregister();
  } catch (const std::exception& error) {
    engine::LogError("push service : {0}", error.what());
  }
  // The comparison keeps an older control from clearing the slot after a newer one has taken it.
  if (_instance == this) _instance = nullptr;
}

// Dropped without its destroy callback, it still takes its handlers back:
// a handler left behind would call into a control that is gone.
FirebaseControl::~FirebaseControl() {
  try {
    Unregister();
  } catch (const std::exception& error) {
    engine::LogError("push service : {0}", error.what());
  }
  if (_instance == this) _instance = nullptr;
}
