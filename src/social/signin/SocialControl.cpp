// The component, the game-services sign-in and the waits after a sign-out.
#include "social/signin/SocialControl.h"

#include <utility>

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Routine.h"
#include "platform/SignIn.h"
#include "refdata/constants/ConstKeys.h"
#include "userdata/LocalPref.h"

namespace {

using platform::SignIn;

// Waits 0.1 s at a time while `still` holds (checked first at once when
// `check_first`), then calls `done`.
engine::Routine WaitWhile(std::function<bool()> still, bool check_first, std::function<void()> done) {
  // `still` and `done` are taken by value because they must live in the coroutine's frame across
  // the waits. There is no time limit: `done` waits as long as `still` holds.
  if (!check_first) co_await engine::WaitForSeconds(0.1f);
  while (still()) co_await engine::WaitForSeconds(0.1f);
  if (done) done();
}

}  // namespace

SocialControl& SocialControl::InitSingleton(engine::GameObject& object) {
  SocialControl* control = object.AddComponent<SocialControl>();
  // Set before the SDK is started, because the start's answer is acted on only if this component
  // is still the instance.
  _instance = control;
  // An SDK that is already running needs only the activation; OnSdkStarted and its look at the
  // session are then not run.
  if (SignIn::facebookInitialized()) {
    SignIn::ActivateFacebookApp();
  } else {
    SignIn::InitFacebook([control] {
      if (_instance == control) control->OnSdkStarted();
    });
  }
  return *control;
}

SocialControl::~SocialControl() {
  // The comparison keeps an old component, destroyed after a newer one took its place, from
  // clearing the newer one's pointer.
  if (_instance == this) _instance = nullptr;
}

// Picks up the user id when a Facebook session is already open at the start. The profile and the
// friends are not loaded here.
void SocialControl::OnSdkStarted() {
  if (!SignIn::facebookInitialized()) {
    engine::Log("Failed to Initialize the Facebook SDK");
    return;
  }
  SignIn::ActivateFacebookApp();
  const bool logged_in = SignIn::facebookSignedIn();
  engine::Log("FB.IsLoggedIn : {0}", logged_in);
  if (!logged_in) return;
  _facebook_user_id = SignIn::facebookTokenUserId();
  engine::Log("Facebook user_id : {0}", MaskedId(*_facebook_user_id));
}

bool SocialControl::is_facebook_logged_in() { return SignIn::facebookSignedIn(); }

std::string SocialControl::MaskedId(std::string_view id) {
  // An id of four characters or fewer would be shown whole, so it is replaced altogether. A longer
  // one such as "123456789" becomes "...6789".
  if (id.size() <= 4) return "****";
  return "..." + std::string(id.substr(id.size() - 4));
}

// Forgets the earlier user first, then asks the platform unless a refusal is stored.
// _logging_primary is up from here until the answer, which keeps checkPrimaryLoginStatus from
// acting in between.
void SocialControl::LoginPrimary(BoolCallback callback) {
  _primary_user_name.reset();
  _primary_user_id.reset();
  _is_primary_active = false;
  _logging_primary = true;
  if (LocalPref::getBool(Const::PrefID_GooglePlayLogin_Denied, false)) {
    engine::Log("google play login fail : (previously denied)");
    // Lowered before the callback here and in OnPrimaryAnswer, so a callback that starts another
    // sign-in does not have its flag cleared afterwards.
    _logging_primary = false;
    if (callback) callback(false);
    return;
  }
  engine::Log("google play login start");
  SignIn::AuthenticatePrimary([self = this, callback = std::move(callback)](bool answer) mutable {
    if (_instance == self) self->OnPrimaryAnswer(answer, std::move(callback));
  });
}

void SocialControl::OnPrimaryAnswer(bool answer, BoolCallback callback) {
  // The answer may say false while the user is signed in after all.
  if (answer || SignIn::primaryActive()) {
    _is_primary_active = true;
    _primary_user_name = SignIn::primaryUserName();
    _primary_user_id = SignIn::primaryUserId();
    engine::Log("google play login success: user_name[{0}] user_id[{1}]", *_primary_user_name,
                MaskedId(*_primary_user_id));
    _logging_primary = false;
    if (callback) callback(true);
    return;
  }
  _primary_user_name.reset();
  _primary_user_id.reset();
  _is_primary_active = false;
  engine::Log("google play login fail");
  // Any failed answer is stored, whatever its reason; from then on LoginPrimary answers false
  // without asking while the setting stays true.
  LocalPref::setBool(Const::PrefID_GooglePlayLogin_Denied, true);
  _logging_primary = false;
  if (callback) callback(false);
}

void SocialControl::LogoutPrimary(Callback callback) {
  SignIn::SignOutPrimary(nullptr);
  _is_primary_active = false;
  _primary_user_name.reset();
  _primary_user_id.reset();
  engine::Log("logout Google");
  // The own state is cleared at once, but the platform may report the user as active a little
  // longer. The callback waits for that to end, and for at least 0.1 s.
  StartCoroutine(WaitWhile([] { return SignIn::primaryActive(); }, false, std::move(callback)));
}

// Only ever lowers the active flag, when the platform has lost a session this component still
// counts as open. The user name and id stay as they are.
void SocialControl::checkPrimaryLoginStatus() {
  if (!_logging_primary && _is_primary_active && !SignIn::primaryActive()) _is_primary_active = false;
}

void SocialControl::LogoutFacebook(Callback callback) {
  _facebook_user_id.reset();
  _is_facebook_friends_loaded = false;
  SignIn::SignOutFacebook(nullptr);
  engine::Log("logout Facebook");
  // Unlike LogoutPrimary, this checks before the first wait, so a session that is already closed
  // costs no 0.1 s.
  StartCoroutine(WaitWhile([] { return SignIn::facebookSignedIn(); }, true, std::move(callback)));
}
