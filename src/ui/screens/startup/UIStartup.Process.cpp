// The chain: one routine runs the steps in a fixed order and starts again
// from the internet check after any failure. A failed step has shown its
// popup and waited for it before it returns; the user paces the retries by
// closing it. Only the login's redirect to another server restarts silently.
#include <memory>

#include "app/platform/FirebaseControl.h"
#include "engine/scene/GameObject.h"
#include "engine/log/Log.h"
#include "engine/ui/text/Text.h"
#include "net/client/HttpClient.h"
#include "refdata/strings/StringManager.h"
#include "ui/framework/popup/UIPopupRoot.h"
#include "ui/screens/startup/UIStartup.h"

namespace {

void SetShown(engine::GameObject* o, bool shown) {
  if (o != nullptr) o->SetActive(shown);
}

}  // namespace

engine::Routine UIStartup::_ProcessStartup() {
  wait_touch = false;
  SetShown(loading_root, false);
  if (press_any_key != nullptr) SetShown(press_any_key->gameObject(), false);
  SetShown(downloading_root, false);
  bool finished = false;
  while (!finished) {
    ++_pass_count;
    { auto awaited = RunPass(finished); co_await std::move(awaited); }
  }
}

engine::Routine UIStartup::RunPass(bool& finished) {
  // Restart point: a fresh login record and result, the panel and status
  // line shown, the gauge's target back to 0.
  _login = std::make_shared<LoginOutcome>();
  SetShown(loading_root, true);
  if (press_any_key != nullptr) SetShown(press_any_key->gameObject(), true);
  SetText("STARTUP_LOADING_CLIENT_CONFIG");
  SetGauge(0.0f, false);
  auto result = std::make_shared<SubStepResult>();
  SubStepResult& r = *result;

  { auto awaited = checkInternet(r); co_await std::move(awaited); }
  if (r.failed()) co_return;
  { auto awaited = loadAppConfig(r); co_await std::move(awaited); }
  if (r.failed()) co_return;
  { auto awaited = checkNeedUpdate(r); co_await std::move(awaited); }
  if (r.failed()) co_return;
  { auto awaited = selectServer(r); co_await std::move(awaited); }
  if (r.failed()) co_return;
  SetText("STARTUP_LOADING_SERVER_CONFIG");
  SetGauge(0.1f, false);
  { auto awaited = checkServerStatus(r); co_await std::move(awaited); }
  if (r.failed()) co_return;
  SetText("STARTUP_LOADING_REFDATA");
  SetGauge(0.2f, false);
  { auto awaited = loadRefData(r); co_await std::move(awaited); }
  if (r.failed()) co_return;
  { auto awaited = prepareServerUrl(r); co_await std::move(awaited); }
  if (r.failed()) co_return;
  if (FirebaseControl* push = FirebaseControl::instance()) push->InitializeFirebase();
  { auto awaited = checkLicense(r); co_await std::move(awaited); }
  if (r.failed()) co_return;
  SetText("STARTUP_LOADING_GOOGLEPLAY");
  SetGauge(0.3f, false);
  { auto awaited = _LoginSocialBlock(r); co_await std::move(awaited); }
  if (r.failed()) co_return;
  { auto awaited = LoginAndTriage(finished); co_await std::move(awaited); }
}

// The login waits for its reply, however long: the call has no time-out of
// its own, but the game call's stall limit fails it when the server falls
// silent, which ends here as a failed login.
engine::Routine UIStartup::LoginAndTriage(bool& finished) {
  SetText("STARTUP_LOADING_LOGIN");
  SetGauge(0.4f, false);
  *_login = LoginOutcome{};
  _login->wait_login = true;
  std::shared_ptr<LoginOutcome> login = _login;
  // A reply to a run that a new launch replaced fills nothing.
  HttpClient::instance().Login([this, login](std::shared_ptr<MsgPackMessage> reply) {
    if (login == _login) OnLoginReply(std::move(reply));
  });
  engine::WaitWhile pending([login] { return login->wait_login; });
  co_await pending;

  if (login->login_result) {
    co_await PostProcessLoginSuccess();
    finished = _post_process_result;
  } else if (login->is_maintenance) {
    co_await _ShowMaintenancePopup();
  } else if (login->is_blacklist) {
    { auto awaited = _ShowBlackList(login->login_ack); co_await std::move(awaited); }
  } else if (login->is_gs_url_different) {
    // The client keeps the named server; the next pass logs in there.
    engine::Log("startup : primary game server named, logging in again");
  } else if (login->is_new_user_blocked_by_country_code) {
    { auto awaited = FailurePopup(StringManager::FindUIString("ERROR_NOT_SERVICE_NEW_ACCOUNT")); co_await std::move(awaited); }
  } else {
    std::string text = StringManager::FindSystemUIString("STARTUP_FAIL_LOGIN");
    if (!login->refusal.empty()) text += "\n" + login->refusal;
    { auto awaited = FailurePopup(std::move(text)); co_await std::move(awaited); }
  }
}

// The failure popup of the steps: kind ConnectError, the start-up's title.
// Without a popup root the failure is logged and the pass waits a frame, so
// that restarting never spins within one frame.
engine::Routine UIStartup::FailurePopup(std::string text) {
  UIPopupRoot* popups = UIPopupRoot::instance();
  if (popups == nullptr) {
    engine::LogError("startup failure without a popup root : {0}", text);
    co_await engine::NextFrame{};
    co_return;
  }
  auto awaited = popups->SpawnPopupCoroutine(UIPopupRoot::BuiltInType::ConnectError,
                                       StringManager::FindSystemUIString("STARTUP_FAIL_TITLE"), text, nullptr,
                                       nullptr);
    co_await std::move(awaited);
}
