#pragma once
// A chat line: the sender's name, honour picture and league, the line, and
// for other players' lines the sender's guild role. Sized by its text.

#include <memory>

#include "ui/screens/social/chat/UISocial_ChatItem_Base.h"

class UISocial_ChatItem_Conversation : public UISocial_ChatItem_Base {
 public:
  engine::Text* txt_name = nullptr;
  engine::Text* txt_authority = nullptr;
  engine::Text* txt_chat = nullptr;
  engine::Image* icon_honor = nullptr;
  engine::Image* icon_league = nullptr;

  void Awake() override;
  void Setup(const std::shared_ptr<GuildMessage>& message, bool other);
  float GetTextY() override;
  using UISocial_ChatItem_Base::Setup;
};
