#include "platform/SignIn.h"

#include <utility>

#include "platform/PlatformEvents.h"

namespace platform {
namespace {

struct State {
  bool facebook = false;
  bool primary = false;
  std::vector<std::string> calls;
};

State& TheState() {
  static State state;
  return state;
}

}  // namespace

bool SignIn::facebookSignedIn() { return TheState().facebook; }
bool SignIn::primaryActive() { return TheState().primary; }

void SignIn::SignOutPrimary(std::function<void()> done) {
  TheState().calls.emplace_back("signout primary");
  PlatformEvents::Post([done = std::move(done)] {
    TheState().primary = false;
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

void SignIn::SetFacebookSignedIn(bool signed_in) { TheState().facebook = signed_in; }
void SignIn::SetPrimaryActive(bool active) { TheState().primary = active; }
std::vector<std::string>& SignIn::calls() { return TheState().calls; }
void SignIn::Reset() { TheState() = State{}; }

}  // namespace platform
