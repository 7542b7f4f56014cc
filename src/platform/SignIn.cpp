/*
 * Plays both sign-ins from values kept in one shared state. The asynchronous requests log a line
 * at once and post an event, which applies the scripted result to the visible state before it
 * calls the callback. Scripts are read when the event runs, so a setter called between request and
 * drain still counts. Some setters change the visible state directly, while others only prepare a
 * later answer.
 */
#include "platform/SignIn.h"

#include <string>
#include <utility>

#include "platform/PlatformEvents.h"

namespace platform {
namespace {

struct GraphPage {
  std::string error;
  nlohmann::json result;
};

struct State {
  bool facebook = false;
  bool primary = false;
  std::string primary_name;
  std::string primary_id;
  // The auth values are the script for the local user. They are copied to the primary ones when an
  // authentication event runs, so the visible user does not change before that.
  bool auth_answer = false;
  bool auth_authenticated = false;
  std::string auth_name;
  std::string auth_id;
  bool facebook_initialized = false;
  // Facebook's start and login succeed unless scripted otherwise; an authentication or a Graph
  // query needs a script to succeed.
  bool facebook_init_result = true;
  std::string facebook_token_user_id;
  bool facebook_login_result = true;
  std::map<std::string, GraphPage> graph;
  std::vector<std::string> calls;
};

State& TheState() {
  static State state;
  return state;
}

}  // namespace

bool SignIn::primaryActive() { return TheState().primary; }
// Empty while signed out, though the stored name outlives a sign-out and shows again if the flag
// is set back.
std::string SignIn::primaryUserName() { return TheState().primary ? TheState().primary_name : std::string(); }
std::string SignIn::primaryUserId() { return TheState().primary ? TheState().primary_id : std::string(); }

void SignIn::AuthenticatePrimary(std::function<void(bool)> done) {
  TheState().calls.emplace_back("authenticate primary");
  PlatformEvents::Post([done = std::move(done)] {
    State& s = TheState();
    // State and answer are scripted apart: with answer true and authenticated false, the callback
    // gets true while primaryActive is false. The state is set first so that the callback sees the
    // new user.
    s.primary = s.auth_authenticated;
    s.primary_name = s.auth_name;
    s.primary_id = s.auth_id;
    if (done) done(s.auth_answer);
  });
}

void SignIn::ShowAchievements() { TheState().calls.emplace_back("show achievements"); }

void SignIn::ReportAchievementProgress(const std::string& id, double progress, std::function<void(bool)> done) {
  // The cast drops the fraction, so 99.9 is logged as 99.
  TheState().calls.emplace_back("report achievement " + id + " " + std::to_string(static_cast<int>(progress)));
  PlatformEvents::Post([done = std::move(done)] {
    // The sign-in state at the drain decides whether the report counts as taken.
    if (done) done(TheState().primary);
  });
}

void SignIn::SignOutPrimary(std::function<void()> done) {
  TheState().calls.emplace_back("signout primary");
  PlatformEvents::Post([done = std::move(done)] {
    TheState().primary = false;
    if (done) done();
  });
}

bool SignIn::facebookInitialized() { return TheState().facebook_initialized; }

void SignIn::InitFacebook(std::function<void()> done) {
  TheState().calls.emplace_back("init facebook");
  PlatformEvents::Post([done = std::move(done)] {
    // The callback is not told the result and has to read facebookInitialized. A scripted false
    // also clears a flag that was already true.
    TheState().facebook_initialized = TheState().facebook_init_result;
    if (done) done();
  });
}

void SignIn::ActivateFacebookApp() { TheState().calls.emplace_back("activate facebook"); }
bool SignIn::facebookSignedIn() { return TheState().facebook; }
std::string SignIn::facebookTokenUserId() {
  return TheState().facebook ? TheState().facebook_token_user_id : std::string();
}

void SignIn::LoginFacebook(const std::vector<std::string>& permissions, std::function<void()> done) {
  // Permissions follow in the order given: "a" and "b" log as "login facebook a b".
  std::string call = "login facebook";
  for (const std::string& p : permissions) call += " " + p;
  TheState().calls.push_back(std::move(call));
  PlatformEvents::Post([done = std::move(done)] {
    // A cancelled login leaves an existing sign-in as it was.
    if (TheState().facebook_login_result) TheState().facebook = true;
    if (done) done();
  });
}

void SignIn::SignOutFacebook(std::function<void()> done) {
  TheState().calls.emplace_back("signout facebook");
  PlatformEvents::Post([done = std::move(done)] {
    TheState().facebook = false;
    if (done) done();
  });
}

void SignIn::GraphGet(const std::string& query, GraphDone done) {
  TheState().calls.push_back("graph " + query);
  PlatformEvents::Post([query, done = std::move(done)] {
    const auto& pages = TheState().graph;
    auto it = pages.find(query);
    // The query must match a scripted key exactly. The page is copied, so a callback may replace
    // pages or reset the state while it still uses its arguments.
    GraphPage page = it != pages.end() ? it->second : GraphPage{"unknown query", nlohmann::json::object()};
    if (done) done(page.error, page.result);
  });
}

void SignIn::SetFacebookSignedIn(bool signed_in) { TheState().facebook = signed_in; }
void SignIn::SetPrimaryActive(bool active) { TheState().primary = active; }
void SignIn::SetPrimaryAuthentication(bool answer, bool authenticated, std::string name, std::string id) {
  State& s = TheState();
  s.auth_answer = answer;
  s.auth_authenticated = authenticated;
  s.auth_name = std::move(name);
  s.auth_id = std::move(id);
}
void SignIn::SetFacebookInitialized(bool initialized) { TheState().facebook_initialized = initialized; }
void SignIn::SetFacebookInitResult(bool initialized) { TheState().facebook_init_result = initialized; }
void SignIn::SetFacebookTokenUserId(std::string id) { TheState().facebook_token_user_id = std::move(id); }
void SignIn::SetFacebookLoginResult(bool logs_in) { TheState().facebook_login_result = logs_in; }
// A page answers its query any number of times until it is replaced or the state is reset.
void SignIn::SetGraphPage(const std::string& query, std::string error, nlohmann::json result) {
  TheState().graph[query] = GraphPage{std::move(error), std::move(result)};
}
std::vector<std::string>& SignIn::calls() { return TheState().calls; }
// Posted events stay queued and run against the defaults, so a login still waiting would then
// succeed.
void SignIn::Reset() { TheState() = State{}; }

}  // namespace platform
