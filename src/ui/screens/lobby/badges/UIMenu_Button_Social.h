#pragma once
// The social tab's companion: it polls the guild chat while the player is in
// a guild (sooner while the chat is on screen), counts the new lines on the
// tab's badge, and asks for the friendship-match record when told to,
// showing the friendship-match button while an invitation waits.

#include <cstdint>
#include <memory>

#include "foundation/util/Util.h"
#include "ui/framework/UISingleton.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

class MsgPackMessage;
struct UserFriendshipMatch;

class UIMenu_Button_Social : public UISingleton<UIMenu_Button_Social> {
 public:
  // Intervals when the server names none.
  static constexpr float kActiveChatSeconds = 10.0f;
  static constexpr float kInactiveChatSeconds = 30.0f;
  // An interval the server sent as 0 would poll every frame.
  static constexpr float kMinChatSeconds = 1.0f;

  engine::GameObject* btn_friendship_match = nullptr;
  engine::GameObject* tr_chat_noti = nullptr;
  engine::Text* txt_chat_noti_count = nullptr;

  std::shared_ptr<UserFriendshipMatch> _user_friendship_match;
  bool _update_friendship_match = false;
  bool _updating_friendship_match = false;
  bool _login = true;
  int32_t _last_chat_slot_id = 0;
  Util::DateTime _last_event_time = Util::DateTime::min();
  int _noti_chat_count = 0;
  float _next_update_time_chat = 0.0f;
  bool _call_receive_chat = false;

  void InitSingleton() override;
  void InitUserData() override;
  void Update() override;

  void UpdateFriendshipMatch() { _update_friendship_match = true; }
  void UpdateState();
  void RefreshChatUpdateTime(float delay_time);
  void UpdateLastChatValue();
  void UpdateChatSucceeded();
  void CheckChatNoti();
  void ShowChatCount(int count);
  void InActiveNoti();
  static bool IsGuildMember();

 private:
  uint32_t generation_ = 0;

  void SendFriendshipQuery();
  void ReceiveChat();
  void OnFriendshipReply(const MsgPackMessage& reply);
  void OnChatReply(const MsgPackMessage& reply);
};
