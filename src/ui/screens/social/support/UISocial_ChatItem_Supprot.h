#pragma once
// A guild member's request for copies of one card, as a cell of the support
// answers list: who asks, how many were given against how many asked (a
// gauge), how many the player owns against the next upgrade, how many the
// player gave, and the donate button. A donation plays its reward fly-in
// and refreshes the chat; a fully served request plays its completion and
// leaves the lists when the cell goes inactive.

#include <cstdint>
#include <memory>

#include "ui/screens/social/chat/UISocial_ChatItem_Base.h"

namespace engine {
class Button;
}

class GuildMessageSupprot;
class MsgPackMessage;

class UISocial_ChatItem_Supprot : public UISocial_ChatItem_Base {
 public:
  engine::Text* txt_title = nullptr;
  engine::Text* txt_possesion_count = nullptr;
  engine::Text* txt_gauge_count = nullptr;
  engine::Text* txt_my_response_count = nullptr;
  engine::Text* txt_reward_amount = nullptr;
  engine::Image* icon_card = nullptr;
  engine::Image* img_gauge = nullptr;
  engine::Button* btn_support = nullptr;
  engine::GameObject* tr_new_chat_effect = nullptr;
  engine::GameObject* tr_noti = nullptr;
  engine::GameObject* tr_effect_card = nullptr;
  engine::GameObject* tr_effect_gauge = nullptr;

  static void RegisterMessages();
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  void ScrollCellIndex(int idx);
  void Setup(const std::shared_ptr<GuildMessage>& message);
  using UISocial_ChatItem_Base::Setup;
  void OnBtnSupprot();
  void OnBtnToolTip(bool active) { (void)active; }
  void OnAnimationProcess(int index) override;
  void StartEvent();
  void EndEvent();

  bool disable() const { return _disable; }
  bool my_request() const { return _my_request; }
  int32_t my_card_count() const { return _my_card_count; }
  int32_t my_response_count() const { return _my_response_count; }
  const std::shared_ptr<GuildMessageSupprot>& support_msg() const { return _support_msg; }
  // Whether the donate button wears the grey look (it stays pressable).
  bool button_grey() const;

 private:
  void SetupCount(int32_t prev, int32_t cur);
  void StartComplete();
  void RemoveMessage();
  void OnResponse(const std::shared_ptr<MsgPackMessage>& reply);
  float Fill(int32_t given) const;

  std::shared_ptr<GuildMessageSupprot> _support_msg;
  int32_t _max_request_count = 0;
  int32_t _my_card_count = 0;
  int32_t _my_response_count = 0;
  int32_t _actor_rarity = 1;
  bool _disable = false;
  bool _my_request = false;
};
