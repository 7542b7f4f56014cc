#pragma once
// The friends page of the social screen. Without a social-network login it
// shows the player's own row, the login button and, for an operator or a
// development build, the developer row; with a login it loads the friends
// who play and lists them with the player, ranked by league points, online
// friends first. Friends' names come from the server and show as plain text.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "ui/framework/UISingleton.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

struct FriendGameData;
namespace engine {
class InputField;
}

class UISocial_Friend_Item : public engine::Component {
 public:
  engine::Text* rank = nullptr;
  engine::Text* user_name = nullptr;
  engine::Text* guild_name = nullptr;
  engine::Text* point = nullptr;
  engine::Text* locale = nullptr;
  engine::Image* picture = nullptr;
  engine::GameObject* online = nullptr;
  engine::Button* btn_profile = nullptr;

  void Awake() override { Link(); }
  // Points a copy's parts at its own (also before it was ever active).
  void Link();
  void SetupMe(int rank_in_ui);
  void Setup(const std::shared_ptr<FriendGameData>& data);
  void OnBtnProfile();
  const std::shared_ptr<FriendGameData>& friend_game_data() const { return _friend_game_data; }

 private:
  std::shared_ptr<FriendGameData> _friend_game_data;
};

// The developer row: a user id (and a match id) whose battle log opens.
class UISocial_InputUser_Item : public engine::Component {
 public:
  engine::InputField* input_field = nullptr;
  engine::InputField* input_field_match_id = nullptr;

  void Awake() override;
  void Setup();
  void OnBtnReplay();
};

// The invite-friends screen: it only asks the social network for the
// friends who could be invited.
class UISocial_InviteFriend_Item : public engine::Component {
 public:
  engine::Text* user_name = nullptr;
  engine::Image* picture = nullptr;
  engine::Text* locale = nullptr;
  engine::Image* board = nullptr;

  void Setup(int rank_in_ui);
};

class UISocial_InviteFriend : public UISingleton<UISocial_InviteFriend> {
 public:
  engine::GameObject* root_invate_source = nullptr;
  engine::GameObject* root_item = nullptr;

  void InitSingleton() override;
  void InitUserData() override {}
  void Setup() {}
  void OnBtnShowInvitableFriends();
  void OnBtnClose() { Hide(); }
};

class UISocial_Friend : public UISingleton<UISocial_Friend> {
 public:
  static constexpr float kRowHeight = 120.0f;

  engine::GameObject* root_not_logged_in = nullptr;
  engine::GameObject* root_logged_in = nullptr;
  engine::GameObject* root_item = nullptr;
  UISocial_Friend_Item* item_my = nullptr;
  UISocial_Friend_Item* item_my_not_logged_in = nullptr;
  UISocial_InputUser_Item* item_input_user = nullptr;
  engine::Button* btn_login_facebook = nullptr;
  engine::Button* btn_logout_facebook = nullptr;

  void InitSingleton() override;
  void InitUserData() override;
  void OnEnable() override;
  void Update() override;

  void Setup();
  void LoadFriendCallback(bool is_end, const std::vector<std::shared_ptr<FriendGameData>>* new_list);
  void BuildRank();
  void UpdateFriendList();
  void OnBtnFacebook();
  void OnBtnFacebookLogout();

  const std::vector<std::shared_ptr<FriendGameData>>& friend_list() const { return _friend_list; }
  const std::vector<UISocial_Friend_Item*>& item_list() const { return _item_list; }
  int my_rank() const { return _my_rank; }
  bool is_loading_friend() const { return _is_loading_friend; }

 private:
  void StartLoad();

  std::vector<std::shared_ptr<FriendGameData>> _friend_list;
  std::vector<std::shared_ptr<FriendGameData>> _friend_add_list;
  std::vector<UISocial_Friend_Item*> _item_list;
  bool _is_loading_friend = false;
  bool _waiting_for_network = false;
  int _my_rank = 1;
};
