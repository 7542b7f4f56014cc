#pragma once
// The social sign-in on the root's object over the platform's sign-in
// fake, whose answers come through the platform events a frame later; and
// Graph friend pages as Facebook sends them.

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/PlatformEvents.h"
#include "platform/SignIn.h"
#include "social/SocialServerFixture.h"
#include "social/signin/SocialControl.h"

namespace socialtest {

inline constexpr const char* kFriendsQuery = "me/friends?fields=picture,installed,name";

// A friend entry of a Graph page.
inline json GraphFriend(const std::string& id, const std::string& name) {
  return {{"id", id}, {"name", name}, {"installed", true}, {"picture", {{"data", {{"url", "https://pic.test/" + id}}}}}};
}

// A page of entries, with a next page when `next` is given.
inline json GraphPage(json entries, const std::string& next = "") {
  json page{{"data", std::move(entries)}};
  if (!next.empty()) page["paging"]["next"] = next;
  return page;
}

// The friend list in pages of `per_page` entries, ids "fb<i>".
inline void SetFriendPages(int count, int per_page = 100) {
  int page_no = 0;
  for (int first = 0; first < count || first == 0; first += per_page, ++page_no) {
    json entries = json::array();
    for (int i = first; i < std::min(count, first + per_page); ++i) {
      entries.push_back(GraphFriend("fb" + std::to_string(i), "Friend " + std::to_string(i)));
    }
    const std::string query = page_no == 0 ? kFriendsQuery : "friends-page-" + std::to_string(page_no);
    const std::string next = first + per_page < count ? "friends-page-" + std::to_string(page_no + 1) : "";
    platform::SignIn::SetGraphPage(query, "", GraphPage(std::move(entries), next));
    if (count == 0) break;
  }
}

// Sign-in on top of a fixture base (the plain one or the loopback one).
template <class Base>
class SignInFixtureOf : public Base {
 protected:
  SignInFixtureOf() {
    platform::SignIn::Reset();
    platform::PlatformEvents::Clear();
    root_ = this->engine_.CreateGameObject("MainControl");
    root_->template AddComponent<platform::PlatformEventPump>();
  }
  ~SignInFixtureOf() override {
    platform::PlatformEvents::Clear();
    platform::SignIn::Reset();
  }

  SocialControl& Social() {
    if (SocialControl::instance() == nullptr) SocialControl::InitSingleton(*root_);
    return *SocialControl::instance();
  }
  // Runs frames until `done`, bounded.
  bool Frames(const std::function<bool()>& done) { return this->RunUntil(done); }
  // Logged in to Facebook with `count` friends loaded.
  void LoadFriends(int count, int per_page = 100) {
    platform::SignIn::SetFacebookSignedIn(true);
    platform::SignIn::SetFacebookTokenUserId("1000123456789");
    SetFriendPages(count, per_page);
    bool done = false;
    Social().LoadFacebookFriends([&] { done = true; });
    ASSERT_TRUE(Frames([&] { return done; }));
  }

  engine::GameObject* root_ = nullptr;
};

}  // namespace socialtest
