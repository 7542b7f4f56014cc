/*
 * Runs the treasure board's screen from login data to the replacement of a finished or abandoned
 * board. InitUserData takes the current event and sizes the grids, Show then fills cells and
 * collection entries, and Update refreshes the countdowns once a second until the event ends. A
 * replacement goes from OnBtnReset through the popup to Confirmed, the server's reply and the
 * ReplaceBoard coroutine. The screen lock is held from Confirmed to the end of that chain, so
 * every way out of it has to release the lock. Items are pooled and reused across logins.
 */
#include "ui/screens/events/plate/UIEventPlate.h"

#include <chrono>
#include <cmath>
#include <string>

#include "engine/Engine.h"
#include "engine/NameHash.h"
#include "engine/animation/Animator.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "net/client/HttpClient.h"
#include "net/constants/NetConst.h"
#include "net/http/MsgPackMessage.h"
#include "refdata/strings/StringManager.h"
#include "ui/framework/anim/UIBlurredBackground.h"
#include "ui/framework/anim/UIScreenLock.h"
#include "ui/framework/notice/UIInform.h"
#include "ui/framework/popup/UIPopupRoot.h"
#include "ui/screens/events/EventHooks.h"
#include "ui/screens/events/plate/UIEventPlate_Item.h"
#include "userdata/UserDataManager.h"
#include "userdata/events/EventData.h"
#include "userdata/sync/SyncHandler.h"

namespace {

constexpr int kConfirmPerRow = 5;

// Acts only on a change, so the repeated refreshes don't set the same state again; null widgets
// are skipped, as in the two helpers below.
void SetShown(engine::GameObject* o, bool shown) {
  if (o != nullptr && o->activeSelf() != shown) o->SetActive(shown);
}
void SetText(engine::Text* text, const std::string& value) {
  if (text != nullptr && text->text() != value) text->set_text(value);
}
void SetSprite(engine::Image* image, const std::string& name) {
  if (image != nullptr && image->sprite() != name) image->set_sprite(name);
}
void Lock(bool shown) {
  if (UIScreenLock* lock = UIScreenLock::instance()) shown ? lock->Show() : lock->Hide();
}
int64_t Seconds(std::chrono::nanoseconds d) { return std::chrono::duration_cast<std::chrono::seconds>(d).count(); }
// Part seconds are dropped and a time already past counts as zero: 59.9 seconds reads as 59, minus
// 3 as 0.
std::string Span(std::chrono::nanoseconds d) {
  const int64_t s = Seconds(d);
  return StringManager::MakeTimeSpanString(StringManager::Duration::FromSeconds(s < 0 ? 0 : s));
}
std::string Ui(const char* code) { return StringManager::FindUIString(code); }

}  // namespace

// Leaves the object inactive, so the board stays out of sight until Show switches it on.
void UIEventPlate::InitSingleton() {
  UISingleton<UIEventPlate>::InitSingleton();
  SetShown(tr_tooltip, false);
  gameObject()->SetActive(false);
}

// ---- sizes ----

float UIEventPlate::BoardSpan(float spacing, float cell, int count) {
  // Gaps lie only between cells: 5 cells of 100 with spacing 10 take 4 * 10 + 5 * 100 = 540. Zero
  // cells take no space, not a negative gap.
  return count <= 0 ? 0.0f : spacing * static_cast<float>(count - 1) + cell * static_cast<float>(count);
}

float UIEventPlate::ConfirmHeight(float spacing, float cell, int groups) {
  // Rounds up to whole rows: 7 groups give (7 + 4) / 5 = 2 rows. With cells of 100 and spacing 10
  // the height is 210 + 40 = 250; no groups leave just the 40.
  const int rows = (groups + kConfirmPerRow - 1) / kConfirmPerRow;
  return BoardSpan(spacing, cell, rows) + 40.0f;
}

// ---- login ----

void UIEventPlate::InitUserData() {
  if (!UserDataManager::is_instance_created()) return;
  EventManager& events = UserDataManager::instance().event_manager();
  // Null when no event is valid; the other methods test this pointer before using the event, so an
  // early return here leaves the screen unable to open.
  user_event_treasure_ = events.GetValidUserEventTreasure();
  if (user_event_treasure_ == nullptr) return;
  client_data_ = events.GetClientData(user_event_treasure_->event_id);
  if (client_data_ == nullptr) return;
  open_coin_value_ = client_data_->ticket_value;
  _reset_coin_value = client_data_->board_value;
  _row_count = client_data_->row;
  _col_count = client_data_->col;
  _open_max_count = _row_count * _col_count;
  // A time above zero is what lets Update start working; until then it returns at once.
  _next_update_time = engine().time().time() + 1.0f;
  // Every item goes back to the pool; the board is built again on show.
  for (UIEventPlate_Item* item : _list_event_item) {
    item->gameObject()->SetActive(false);
    pool_cells_.push_back(item);
  }
  for (UIEventPlate_Item* item : _list_confirm_item) {
    item->gameObject()->SetActive(false);
    pool_confirm_.push_back(item);
  }
  _list_event_item.clear();
  _list_confirm_item.clear();
  SizeBoard();
}

void UIEventPlate::SizeBoard() {
  if (grid_board != nullptr) {
    grid_board->constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
    grid_board->constraintCount = _col_count;
    if (rt_board != nullptr) {
      rt_board->SetSizeDelta({BoardSpan(grid_board->spacing.x, grid_board->cellSize.x, _col_count),
                              BoardSpan(grid_board->spacing.y, grid_board->cellSize.y, _row_count)});
    }
  }
  // Only the height follows the number of groups; the panel keeps its width.
  if (grid_confirm != nullptr && rt_confirm != nullptr && client_data_ != nullptr) {
    const int groups = static_cast<int>(UserDataManager::instance().event_manager().GetTreasureGroup(client_data_->event_id).size());
    rt_confirm->SetSizeDelta({rt_confirm->sizeDelta().x, ConfirmHeight(grid_confirm->spacing.y, grid_confirm->cellSize.y, groups)});
  }
}

// ---- show and close ----

void UIEventPlate::Show() {
  // Nothing opens without both the event and its client data, which SetupBoard reads for the
  // icons.
  if (user_event_treasure_ == nullptr || client_data_ == nullptr) return;
  gameObject()->SetActive(true);
  if (blurred_background != nullptr) blurred_background->SnapScreen();
  if (EventHooks::Get().confirm_event_shop) EventHooks::Get().confirm_event_shop();
  SetupBoard();
  RefreshConfirm();
  UIBase::Show();
}

void UIEventPlate::OnBtnClose() {
  Sound("effect_default_touch_03");
  OnBtnToolTip(false);
  Hide();
  gameObject()->SetActive(false);
}

void UIEventPlate::OnBtnToolTip(bool open) { SetShown(tr_tooltip, open); }

void UIEventPlate::OnDisable() {
  // Switched off mid-replacement or mid-open: the sequence stops with the
  // board, the lock it holds does not outlive it.
  if (replacing_ || opening_) {
    replacing_ = false;
    opening_ = false;
    Lock(false);
  }
}

void UIEventPlate::Sound(const char* name, int limit) const {
  if (EventHooks::Get().play_sound) EventHooks::Get().play_sound(name, limit);
}

// ---- the board ----

UIEventPlate_Item* UIEventPlate::TakeItem(std::vector<UIEventPlate_Item*>& list, std::vector<UIEventPlate_Item*>& pool,
                                          size_t i, bool confirm) {
  // Callers must ask for indexes in rising order from 0, because a new item is appended at the end
  // of the list and not placed at i. A pooled item is preferred to a newly built one, and null
  // means the source or the parent is not set.
  if (i < list.size()) return list[i];
  UIEventPlate_Item* item = nullptr;
  if (!pool.empty()) {
    item = pool.back();
    pool.pop_back();
  } else {
    engine::GameObject* parent = confirm ? (grid_confirm != nullptr ? grid_confirm->gameObject() : nullptr)
                                         : (grid_board != nullptr ? grid_board->gameObject() : nullptr);
    const auto& source = confirm ? item_source_confirm : item_source;
    if (parent == nullptr || !source) return nullptr;
    item = source(*parent);
    if (item == nullptr) return nullptr;
  }
  item->owner = this;
  list.push_back(item);
  return item;
}

void UIEventPlate::SetupBoard() {
  if (user_event_treasure_ == nullptr) return;
  const int32_t event_id = user_event_treasure_->event_id;
  _list_treasure_item = UserDataManager::instance().event_manager().GetMatrix(event_id);
  for (int32_t row = 0; row < _row_count; ++row) {
    for (int32_t col = 0; col < _col_count; ++col) {
      // Cells are numbered row by row: with 5 columns, row 2 and column 3 is item 3 + 2 * 5 = 13.
      // The column count must therefore match the grid's constraint set in SizeBoard.
      UIEventPlate_Item* item = TakeItem(_list_event_item, pool_cells_, static_cast<size_t>(col + row * _col_count), false);
      if (item == nullptr) return;
      // Stays null when the list has no record for this place; SetupCell is still called, so a
      // reused item doesn't keep its former cell.
      std::shared_ptr<UserEventTreasureMatrix> record;
      for (const auto& cell : _list_treasure_item) {
        if (cell->col == col && cell->row == row) {
          record = cell;
          break;
        }
      }
      item->SetupCell(record, col, row, event_id);
    }
  }
  int open = 0;
  // Counts only records that are no longer closed; a cell without a record doesn't count as open.
  // A 4 x 5 board is complete at 20.
  for (const auto& cell : _list_treasure_item) open += cell->closed ? 0 : 1;
  _is_complete = open >= _open_max_count;
  RefreshResetButton();
  SetupTexts();
  for (engine::Image* icon : icon_coins) SetSprite(icon, client_data_->ticket_icon);
  SetSprite(icon_title, client_data_->title_icon);
  _on_popup = false;
}

void UIEventPlate::RefreshResetButton() {
  // A complete board costs nothing whatever its price, and a price below 1 makes any board free.
  // The price and its coin image give way to the free label and effect together.
  const bool free = _is_complete || _reset_coin_value < 1;
  SetShown(tr_reset_price, !free);
  if (icon_coins.size() > 1 && icon_coins[1] != nullptr) SetShown(icon_coins[1]->gameObject(), !free);
  SetShown(tr_free_label, free);
  SetShown(tr_free_effect, free);
}

void UIEventPlate::RefreshConfirm() {
  if (user_event_treasure_ == nullptr) return;
  const auto groups = UserDataManager::instance().event_manager().GetTreasureGroup(user_event_treasure_->event_id);
  for (size_t i = 0; i < groups.size(); ++i) {
    UIEventPlate_Item* entry = TakeItem(_list_confirm_item, pool_confirm_, i, true);
    if (entry == nullptr) break;
    entry->SetupGroup(groups[i]);
  }
  // Entries left from a longer group list are given a null group, so they don't go on showing old
  // rewards.
  for (size_t i = groups.size(); i < _list_confirm_item.size(); ++i) _list_confirm_item[i]->SetupGroup(nullptr);
}

// ---- texts ----

void UIEventPlate::RefreshText() {
  if (user_event_treasure_ == nullptr) return;
  SetupTexts();
}

void UIEventPlate::SetupTexts() {
  const UserEventTreasure& e = *user_event_treasure_;
  SetText(txt_title, StringManager::GetEventPlateName(e.event_id));
  // A daily maximum of 0 means the limit is never reached, so the price line stays. With a maximum
  // of 10, the tenth dropped ticket swaps it for the limit notice.
  const bool at_max = e.daily_ticket_drop_max > 0 && e.daily_ticket_drop >= e.daily_ticket_drop_max;
  SetShown(tr_price_line, !at_max);
  SetShown(tr_daily_max, at_max);
  daily_countdown_shown_ = at_max && e.remain_end_time_drop() > std::chrono::nanoseconds::zero();
  SetShown(txt_daily_countdown != nullptr ? txt_daily_countdown->gameObject() : nullptr, daily_countdown_shown_);
  if (daily_countdown_shown_) RefreshDailyCountdown();
  if (!at_max) SetText(txt_price_line, StringManager::Format(Ui("EVENT_TRESURE_DESC_1"), {std::to_string(open_coin_value_)}));
  RefreshEventEnd();
  SetText(txt_ticket, "x" + std::to_string(e.ticket_count));
  SetText(txt_reset_price, _reset_coin_value == 0 ? Ui("SHOP_COMBO_FREE") : std::to_string(_reset_coin_value));
  SetText(txt_tooltip[0], Ui("EVENT_TRESURE_DETAIL_1"));
  SetText(txt_tooltip[1], Ui("EVENT_TRESURE_DETAIL_2"));
  SetText(txt_tooltip[2], StringManager::Format(Ui("EVENT_TRESURE_DETAIL_3"), {std::to_string(e.daily_ticket_drop),
                                                                                std::to_string(e.daily_ticket_drop_max)}));
  if (tr_tooltip != nullptr) {
    // Done after the three texts are written, so the tooltip's layout follows their new lengths at
    // once.
    if (auto* rect = tr_tooltip->GetComponent<engine::RectTransform>()) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
  }
}

void UIEventPlate::RefreshEventEnd() {
  SetText(txt_event_end, StringManager::Format(Ui("EVENT_TRESURE_ALERT"), {Span(user_event_treasure_->remain_end_time())}));
}

void UIEventPlate::RefreshDailyCountdown() {
  SetText(txt_daily_countdown, StringManager::Format(Ui("EVENT_TRESURE_LIMIT_2"), {Span(user_event_treasure_->remain_reset_time())}));
}

void UIEventPlate::Update() {
  if (_next_update_time <= 0.0f || engine().time().time() < _next_update_time || user_event_treasure_ == nullptr) return;
  // In the event's last second the board closes itself. Switching the object off also runs
  // OnDisable, which releases the lock of an open or replacement under way.
  if (user_event_treasure_->remain_end_time() < std::chrono::seconds(1)) {
    HideNLockAni();
    gameObject()->SetActive(false);
    return;
  }
  RefreshEventEnd();
  _next_update_time = engine().time().time() + 1.0f;
  if (daily_countdown_shown_) RefreshDailyCountdown();
}

// ---- opening's end and the ticket animation ----

void UIEventPlate::PlayTicketUse() {
  if (ticket_animator != nullptr) ticket_animator->SetTrigger(engine::NameHash("usecandy"));
}

void UIEventPlate::MoveEndEvent() {
  if (user_event_treasure_ == nullptr) return;
  int open = 0;
  // Reads the records from the manager again, because _list_treasure_item is refreshed only by
  // SetupBoard and may predate the cell just opened.
  for (const auto& cell : UserDataManager::instance().event_manager().GetMatrix(user_event_treasure_->event_id)) {
    open += cell->closed ? 0 : 1;
  }
  _is_complete = open >= _open_max_count;
  if (_is_complete) RefreshResetButton();
  // A finished board offers its replacement by itself, unless a popup is already up.
  if (_is_complete && !_on_popup) OnBtnReset();
}

// ---- replacing the board ----

void UIEventPlate::OnBtnReset() {
  if (user_event_treasure_ == nullptr || client_data_ == nullptr) return;
  // Fixed at the press and carried to the request, so the price in the popup and the call sent
  // later agree even if the board's state changes meanwhile.
  const bool complete = _is_complete;
  const int32_t price = complete ? 0 : _reset_coin_value;
  // With a price of 3 and 2 tickets the player gets a warning and no popup. A complete board has
  // price 0 and skips this test.
  if (price != 0 && user_event_treasure_->ticket_count < price) {
    if (UIInform* inform = UIInform::instance()) inform->Single(UIInform::Type_Warn, Ui("EVENT_TOKEN_NOTENOUGH"));
    return;
  }
  UIPopupRoot* popups = UIPopupRoot::instance();
  if (popups == nullptr) return;
  _on_popup = true;
  Sound("effect_default_touch_01");
  // The popup can outlive the board, so its callbacks hold a Ref and check it instead of keeping a
  // bare pointer.
  engine::Ref<UIEventPlate> self(this);
  popups->SpawnPopup(
      UIPopupRoot::BuiltInType::ConfirmPayment, Ui("EVENT_TRESURE_RESET_TITLE"), Ui("EVENT_TRESURE_RESET_DESC"),
      [self, complete](UIPopup&) {
        if (UIEventPlate* s = self.get()) s->Confirmed(complete);
      },
      [self](UIPopup&) {
        if (UIEventPlate* s = self.get()) {
          s->RefreshResetButton();
          s->_on_popup = false;
        }
      },
      price, 0, client_data_->ticket_icon);
}

void UIEventPlate::Confirmed(bool complete) {
  _on_popup = false;
  if (user_event_treasure_ == nullptr) return;
  // Blocks input before the request leaves, so a second replacement can't be started while the
  // reply is awaited.
  Lock(true);
  const int32_t price = complete ? 0 : _reset_coin_value;
  engine::Ref<UIEventPlate> self(this);
  auto done = [self, complete, price](std::shared_ptr<MsgPackMessage> reply) {
    if (UIEventPlate* s = self.get()) {
      s->OnReplaceReply(reply, complete, price);
    } else {
      // With the board gone, nobody else would release the lock taken above.
      Lock(false);
    }
  };
  if (complete) {
    HttpClient::instance().EventTreasureComplete(user_event_treasure_->event_id, done);
  } else {
    HttpClient::instance().EventTreasureReset(user_event_treasure_->event_id, done);
  }
}

void UIEventPlate::OnReplaceReply(const std::shared_ptr<MsgPackMessage>& reply, bool was_complete, int32_t price) {
  if (reply == nullptr || reply->failed()) {
    Lock(false);
    engine::Log("UIEventPlate ComPleteBoardChange ack.failed");
    return;
  }
  // User data is updated before the animation, which reads the new groups from it. Data that can't
  // be read is only logged; the sequence still runs and ends with whatever the manager holds.
  const MsgPackValue* value = reply->get(NetConst::Message_SyncData);
  try {
    if (const SyncData* sync = value != nullptr ? AsSyncNode(*value) : nullptr) UserDataManager::instance().SyncData(sync);
  } catch (const std::exception& e) {
    engine::LogWarning("UIEventPlate new board sync_data unreadable : {0}", e.what());
  }
  // The board was closed while the request was under way. OnDisable didn't release the lock then,
  // since replacing_ was not yet set, so it is done here.
  if (!gameObject()->activeInHierarchy()) {
    Lock(false);
    return;
  }
  // Set before the coroutine starts, so that OnDisable knows it must release the lock if the board
  // is switched off midway.
  replacing_ = true;
  StartCoroutine(ReplaceBoard(!was_complete, price));
}

engine::Routine UIEventPlate::ReplaceBoard(bool was_unfinished, int32_t price) {
  engine::Ref<UIEventPlate> self(this);
  co_await engine::WaitForSeconds(0.5f);
  if (self.get() == nullptr) co_return;
  if (was_unfinished && price > 0) PlayTicketUse();
  // Goes by index and reads the size anew each round, since the list can change while the
  // coroutine waits and an iterator would not survive that.
  for (size_t i = 0; i < _list_event_item.size(); ++i) {
    UIEventPlate_Item* item = _list_event_item[i];
    item->MarkReplacing();
    item->PlayFlip();
    // One sound for every third cell: items 0, 3, 6 and so on, seven times for 20 cells.
    if (i % 3 == 0) Sound("challenge_card_select", 5);
    co_await engine::WaitForSeconds(flip_delay_time);
    if (self.get() == nullptr) co_return;
  }
  co_await engine::WaitForSeconds(0.5f);
  if (self.get() == nullptr) co_return;
  const auto groups = UserDataManager::instance().event_manager().GetTreasureGroup(user_event_treasure_->event_id);
  // Bounded by both lists, as the new board may have a different number of groups than there are
  // entries.
  for (size_t i = 0; i < _list_confirm_item.size() && i < groups.size(); ++i) {
    UIEventPlate_Item* entry = _list_confirm_item[i];
    entry->TakeGroup(groups[i]);
    entry->MarkReplacing(i == 0);
    entry->PlayChange();
  }
  Sound("effect_deck");
  co_await engine::WaitForSeconds(0.5f);
  if (self.get() == nullptr) co_return;
  // The cells get their new records only here, after the flips; the lock is released last, once
  // the board shows them.
  SetupBoard();
  replacing_ = false;
  Lock(false);
}

// ---- the ticket banner ----

void UIEventPlate::Check_n_Show() {
  // Only a rise since the last noted count is announced; an equal or smaller count ends here.
  if (user_event_treasure_ == nullptr || user_event_treasure_->prev_ticket_count() >= user_event_treasure_->ticket_count) return;
  EventHooks& hooks = EventHooks::Get();
  engine::Component* host = hooks.routine_host ? hooks.routine_host() : nullptr;
  // The board is inactive while closed, so a host from the hooks comes first and the board is just
  // the fallback.
  if (host == nullptr) host = this;
  std::shared_ptr<UserEventTreasure> event = user_event_treasure_;
  std::shared_ptr<EventTreasureClientData> data = client_data_;
  // Event and data are passed as parameters, not captured: a coroutine keeps its parameters in its
  // own frame, while captures would die with this temporary lambda at the first wait.
  host->StartCoroutine([](std::shared_ptr<UserEventTreasure> e, std::shared_ptr<EventTreasureClientData> d) -> engine::Routine {
    EventHooks& h = EventHooks::Get();
    if (h.rookie_league_rank_up && h.rookie_league_rank_up()) {
      // Marks the gain as seen without a banner, so it isn't announced later.
      e->UpdatePrevTicket();
      co_return;
    }
    // Looks again every 0.1 seconds until none of these screens is up; a hook that isn't set
    // doesn't hold the banner back.
    while ((h.shop_notice_shown && h.shop_notice_shown()) || (h.hero_win_products && h.hero_win_products()) ||
           (h.rank_up_shown && h.rank_up_shown()) || (h.season_end_busy && h.season_end_busy())) {
      co_await engine::WaitForSeconds(0.1f);
    }
    if (UIPopupRoot* popups = UIPopupRoot::instance(); popups != nullptr && d != nullptr) {
      // The gain is worked out after the wait: 5 tickets now against 2 noted gives 3.
      // UpdatePrevTicket must come after it, or the difference would be lost.
      popups->SpawnNotiBanner(d, e->ticket_count - e->prev_ticket_count(), 0.5f);
    }
    e->UpdatePrevTicket();
  }(event, data));
}
