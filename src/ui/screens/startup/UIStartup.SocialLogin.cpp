// The platform sign-in: the primary sign-in, then a refresh of a Facebook
// session that is already open. It never fails: without a platform account
// the login carries no platform ids.
#include <memory>

#include "ui/screens/startup/UIStartup.h"

engine::Routine UIStartup::_LoginSocialBlock(SubStepResult& result) {
  result.setResult(false);
  const Hooks& h = hooks();
  if (h.login_primary) {
    auto done = std::make_shared<bool>(false);
    h.login_primary([done](bool) { *done = true; });
    engine::WaitUntil reported([done] { return *done; });
    co_await reported;
  }
  if (h.facebook_logged_in && h.facebook_logged_in() && h.login_facebook) {
    auto done = std::make_shared<bool>(false);
    h.login_facebook([done] { *done = true; });
    engine::WaitUntil reported([done] { return *done; });
    co_await reported;
  }
  result.setResult(true);
  co_await engine::NextFrame{};
}
