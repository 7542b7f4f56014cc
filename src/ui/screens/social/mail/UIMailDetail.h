#pragma once
// A guild mail opened from its row: an invitation to a guild (answered here),
// a banishment or a refused join request. It shows the guild as a guild row,
// the member who sent it with their pictures, a line of description and the
// buttons of the mail's type.

#include <cstdint>
#include <memory>

#include "ui/framework/UISingleton.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

class UIBlurredBackground;
class UISocial_Guild_Item;
struct UserMail;

class UIMailDetail : public UISingleton<UIMailDetail> {
 public:
  UIBlurredBackground* background = nullptr;
  engine::Text* txt_title = nullptr;
  engine::Button* btn_delete = nullptr;
  engine::Button* btn_ok = nullptr;
  engine::Button* btn_claim = nullptr;
  engine::Button* btn_invite_confirm = nullptr;
  engine::Button* btn_invite_deny = nullptr;
  engine::GameObject* root_fulltext = nullptr;
  engine::GameObject* root_reward = nullptr;
  engine::GameObject* root_guild_invite = nullptr;
  engine::GameObject* pivot_message = nullptr;
  engine::GameObject* pivot_season_reward = nullptr;
  engine::Text* txt_invite_user_name = nullptr;
  engine::Text* txt_invite_desc = nullptr;
  engine::Image* icon_invite_league = nullptr;
  engine::Image* icon_invite_honor = nullptr;
  UISocial_Guild_Item* guild_item = nullptr;

  void InitSingleton() override;
  using UISingleton<UIMailDetail>::Show;
  void Show(const std::shared_ptr<UserMail>& mail);
  void RefreshGuildData(int32_t guild_id, int32_t user_id);
  void OnBtnInviteConfirm(bool accept);
  void OnBtnDelete();
  void OnBtnOk();
  void OnBtnClose();
  const std::shared_ptr<UserMail>& user_mail() const { return _user_mail; }

 private:
  void DeleteMail();
  std::shared_ptr<UserMail> _user_mail;
};
