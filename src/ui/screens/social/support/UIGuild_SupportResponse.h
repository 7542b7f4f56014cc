#pragma once
// The guild's open card-support requests, opened from the guild chat's
// support button: one donation cell per request (oldest first), the
// player's donations today against the day's maximum with the time to the
// daily reset, the wait before the player may ask again, a reward tooltip
// per rarity and the button to the request screen.

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "ui/framework/UISingleton.h"

namespace engine {
class Button;
class LayoutElement;
class LoopScrollRect;
class RectTransform;
class Text;
}  // namespace engine

class GuildMessageSupprot;
class UIBlurredBackground;

class UIGuild_SupportResponse : public UISingleton<UIGuild_SupportResponse> {
 public:
  UIBlurredBackground* background = nullptr;
  engine::LoopScrollRect* loop_scroll_rect = nullptr;
  engine::GameObject* tr_tooltip = nullptr;
  engine::RectTransform* rt_tooltip_bubble = nullptr;
  engine::Text* txt_desc2 = nullptr;
  engine::Text* txt_request_remain_time = nullptr;
  engine::Text* txt_btn_title = nullptr;
  engine::Text* txt_tooltip_desc = nullptr;
  std::vector<engine::Text*> arr_txt_rarity_tooltip;
  engine::LayoutElement* le_desc_info = nullptr;
  engine::Button* btn_request = nullptr;

  void InitSingleton() override;
  void InitUserData() override;
  void Show() override;
  void OnEnable() override;
  void Update() override;

  void Setup();
  void RefreshRequest();
  void RefreshDesc();
  void RefreshMessage();
  void RefreshLoop();
  void SetLastSupportChatTime();
  void RemoveMessage(const std::shared_ptr<GuildMessageSupprot>& message);

  void OnBtnRequest();
  void OnBtnClose();
  void OnBtnToolTip();
  void InActiveToolTip();
  void RefreshToolTip();

  bool refill_loop() const { return _refill_loop; }
  void set_refill_loop(bool value) { _refill_loop = value; }
  const std::vector<std::shared_ptr<GuildMessageSupprot>>& list_message() const { return _list_message; }
  int32_t cur_remain_response_count() const { return _cur_remain_response_count; }
  float next_update_time() const { return _next_update_time; }
  float next_update_time_daily_refresh() const { return _next_update_time_daily_refresh; }
  // How often the tooltip's rows were built (they are rebuilt only after a
  // language or research change).
  int tooltip_builds() const { return _tooltip_builds; }

 private:
  float Now() const;
  // 1 s ahead while under an hour of the day's hours remains, else 30 s.
  float NextRedraw(int64_t remain_seconds) const;
  void SetRemainText(int64_t remain_seconds);

  float _next_update_time = 0.0f;
  float _next_update_time_daily_refresh = 0.0f;
  // What the donation line last showed (the time's two shown units and the
  // count): redrawn each second in the day's last hour, it is formatted
  // anew only when one of them changes, so idle seconds touch no heap.
  std::array<int64_t, 4> _shown_desc{-1, -1, -1, -1};
  std::vector<std::shared_ptr<GuildMessageSupprot>> _list_message;
  bool _refill_loop = false;
  int32_t _cur_remain_response_count = 0;
  int _cur_language_typ = 12;
  int _skill_revision = -1;
  bool _active_tooltip = false;
  int _tooltip_builds = 0;
  uint32_t _refill_run = 0;
};
