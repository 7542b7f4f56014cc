#pragma once
// The platform sign-ins: the game-services ("primary", Google) sign-in and
// Facebook. This build signs in to nothing: the fake holds what a test says
// is signed in; an answer (an authentication, a login, a Graph page, a
// sign-out's new state) comes a frame later, through the platform events,
// as the real services answer asynchronously.

#include <functional>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace platform {

class SignIn {
 public:
  // ---- game services ----
  // The local user's authenticated state.
  static bool primaryActive();
  static std::string primaryUserName();
  static std::string primaryUserId();
  // Asks to authenticate the local user; `done` gets the platform's answer.
  static void AuthenticatePrimary(std::function<void(bool)> done);
  static void SignOutPrimary(std::function<void()> done);
  // The platform's own achievements screen (recorded as "show achievements").
  static void ShowAchievements();
  // Reports an achievement's progress (0..100); `done` gets whether the
  // platform took it (recorded as "report achievement <id> <progress>").
  static void ReportAchievementProgress(const std::string& id, double progress, std::function<void(bool)> done);

  // ---- Facebook ----
  static bool facebookInitialized();
  // `done` runs once the SDK finished its start (initialised or not).
  static void InitFacebook(std::function<void()> done);
  static void ActivateFacebookApp();
  static bool facebookSignedIn();
  // The user id of the current access token; empty without a login.
  static std::string facebookTokenUserId();
  // Opens the login with these read permissions; `done` runs when it closed
  // (logged in, or cancelled).
  static void LoginFacebook(const std::vector<std::string>& permissions, std::function<void()> done);
  static void SignOutFacebook(std::function<void()> done);
  // A Graph GET of `query`; `done` gets an error text (empty on success) and
  // the result dictionary.
  using GraphDone = std::function<void(const std::string& error, const nlohmann::json& result)>;
  static void GraphGet(const std::string& query, GraphDone done);

  // ---- the fake ----
  static void SetFacebookSignedIn(bool signed_in);
  static void SetPrimaryActive(bool active);
  // The next authentication answers `answer`; the local user then reports
  // `authenticated`, with that name and id.
  static void SetPrimaryAuthentication(bool answer, bool authenticated, std::string name, std::string id);
  static void SetFacebookInitialized(bool initialized);
  // What InitFacebook ends with, and the token's user id after a login.
  static void SetFacebookInitResult(bool initialized);
  static void SetFacebookTokenUserId(std::string id);
  // Whether the next login dialog logs in (false: the user cancels).
  static void SetFacebookLoginResult(bool logs_in);
  // The page a Graph query answers; an unknown query answers an error.
  static void SetGraphPage(const std::string& query, std::string error, nlohmann::json result);
  // "signout primary", "signout facebook", "authenticate primary",
  // "init facebook", "activate facebook", "login facebook <permissions>",
  // "graph <query>", "show achievements", "report achievement <id> <progress>".
  static std::vector<std::string>& calls();
  static void Reset();
};

}  // namespace platform
