#pragma once
// The treasure board: a time-limited event on which the player spends
// tickets to turn over hidden cells of a rows x columns board. The server
// decides what each cell holds (a reward or a trap). Below the board a
// collection panel lists the board's reward groups and how many of each
// were found. A finished board is replaced free, an unfinished one for a
// ticket price. A ticket banner tells the lobby of tickets gained.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/Color.h"
#include "engine/scene/Routine.h"
#include "ui/framework/UISingleton.h"

namespace engine {
class Animator;
class GameObject;
class GridLayoutGroup;
class Image;
class RectTransform;
class Text;
}  // namespace engine
class MsgPackMessage;
class UIBlurredBackground;
class UIEventPlate_Item;
struct EventTreasureClientData;
struct UserEventTreasure;
struct UserEventTreasureMatrix;

class UIEventPlate : public UISingleton<UIEventPlate> {
 public:
  // ---- set in the scene ----
  engine::GridLayoutGroup* grid_board = nullptr;
  engine::RectTransform* rt_board = nullptr;
  engine::GridLayoutGroup* grid_confirm = nullptr;
  engine::RectTransform* rt_confirm = nullptr;
  std::function<UIEventPlate_Item*(engine::GameObject& parent)> item_source;
  std::function<UIEventPlate_Item*(engine::GameObject& parent)> item_source_confirm;
  UIBlurredBackground* blurred_background = nullptr;
  engine::Text* txt_title = nullptr;
  engine::Image* icon_title = nullptr;
  engine::GameObject* tr_price_line = nullptr;
  engine::Text* txt_price_line = nullptr;
  engine::GameObject* tr_daily_max = nullptr;
  engine::Text* txt_daily_countdown = nullptr;
  engine::Text* txt_event_end = nullptr;
  engine::Text* txt_ticket = nullptr;
  engine::Text* txt_reset_price = nullptr;
  engine::GameObject* tr_reset_price = nullptr;  // the price with its ticket image
  engine::GameObject* tr_free_label = nullptr;
  engine::GameObject* tr_free_effect = nullptr;
  std::vector<engine::Image*> icon_coins;  // [1] stands beside the replace price
  engine::Animator* ticket_animator = nullptr;
  engine::GameObject* tr_tooltip = nullptr;
  std::array<engine::Text*, 3> txt_tooltip{};
  float flip_delay_time = 0.05f;
  std::array<engine::Color, 2> clr_gain_count{};  // [0] a completed group
  // Seconds between two events of an item's clip.
  float clip_event_seconds = 0.15f;

  void InitSingleton() override;
  void InitUserData() override;
  using UIBase::Show;
  void Show() override;
  void OnBtnClose();
  void OnBtnToolTip(bool open);
  void OnBtnReset();
  void RefreshText();
  void Check_n_Show();
  void Update() override;
  void OnDisable() override;

  // ---- for the items ----
  void SetupBoard();
  void RefreshConfirm();
  void MoveEndEvent();
  void PlayTicketUse();
  void Sound(const char* name, int limit = 1) const;
  const std::shared_ptr<UserEventTreasure>& user_event_treasure() const { return user_event_treasure_; }
  const std::shared_ptr<EventTreasureClientData>& client_data() const { return client_data_; }
  int32_t open_coin_value() const { return open_coin_value_; }
  int32_t reset_coin_value() const { return _reset_coin_value; }
  int32_t open_max_count() const { return _open_max_count; }
  bool is_complete() const { return _is_complete; }
  bool on_popup() const { return _on_popup; }
  bool replacing() const { return replacing_; }
  // A cell's open is in flight or being presented (it holds the lock).
  bool opening() const { return opening_; }
  void set_opening(bool value) { opening_ = value; }
  float next_update_time() const { return _next_update_time; }
  const std::vector<UIEventPlate_Item*>& list_event_item() const { return _list_event_item; }
  const std::vector<UIEventPlate_Item*>& list_confirm_item() const { return _list_confirm_item; }

  // The board area's size for a grid, and the collection panel's height
  // for a number of groups (5 entries a row, 20 above and below).
  static float BoardSpan(float spacing, float cell, int count);
  static float ConfirmHeight(float spacing, float cell, int groups);

 private:
  void SizeBoard();
  void RefreshResetButton();
  void SetupTexts();
  void RefreshEventEnd();
  void RefreshDailyCountdown();
  void Confirmed(bool complete);
  void OnReplaceReply(const std::shared_ptr<MsgPackMessage>& reply, bool was_complete, int32_t price);
  engine::Routine ReplaceBoard(bool was_unfinished, int32_t price);
  UIEventPlate_Item* TakeItem(std::vector<UIEventPlate_Item*>& list, std::vector<UIEventPlate_Item*>& pool, size_t i,
                              bool confirm);

  std::shared_ptr<UserEventTreasure> user_event_treasure_;
  std::shared_ptr<EventTreasureClientData> client_data_;
  int32_t open_coin_value_ = 3;
  int32_t _reset_coin_value = 3;
  int32_t _row_count = 4;
  int32_t _col_count = 5;
  int32_t _open_max_count = 20;
  bool _is_complete = false;
  bool _on_popup = false;
  bool replacing_ = false;
  bool opening_ = false;
  bool daily_countdown_shown_ = false;
  float _next_update_time = 0.0f;
  std::vector<UIEventPlate_Item*> _list_event_item;
  std::vector<UIEventPlate_Item*> _list_confirm_item;
  std::vector<UIEventPlate_Item*> pool_cells_;
  std::vector<UIEventPlate_Item*> pool_confirm_;
  std::vector<std::shared_ptr<UserEventTreasureMatrix>> _list_treasure_item;
};
