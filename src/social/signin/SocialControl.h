#pragma once
// The one place that talks to the game-services sign-in and to Facebook:
// signs in and out, remembers a refused game-services sign-in on the device
// so that start-up does not ask again, reads the Facebook user's name and
// picture and loads the Facebook friends into a map by id. The login and
// the account binding read its ids.
//
// Every caller of a sign-in or a load is called exactly once, when its own
// work ends; a friend list loaded while another load runs replaces it (the
// earlier load stops at its next page and calls its caller). Account ids
// reach the log as their last four characters; the access token never
// does. Main thread only; the platform's answers come through its events.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>
#include <tsl/ordered_map.h>

#include "engine/scene/Component.h"
#include "social/signin/FacebookFriend.h"

namespace engine {
class GameObject;
}

class SocialControl : public engine::Component {
 public:
  using Callback = std::function<void()>;
  using BoolCallback = std::function<void(bool)>;
  using FriendMap = tsl::ordered_map<std::string, FacebookFriend>;

  // Adds the component to `object` (the root's), keeps it as the instance
  // and starts the Facebook SDK.
  static SocialControl& InitSingleton(engine::GameObject& object);
  static SocialControl* instance() { return _instance; }
  ~SocialControl() override;

  bool is_primary_active() const { return _is_primary_active; }
  const std::optional<std::string>& primary_user_name() const { return _primary_user_name; }
  const std::optional<std::string>& primary_user_id() const { return _primary_user_id; }
  // The primary account is always a Google one.
  static constexpr int32_t primary_user_type() { return 2; }
  const std::optional<std::string>& facebook_user_id() const { return _facebook_user_id; }
  const std::string& facebook_user_name() const { return _facebook_user_name; }
  const std::string& facebook_picture_url() const { return _facebook_picture_url; }
  static bool is_facebook_logged_in();
  bool is_facebook_friends_loaded() const { return _is_facebook_friends_loaded; }
  const FriendMap& facebook_friends() const { return _facebook_friends; }

  void LoginPrimary(BoolCallback callback);
  void LogoutPrimary(Callback callback);
  void checkPrimaryLoginStatus();
  void LoginFacebook(Callback callback);
  void LogoutFacebook(Callback callback);
  void LoadFacebookProfile(Callback callback);
  void LoadFacebookFriends(Callback callback);
  // Asks for the invitable friends and keeps nothing of them; `callback`
  // runs when the answer came (at once when logged out).
  void LoadInvitableFriends(Callback callback);

  // An account id as the log shows it: its last four characters.
  static std::string MaskedId(std::string_view id);

 private:
  void OnSdkStarted();
  void OnPrimaryAnswer(bool answer, BoolCallback callback);
  void ContinueFacebookLogin(Callback callback);
  void FriendsPage(const std::string& query, uint32_t load, Callback callback);
  void OnFriendsPage(const std::string& error, const nlohmann::json& result, uint32_t load, Callback callback);
  void SaveFriend(const nlohmann::json& entry);

  static inline SocialControl* _instance = nullptr;
  bool _is_primary_active = false;
  std::optional<std::string> _primary_user_name;
  std::optional<std::string> _primary_user_id;
  bool _logging_primary = false;
  std::optional<std::string> _facebook_user_id;
  std::string _facebook_user_name;
  std::string _facebook_picture_url;
  bool _is_facebook_friends_loaded = false;
  FriendMap _facebook_friends;
  // The friend load whose pages fill the map; earlier ones stop.
  uint32_t friend_load_ = 0;
};
