// The Facebook login, the profile and the friend list.
#include <utility>

#include "engine/log/Log.h"
#include "platform/SignIn.h"
#include "social/signin/SocialControl.h"

namespace {

using platform::SignIn;
using json = nlohmann::json;

// The text at result[a][b][c]; null when any step is missing or no text.
const std::string* TextAt(const json& result, std::initializer_list<const char*> path) {
  // The pointer returned leads into `result` itself, so it is good only as long as that json
  // lives. A caller that keeps the text copies it, as the profile and SaveFriend do.
  const json* at = &result;
  for (const char* key : path) {
    // Checked at each step, since a reply may hold null, text or a list where an object is
    // expected. For {"picture", "data", "url"} with "picture" a plain string, the second turn ends
    // here with null.
    if (!at->is_object()) return nullptr;
    auto it = at->find(key);
    if (it == at->end()) return nullptr;
    at = &*it;
  }
  return at->is_string() ? at->get_ptr<const std::string*>() : nullptr;
}

}  // namespace

// Runs as a chain: sign-in, user id from the token, profile, friend list, then `callback`. The
// user id and the loaded flag are dropped first, so a login that is cancelled leaves no id of an
// earlier user behind.
void SocialControl::LoginFacebook(Callback callback) {
  _facebook_user_id.reset();
  _is_facebook_friends_loaded = false;
  if (SignIn::facebookSignedIn()) {
    ContinueFacebookLogin(std::move(callback));
    return;
  }
  SignIn::LoginFacebook({"public_profile", "email", "user_friends"},
                        [self = this, callback = std::move(callback)]() mutable {
                          // `self` is a bare pointer and the component may be gone when the
                          // platform answers. It is compared with the instance, which the
                          // destructor clears, before anything is read through it.
                          if (_instance != self) return;
                          // The platform's answer carries no result, so the session state tells a
                          // login from a cancel. `callback` has no argument either: its owner has
                          // to ask is_facebook_logged_in() or look at facebook_user_id().
                          if (SignIn::facebookSignedIn()) {
                            self->ContinueFacebookLogin(std::move(callback));
                            return;
                          }
                          engine::Log("User cancelled login");
                          if (callback) callback();
                        });
}

// Needs an open Facebook session, which both callers check just before, because the id is read
// from its token.
void SocialControl::ContinueFacebookLogin(Callback callback) {
  _facebook_user_id = SignIn::facebookTokenUserId();
  engine::Log("Facebook user_id : {0}", MaskedId(*_facebook_user_id));
  // The profile load calls back after an error too, so a failed profile does not keep the friends
  // from loading.
  LoadFacebookProfile([self = this, callback = std::move(callback)]() mutable {
    if (_instance != self) return;
    self->LoadFacebookFriends(std::move(callback));
  });
}

// The name and the picture address are taken separately. After an error, or when one of them is
// missing from the reply, the value held before stays.
void SocialControl::LoadFacebookProfile(Callback callback) {
  SignIn::GraphGet("me?fields=picture,name", [self = this, callback = std::move(callback)](
                                                 const std::string& error, const json& result) {
    if (_instance != self) return;
    if (!error.empty()) {
      engine::LogError("{0}", error);
    } else {
      if (const std::string* name = TextAt(result, {"name"})) {
        self->_facebook_user_name = *name;
        engine::Log("facebook_user_name : {0}", *name);
      }
      if (const std::string* url = TextAt(result, {"picture", "data", "url"})) {
        self->_facebook_picture_url = *url;
        engine::Log("facebook_picture_url : {0}", *url);
      }
    }
    if (callback) callback();
  });
}

// The map is emptied before the session check, so a call while signed out leaves no friends from
// before.
void SocialControl::LoadFacebookFriends(Callback callback) {
  _facebook_friends.clear();
  if (!SignIn::facebookSignedIn()) {
    engine::LogWarning("facebook is not loggined");
    if (callback) callback();
    return;
  }
  _is_facebook_friends_loaded = false;
  // The new count makes this load the current one. If load 1 is waiting for a page when load 2
  // starts, friend_load_ becomes 2, and the page that arrives with load 1 is not saved.
  FriendsPage("me/friends?fields=picture,installed,name", ++friend_load_, std::move(callback));
}

void SocialControl::FriendsPage(const std::string& query, uint32_t load, Callback callback) {
  SignIn::GraphGet(query, [self = this, load, callback = std::move(callback)](const std::string& error,
                                                                            const json& result) mutable {
    if (_instance == self) self->OnFriendsPage(error, result, load, std::move(callback));
  });
}

// Handles one page and either asks for the next one or ends the load. `callback` is moved from
// page to page, so it runs at the end of the load and not once per page.
void SocialControl::OnFriendsPage(const std::string& error, const json& result, uint32_t load, Callback callback) {
  // A later load owns the map: this one ends here.
  if (load != friend_load_) {
    if (callback) callback();
    return;
  }
  if (!error.empty()) {
    engine::LogError("{0}", error);
  } else {
    // find() on a json value that is no object gives end(), so an odd reply counts as a page
    // without friends.
    if (auto data = result.find("data"); data != result.end() && data->is_array()) {
      for (const json& entry : *data) SaveFriend(entry);
    }
    // A further page exists as long as the reply names one. The return keeps the loaded flag down
    // until the last page is in.
    if (const std::string* next = TextAt(result, {"paging", "next"})) {
      FriendsPage(*next, load, std::move(callback));
      return;
    }
  }
  // Reached after an error as well: the flag says that the load has ended, and friends of the
  // pages before the error stay in the map.
  _is_facebook_friends_loaded = true;
  if (callback) callback();
}

void SocialControl::SaveFriend(const json& entry) {
  const std::string* id = TextAt(entry, {"id"});
  const std::string* name = TextAt(entry, {"name"});
  const std::string* url = TextAt(entry, {"picture", "data", "url"});
  if (id == nullptr || name == nullptr || url == nullptr) {
    // Logs which of the three fields were present, not what they held.
    engine::LogError("facebook friend entry skipped : id[{0}] name[{1}] picture[{2}]", id != nullptr,
                     name != nullptr, url != nullptr);
    return;
  }
  // Keyed by id, so a friend met twice is overwritten and keeps the first place in the map's
  // order.
  _facebook_friends[*id] = FacebookFriend{*id, *name, *url};
}

void SocialControl::LoadInvitableFriends(Callback callback) {
  if (!SignIn::facebookSignedIn()) {
    engine::LogWarning("facebook is not loggined");
    if (callback) callback();
    return;
  }
  // Only the error of the reply is looked at; the json parameter is left unnamed because nothing
  // is read from it.
  SignIn::GraphGet("me/friends?fields=friends{invitable_friends{id,name,picture}}",
                   [self = this, callback = std::move(callback)](const std::string& error, const json&) {
                     if (_instance != self) return;
                     if (!error.empty()) engine::LogError("{0}", error);
                     if (callback) callback();
                   });
}
