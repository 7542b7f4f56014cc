#pragma once
// The guild tab of the social page for a member: the own guild's row, the
// guild chat (every message of the guild message list, the oldest at the
// top and the newest at the bottom), writing lines (blank refused, trimmed,
// banned words masked), sending emoticons, pulling up older messages, the
// card-support button with its badge and cool-down, and the room for the
// guild's 3v3 waiting room. The lobby's social tab polls the chat and calls
// `OnChatPolled`; the page itself only sends and fetches older messages.
//
// A fetch of older messages that brings none stops further fetches until the
// next login or a change of guild (another guild has its own history).

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/maths/FloatVector.h"
#include "engine/Color.h"
#include "ui/framework/UISingleton.h"

namespace engine {
class Button;
class GameObject;
class Image;
class LoopScrollRect;
class RectMask2D;
class Text;
}  // namespace engine

class DragEventHandler;
class MsgPackMessage;
class UISocial_Guild_Item;

class UISocial_GuildPage : public UISingleton<UISocial_GuildPage> {
 public:
  static constexpr int update_not_required = 0;
  static constexpr int update_basic = 1;
  static constexpr int update_send_chat = 2;
  static constexpr int update_prev_call = 3;
  // At or past this normalised position the reader follows new messages.
  static constexpr float kFollowPosition = 0.8f;

  engine::GameObject* tr_chat_root = nullptr;
  UISocial_Guild_Item* my_guild = nullptr;
  std::vector<engine::Button*> arr_btn;
  std::vector<engine::Image*> arr_child_image;
  std::vector<engine::Text*> arr_btn_title;
  engine::LoopScrollRect* loop_scroll_rect = nullptr;
  engine::GameObject* tr_noti = nullptr;
  engine::Text* txt_support_noti_count = nullptr;
  engine::Text* txt_request_remain_time = nullptr;
  engine::Text* txt_btn_support = nullptr;
  std::vector<engine::GameObject*> arr_root_3v3;
  std::vector<float> arr_root_height;
  engine::GameObject* tr_btn_root = nullptr;
  DragEventHandler* drag_handler = nullptr;
  // The chat list's mask, which clips the cells' glow; the highlight
  // colours of arrival (0) and departure (1) events.
  engine::RectMask2D* rt_mask = nullptr;
  std::vector<engine::Color> clr_chat_notice_effect;

  void InitSingleton() override;
  void InitUserData() override;
  void OnEnable() override;
  void Update() override;

  void Setup();
  void UpdateMessageIndex();
  void SetSrollToCell(int index);
  void CheckNotiCount();
  void CheckRequestTime();
  void SetLastChatLocalTime();
  void RefreshMyGuild();
  void CheckWaitingRoom();
  void LeaveWaitingRoom();
  // After each successful chat poll of the lobby's social tab.
  void OnChatPolled();
  bool CheckMessage(std::string& check_message, int min_count);
  void SendChat(const std::string& message);
  void SendEmoticon(int32_t emoticon_id, std::function<void()> complete);
  void SetGrayScale(bool grayscale);
  void OnMoveScroll();
  void ScrollValueChanged(Vector2f position);
  void OnBtnWriting();
  void OnBtnSelectEmoticon();
  void OnBtnSupport();
  void OnBtnGuildShipMatch();

  // The list's position: 0 with the oldest row at the top, 1 at the newest
  // end, below 0 while pulled past the oldest row.
  float ChatPosition() const;
  int chat_max_count() const { return _chat_max_count; }
  const std::vector<int64_t>& ListMessage_Key() const { return _list_message_key; }
  int update_chat_state() const { return _update_chat_state; }
  void set_update_chat_state(int state) { _update_chat_state = state; }
  bool not_call_prev_chat() const { return _not_call_prev_chat; }

 private:
  void RefillFromNewest(int offset);
  void AfterSend(const std::shared_ptr<MsgPackMessage>& reply);
  void OnPrevReply(const std::shared_ptr<MsgPackMessage>& reply);
  bool Narrow() const;

  float _next_update_time = 0.0f;
  bool _not_call_prev_chat = false;
  // The guild whose history the switch above speaks of.
  int32_t prev_chat_guild_ = 0;
  int _prev_update_offset = 0;
  std::vector<int64_t> _list_message_key;
  int _chat_max_count = 256;
  int _update_chat_state = update_basic;
};
