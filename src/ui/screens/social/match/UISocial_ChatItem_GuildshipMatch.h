#pragma once
// A member's open invitation to a guild-ship match in the guild chat: the
// host's league, honour picture and hero, the map, the host's message and
// the answer button, which opens the guild-ship confirm. The player's own
// invitation, a match under way and a room the player opened grey the
// button.

#include <memory>

#include "ui/screens/social/chat/UISocial_ChatItem_Base.h"

namespace engine {
class Button;
}
class UICardHeroEdge;

class UISocial_ChatItem_GuildshipMatch : public UISocial_ChatItem_Base {
 public:
  engine::Image* icon_league = nullptr;
  engine::Image* icon_honor = nullptr;
  engine::Image* icon_hero = nullptr;
  engine::Image* icon_map = nullptr;
  engine::Text* txt_title = nullptr;
  engine::Text* txt_message = nullptr;
  engine::Text* txt_map_name = nullptr;
  engine::Button* btn_confirm = nullptr;
  engine::Image* icon_match = nullptr;
  engine::Text* txt_btn_title = nullptr;
  UICardHeroEdge* ui_hero_edge = nullptr;

  void Awake() override;
  void Setup(const std::shared_ptr<GuildMessage>& message);
  using UISocial_ChatItem_Base::Setup;
  void OnBtnConfirm();
  // Greyed: the button takes no press and wears the grey look.
  void SetGrayScale(bool grey);
  void SetupRtMask(engine::RectMask2D* mask) override;
};
