#pragma once
// The info screen of one guild: emblem, name, tag, points, country, slogan,
// introduction, recruitment, least points to join, the card support given
// this period, and the members ranked by league, then points (equal ones by
// user id, so that the list reads the same every time). Its main button
// joins another guild (for a player without one), or leaves the own guild,
// or dissolves it when a master is its last member; the settings button
// opens the settings for members with the right.

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "engine/Color.h"
#include "ui/framework/UISingleton.h"

namespace engine {
class Button;
class GameObject;
class Image;
class LoopScrollRect;
class Text;
}  // namespace engine

class GuildDataManager;
class MsgPackMessage;
class QWebImage;
class UIBlurredBackground;
class UIGuild_Info_UserItem;
class UIPopup;
struct GuildMember;
struct GuildMemberStatistics;

class UIGuild_Info : public UISingleton<UIGuild_Info> {
 public:
  // The roles of the main button.
  enum class ButtonRole { None, Join, Withdraw, Dissolve };
  static constexpr int kFixedSections = 2;

  UIBlurredBackground* background = nullptr;
  engine::Color clr_join_btn{0.35f, 0.8f, 0.35f, 1.0f};
  engine::Text* txt_cc = nullptr;
  engine::Text* txt_guild_name = nullptr;
  engine::Text* txt_promotion = nullptr;
  engine::Text* txt_guild_point = nullptr;
  engine::Text* txt_guild_introduce = nullptr;
  engine::Text* txt_support_count = nullptr;
  engine::Text* txt_guild_type = nullptr;
  engine::Text* txt_crown_condition = nullptr;
  engine::Text* txt_info_cc = nullptr;
  engine::Text* txt_guild_tag = nullptr;
  engine::Text* txt_user_count = nullptr;
  engine::Text* txt_btn_title = nullptr;
  QWebImage* icon_cc = nullptr;
  engine::Image* icon_flag_back = nullptr;
  engine::Image* icon_flag_front = nullptr;
  engine::Image* icon_btn_base = nullptr;
  engine::GameObject* tr_btn_option = nullptr;
  std::array<engine::GameObject*, 2> tr_root{};
  UIGuild_Info_UserItem* item_source = nullptr;
  std::array<float, 3> item_height{560.0f, 420.0f, 76.0f};
  engine::LoopScrollRect* loop_scroll_rect = nullptr;
  engine::Button* btn_joined = nullptr;

  void InitSingleton() override;
  using UISingleton<UIGuild_Info>::Show;
  void Show(int32_t guild_id, std::function<void()> complete_action);
  void Setup(const std::shared_ptr<GuildDataManager>& guild_data);
  void RefreshBtn();
  void RefreshGuildFlag();
  void RefreshMember();
  void OnBtnJoined();
  bool CheckJoined();
  void Call_JoinReq(UIPopup* popup);
  void Call_Quit(UIPopup* popup);
  void OnBtnOption();
  void OnBtnClose();
  void CheckRefillCell();
  std::shared_ptr<GuildMemberStatistics> GetMemberStatistics(int32_t user_id) const;

  const std::vector<std::shared_ptr<GuildMember>>& list_view_member() const { return _list_view_member; }
  const std::shared_ptr<GuildDataManager>& view_guild_data() const { return _view_guild_data; }
  bool my_guild() const { return _my_guild; }
  ButtonRole button_role() const { return role_; }
  int total_count() const;

 private:
  void FillTexts();
  void StartRefill();
  bool IsMaster() const;
  int32_t shown_type() const;
  void OnJoinReply(const std::shared_ptr<MsgPackMessage>& reply);
  void OnJoinRefused(int32_t guild_id);
  void OnJoined(int32_t type, const std::string& name, int32_t guild_id);
  void OnQuitReply(const std::shared_ptr<MsgPackMessage>& reply);

  std::shared_ptr<GuildDataManager> _view_guild_data;
  bool _my_guild = false;
  std::vector<std::shared_ptr<GuildMember>> _list_view_member;
  std::function<void()> show_complete;
  bool _is_dissolution = false;
  ButtonRole role_ = ButtonRole::None;
};
