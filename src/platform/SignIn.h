#pragma once
// The platform sign-ins: the game-services ("primary", Google) sign-in and
// Facebook. This build signs in to nothing: the fake holds what a test says
// is signed in; a sign-out completes a frame later, through the platform
// events, as the real services answer asynchronously.

#include <functional>
#include <string>
#include <vector>

namespace platform {

class SignIn {
 public:
  static bool facebookSignedIn();
  static bool primaryActive();
  static void SignOutPrimary(std::function<void()> done);
  static void SignOutFacebook(std::function<void()> done);

  // ---- the fake ----
  static void SetFacebookSignedIn(bool signed_in);
  static void SetPrimaryActive(bool active);
  // "signout primary", "signout facebook".
  static std::vector<std::string>& calls();
  static void Reset();
};

}  // namespace platform
