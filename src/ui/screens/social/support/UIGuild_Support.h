#pragma once
// Asking the guild for copies of one card: a tab per rarity (covered on a
// weekday it may not be asked for), the amount one request brings per
// rarity, the player's cards of the chosen rarity, and the send button that
// sits on the chosen card. Also the values the donation cells check against:
// the castle levels needed to ask and to donate, and how many copies of a
// request's rarity one member may give.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Color.h"
#include "ui/framework/UISingleton.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

class GuildMessageSupprot;
class UIBlurredBackground;
class UIGuild_Support_CardRow;
struct CardItem;
struct UserGuildCardSupport;

class UIGuild_Support : public UISingleton<UIGuild_Support> {
 public:
  static constexpr int kRarities = 5;

  UIBlurredBackground* background = nullptr;
  std::vector<engine::Text*> txt_rarity_desc;
  std::vector<engine::Text*> txt_tap;
  std::vector<engine::GameObject*> array_tap_inactive;
  engine::Color tap_color{0.6f, 0.6f, 0.6f, 1.0f};
  engine::GameObject* tr_content_root = nullptr;
  engine::GameObject* tr_select_btn = nullptr;
  UIGuild_Support_CardRow* item_card = nullptr;
  engine::Button* btn_support = nullptr;

  void InitSingleton() override;
  void InitUserData() override;
  void Show() override;
  void Update() override;

  void Setup();
  void SetupRarity();
  // Tab index i stands for rarity i + 1; the tab of rarity r calls OnTap(r).
  void OnTap(int rarity);
  void RefreshDesc();
  void RefreshTap();
  void RefreshCardItem();
  std::vector<std::shared_ptr<CardItem>> FilterCardList() const;
  void OnClickItem(UIGuild_Support_CardRow* row);
  bool GetRequestPossible_DayOfWeek(int32_t rarity) const;
  bool CheckRequest(bool show_toast);
  void OnBtnSupport();
  void OnBtnClose();

  int32_t card_support_request_castle_level() const { return _card_support_request_castle_level; }
  int32_t card_support_response_castle_level() const { return _card_support_response_castle_level; }
  int32_t card_support_request_cooltime() const { return _card_support_request_cooltime; }
  // The most copies of the request's card one member may give; 0 without a
  // message or a card row.
  static int32_t GetSupportPossibleCount(const GuildMessageSupprot* message);

  int32_t current_rarity() const { return _current_rarity; }
  UIGuild_Support_CardRow* current_selected_item() const { return _current_selected_item; }
  const std::vector<UIGuild_Support_CardRow*>& list_item_card() const { return _list_item_card; }

 private:
  std::vector<UIGuild_Support_CardRow*> _list_item_card;
  UIGuild_Support_CardRow* _current_selected_item = nullptr;
  int32_t _current_rarity = 0;
  int32_t _card_support_request_castle_level = 4;
  int32_t _card_support_response_castle_level = 4;
  int32_t _card_support_request_cooltime = 420;
  std::shared_ptr<UserGuildCardSupport> _user_support;
};
