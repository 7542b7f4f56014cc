/*
 * Feeds the scroll list of open card requests and keeps the two countdowns beside it current.
 * Setup gathers the requests into _list_message and starts a coroutine that fills the cells once
 * the screen is active. The cells read list_message() by index and take a filled request out again
 * through RemoveMessage. Update redraws a countdown only when its due time has come;
 * RefreshRequest (while a wait runs) and RefreshDesc set those times. RefreshDesc also keeps the
 * number of donations left today, which a cell checks before it sends one.
 */
#include "ui/screens/social/support/UIGuild_SupportResponse.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>

#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/MainControl.h"
#include "engine/scene/Routine.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/LoopScrollRect.h"
#include "foundation/util/NumberFormat.h"
#include "refdata/RefDataManager.h"
#include "refdata/constants/AnimationIds.h"
#include "refdata/constants/ConstKeys.h"
#include "refdata/guild/RefGuildCardSupportLeague.h"
#include "refdata/guild/RefGuildCardSupportRarity.h"
#include "refdata/strings/StringManager.h"
#include "social/guild/GuildDataManager.h"
#include "social/guild/GuildDataManager_Client.h"
#include "social/messages/GuildMessage.h"
#include "social/messages/GuildMessageManager_Client.h"
#include "ui/framework/anim/TurnOnManager.h"
#include "ui/framework/anim/UIBlurredBackground.h"
#include "ui/framework/widgets/input/FieldInputModule.h"
#include "ui/screens/social/UISocial.h"
#include "ui/screens/social/guild/GuildScreenKit.h"
#include "ui/screens/social/support/SupportRules.h"
#include "ui/screens/social/support/UIGuild_Support.h"
#include "userdata/LocalPref.h"
#include "userdata/UserDataManager.h"

namespace {

void SetText(engine::Text* text, const std::string& value) {
  if (text != nullptr) text->set_text(value);
}

// The cast drops the fraction, so 0.9 s left reads as 0 and the request wait already counts as
// over.
int64_t Seconds(Util::Ticks ticks) { return std::chrono::duration_cast<std::chrono::seconds>(ticks).count(); }

// The units the time formatter shows for a remaining time (days and
// hours, hours and minutes, minutes and seconds, or seconds), with a count.
std::array<int64_t, 4> ShownUnits(int64_t seconds, int64_t count) {
  // The leading 0 to 3 tells which pair of units is shown, so 1 h 2 min and 1 min 2 s do not
  // compare equal. With 3725 s left and 4 donations the result is {1, 1, 2, 4}; the odd 5 s are
  // not part of it and cause no redraw.
  const StringManager::Duration d = StringManager::Duration::FromSeconds(seconds);
  if (seconds >= 86400) return {0, d.days, d.hours, count};
  if (seconds >= 3600) return {1, d.hours, d.minutes, count};
  if (seconds >= 60) return {2, d.minutes, d.seconds, count};
  // A time that has run out, even one below zero, counts as 0 seconds.
  return {3, seconds > 0 ? d.seconds : 0, 0, count};
}

std::string TimeText(int64_t seconds) {
  return StringManager::MakeTimeSpanString(StringManager::Duration::FromSeconds(seconds));
}

// Shows the newest requests once the screen is active, giving up after ten
// seconds; a newer run replaces this one.
engine::Routine Refill(engine::Ref<UIGuild_SupportResponse> screen, uint32_t run, const uint32_t* current) {
  const float deadline = engine::MainControl::instance().engine().time().time() + 10.0f;
  while (true) {
    UIGuild_SupportResponse* s = screen.get();
    // The null test has to come first: current points at a member of the screen and dangles once
    // the screen is gone.
    if (s == nullptr || *current != run || s->loop_scroll_rect == nullptr) co_return;
    if (s->gameObject()->activeInHierarchy()) {
      // The list is sorted oldest first, so filling from the end brings the newest requests into
      // view. That happens once per Setup; later runs keep the row the player has scrolled to.
      if (s->refill_loop()) {
        s->loop_scroll_rect->RefillCellsFromEnd(0);
        s->set_refill_loop(false);
      } else {
        s->loop_scroll_rect->RefillCells(s->loop_scroll_rect->firstRow());
      }
      co_return;
    }
    // Without the deadline a screen that is never activated would be polled ten times a second for
    // good.
    if (engine::MainControl::instance().engine().time().time() > deadline) co_return;
    co_await engine::WaitForSeconds(0.1f);
  }
}

}  // namespace

void UIGuild_SupportResponse::InitSingleton() {
  UISingleton<UIGuild_SupportResponse>::InitSingleton();
  gameObject()->SetActive(false);
}

void UIGuild_SupportResponse::InitUserData() {
  if (tr_tooltip != nullptr) tr_tooltip->SetActive(false);
  _list_message.clear();
}

float UIGuild_SupportResponse::Now() const { return engine().time().time(); }

// The hours are taken within the day. 7200 s gives 2, so the next redraw is 30 s away; 88200 s is
// 24.5 h, 24 % 24 is 0, and the redraw comes after 1 s.
float UIGuild_SupportResponse::NextRedraw(int64_t remain_seconds) const {
  const int64_t hours = (remain_seconds / 3600) % 24;
  return Now() + (hours == 0 ? 1.0f : 30.0f);
}

void UIGuild_SupportResponse::Show() {
  if (background != nullptr) background->SnapScreen();
  // Texts and list are prepared before the base class shows the screen; the refill started here
  // waits until the object is active.
  Setup();
  UISingleton<UIGuild_SupportResponse>::Show();
}

// The screen is built active and enabled once before the screens register:
// that is no visit, and the support chat's last-seen time stays as it was.
void UIGuild_SupportResponse::OnEnable() {
  if (UISingletonBase::singletons_initialized) SetLastSupportChatTime();
}

void UIGuild_SupportResponse::Setup() {
  // Dropping the remembered line makes RefreshDesc write it anew on each opening, which also picks
  // up a changed maximum or language. Both this and _refill_loop must be set before the refreshes
  // below, which read them.
  _shown_desc = {-1, -1, -1, -1};
  _refill_loop = true;
  RefreshRequest();
  RefreshMessage();
  RefreshLoop();
}

void UIGuild_SupportResponse::SetRemainText(int64_t remain_seconds) {
  SetText(txt_request_remain_time, GuildScreenKit::Format("TIME_STRING_REMAIN", {TimeText(remain_seconds)}));
}

// Without a support row there is no wait, and the button is open. While a wait runs, the button is
// both greyed and not interactable, and the next redraw of the countdown is scheduled.
void UIGuild_SupportResponse::RefreshRequest() {
  const std::shared_ptr<UserGuildCardSupport> row = SupportRules::UserSupport();
  const int64_t remain = row != nullptr ? Seconds(row->request_remain_time()) : 0;
  const bool waiting = remain > 0;
  if (txt_request_remain_time != nullptr) txt_request_remain_time->gameObject()->SetActive(waiting);
  GuildScreenKit::Grey(txt_btn_title, waiting);
  if (btn_request != nullptr) {
    GuildScreenKit::Grey(btn_request->gameObject()->GetComponent<engine::Image>(), waiting);
    btn_request->set_interactable(!waiting);
  }
  // The due time is left alone here: Update has already cleared it when a wait ends, and a
  // leftover one is cleared on its next pass.
  if (!waiting) return;
  SetRemainText(remain);
  _next_update_time = NextRedraw(remain);
}

void UIGuild_SupportResponse::RefreshDesc() {
  const std::shared_ptr<UserGuildCardSupport> row = SupportRules::UserSupport();
  const int64_t reset = row != nullptr ? Seconds(row->daily_reset_remain_time()) : 0;
  _next_update_time_daily_refresh = NextRedraw(reset);
  const int32_t given = row != nullptr ? row->response_card_amount : 0;
  const float max = SupportRules::DailyMaxResponse();
  // Set before the early return below, so the cells' check stays current even when the text does
  // not change. With a maximum of 20 and 20 given, 0 remain and the count turns red.
  _cur_remain_response_count = static_cast<int32_t>(max) - given;
  const std::array<int64_t, 4> shown = ShownUnits(reset, given);
  if (shown == _shown_desc) return;
  _shown_desc = shown;
  const std::string count = max <= static_cast<float>(given) ? "<color=#CA3434ff>" + std::to_string(given) + "</color>"
                                                              : std::to_string(given);
  const std::string donated = GuildScreenKit::Format("GUILD_DONATE_DESC_2", {count, NumberFormat::General(max)});
  const std::string reset_text =
      GuildScreenKit::Format("GUILD_DONATE_DESC_1", {GuildScreenKit::Format("SHOP_MONTH_REMAIN_2", {TimeText(reset)})});
  SetText(txt_desc2, StringManager::Format("{0} ({1})", {donated, reset_text}));
}

void UIGuild_SupportResponse::RefreshMessage() {
  _list_message.clear();
  GuildMessageManager_Client::instance().dic_guild_message_support().ForEach(
      [this](int64_t, const std::shared_ptr<GuildMessage>& message) {
        auto support = std::dynamic_pointer_cast<GuildMessageSupprot>(message);
        if (support == nullptr) return;
        // A request without a real requester is logged and left out, so no cell is built for it.
        if (support->ack_user.user_id == -1) {
          engine::LogError("support user_id : -1, {0}", support->protocol_date);
          return;
        }
        _list_message.push_back(support);
      });
  // Oldest first, as Refill expects; requests with the same event time keep the order the manager
  // gave them.
  std::stable_sort(_list_message.begin(), _list_message.end(),
                   [](const auto& a, const auto& b) { return a->event_time < b->event_time; });
  // Only the row count is set here. The visible cells change when RefreshLoop runs afterwards.
  if (loop_scroll_rect != nullptr) loop_scroll_rect->totalCount = static_cast<int>(_list_message.size());
  RefreshDesc();
}

void UIGuild_SupportResponse::RefreshLoop() {
  // Raising the number ends a refill still waiting: it compares its own number with this one at
  // each poll. The member's address is passed so that it sees the change.
  ++_refill_run;
  engine::MainControl::instance().StartCoroutine(
      Refill(engine::Ref<UIGuild_SupportResponse>(this), _refill_run, &_refill_run));
}

void UIGuild_SupportResponse::SetLastSupportChatTime() {
  LocalPref::setDateTimePrivate(Const::PrefID_GuildLastChatTime_Support, Util::UtcNow());
}

// Matches by pointer, not by content. The caller must pass its own shared_ptr, not a reference
// into _list_message, because erasing moves the elements while they are compared. The cells on
// show are not refilled here.
void UIGuild_SupportResponse::RemoveMessage(const std::shared_ptr<GuildMessageSupprot>& message) {
  if (message == nullptr) return;
  std::erase(_list_message, message);
  if (loop_scroll_rect != nullptr) loop_scroll_rect->totalCount = static_cast<int>(_list_message.size());
}

void UIGuild_SupportResponse::Update() {
  const float now = Now();
  // 0 means no countdown is running, so an idle screen does not look up the support row for it.
  if (_next_update_time > 0.0f && now >= _next_update_time) {
    const std::shared_ptr<UserGuildCardSupport> row = SupportRules::UserSupport();
    const int64_t remain = row != nullptr ? Seconds(row->request_remain_time()) : 0;
    if (remain > 1) {
      SetRemainText(remain);
      _next_update_time = NextRedraw(remain);
    } else {
      // Cleared first, because RefreshRequest schedules anew only if time is left. At 1 s it draws
      // once more and sets the next second; at 0 it opens the button and the time stays cleared.
      _next_update_time = 0.0f;
      RefreshRequest();
    }
  }
  if (_next_update_time_daily_refresh > 0.0f && now >= _next_update_time_daily_refresh) RefreshDesc();
  // The first touch seen while the tooltip is open only sets the flag, the next one hides it.
  // OnBtnToolTip clears the flag, so each opening starts this count again.
  if (tr_tooltip != nullptr && tr_tooltip->activeSelf() && FieldInputModule::IsTouchDown(false)) {
    if (_active_tooltip) tr_tooltip->SetActive(false);
    _active_tooltip = true;
  }
}

void UIGuild_SupportResponse::OnBtnRequest() {
  if (UIGuild_Support* request = UIGuild_Support::instance()) request->Show();
  PushTurnOn();
}

void UIGuild_SupportResponse::OnBtnClose() {
  // Written on closing as well as on opening, so requests that came in while the screen was open
  // count as seen.
  SetLastSupportChatTime();
  TurnOnManager::Show_UI();
  GuildScreenKit::Sound(Const::UISound_Default_Touch03);
  Hide();
  if (UISocial* social = UISocial::instance()) social->CheckAccountShow(false);
}

void UIGuild_SupportResponse::OnBtnToolTip() {
  _active_tooltip = false;
  if (tr_tooltip == nullptr) return;
  tr_tooltip->SetActive(!tr_tooltip->activeSelf());
  if (tr_tooltip->activeSelf()) RefreshToolTip();
}

void UIGuild_SupportResponse::InActiveToolTip() {
  if (tr_tooltip != nullptr) tr_tooltip->SetActive(false);
}

void UIGuild_SupportResponse::RefreshToolTip() {
  const int language = static_cast<int>(StringManager::cur_language_type());
  const int revision = UserDataManager::instance().skill_manager().revision();
  if (language == _cur_language_typ && revision == _skill_revision) return;
  _cur_language_typ = language;
  _skill_revision = revision;
  ++_tooltip_builds;
  const float reward_rate = SupportRules::ResearchRate(SupportRules::kRewardResearch);
  for (size_t i = 0; i < arr_txt_rarity_tooltip.size(); ++i) {
    engine::Text* text = arr_txt_rarity_tooltip[i];
    if (text == nullptr) continue;
    // Text i stands for rarity i + 1, so the first text shows rarity 1. A rarity without a row has
    // its text hidden.
    const RefGuildCardSupportRarity* row = SupportRules::RarityRow(static_cast<int32_t>(i) + 1);
    text->gameObject()->SetActive(row != nullptr);
    if (row == nullptr) continue;
    const float amount = std::floor(reward_rate * static_cast<float>(row->reward_amount));
    text->set_text(StringManager::GetRarityCard(row->card_rarity) +
                   StringManager::Format(":{0}, {1}", {std::to_string(row->statistics_point),
                                                       NumberFormat::Format(amount, "N0")}) +
                   StringManager::GetRewardString(row->reward_type, 0));
  }
  // The width follows the description text, so it is measured again with each rebuild, as another
  // language changes its length.
  if (le_desc_info != nullptr && txt_tooltip_desc != nullptr) {
    le_desc_info->set_preferredWidth(engine::LayoutUtility::TextPreferredSize(*txt_tooltip_desc, 0));
  }
}
