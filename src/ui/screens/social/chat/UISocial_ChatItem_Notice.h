#pragma once
// A guild event in the chat (joins and promotions on one board, leaves,
// demotions, refusals and bans on the other), highlighted on its arrival.
// The row takes the cell's own height.

#include <memory>

#include "ui/screens/social/chat/UISocial_ChatItem_Base.h"

class UISocial_ChatItem_Notice : public UISocial_ChatItem_Base {
 public:
  engine::Text* txt_notice = nullptr;
  engine::Image* img_base = nullptr;
  engine::Image* img_new_effect = nullptr;

  void Awake() override;
  void Setup(const std::shared_ptr<GuildMessage>& message);
  using UISocial_ChatItem_Base::Setup;
  float GetTextY() override;
};
