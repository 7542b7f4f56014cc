#pragma once
// An emoticon sent to the chat: the sender's name, role, honour picture and
// league, and the emoticon (its empty look when the emoticon has no data
// or its picture failed to load). The row takes the cell's own height.

#include <memory>

#include "ui/screens/social/chat/UISocial_ChatItem_Base.h"

class UISocial_ChatItem_Emoticon : public UISocial_ChatItem_Base {
 public:
  engine::Text* txt_name = nullptr;
  engine::Text* txt_authority = nullptr;
  engine::Image* icon_honor = nullptr;
  engine::Image* icon_league = nullptr;
  engine::Image* emoticon_item = nullptr;

  void Awake() override;
  void Setup(const std::shared_ptr<GuildMessage>& message);
  using UISocial_ChatItem_Base::Setup;
  // Whether the emoticon's arrival played at the last setup.
  bool played_start() const { return played_start_; }

 private:
  bool played_start_ = false;
};
