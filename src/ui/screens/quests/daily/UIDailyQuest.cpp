/*
 * Runs the daily quest popup and the state that outlives its closing. The reset time computed at
 * user data init feeds the countdown, the tooltip and the banner period. A claim goes from
 * OnBtnGetReward through the server's reply and the reward flight to RewardProductComplete, and
 * the input lock taken at its start must be released on each way out. Shown banners are stored as
 * a bit mask in the preferences, with list_show_banner_id_ as its unpacked form.
 */
#include "ui/screens/quests/daily/UIDailyQuest.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/GameObjectCache.h"
#include "engine/scene/Messages.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "net/client/HttpClient.h"
#include "net/http/MsgPackMessage.h"
#include "refdata/constants/AnimationIds.h"
#include "refdata/constants/ConstKeys.h"
#include "refdata/constants/GameConstConfig.h"
#include "refdata/quests/RefQuestConfig.h"
#include "refdata/strings/StringManager.h"
#include "ui/framework/anim/PopupAnimation.h"
#include "ui/framework/anim/TurnOnManager.h"
#include "ui/framework/anim/UIBlurredBackground.h"
#include "ui/framework/popup/UIPopupRoot.h"
#include "ui/framework/widgets/input/UITouchManager.h"
#include "ui/screens/quests/QuestKit.h"
#include "ui/screens/quests/daily/UIDailyQuest_NewItem.h"
#include "ui/screens/quests/daily/UIDailyQuest_OldItem.h"
#include "userdata/LocalPref.h"
#include "userdata/UserDataManager.h"
#include "userdata/quests/QuestManager.h"
#include "userdata/quests/UserQuest.h"

using namespace QuestKit;

namespace {

constexpr int kBattleTab = 3;
constexpr Vector2f kDefaultIconSize{51.2f, 51.2f};
// What a preference date reads when it was never stored.
const Util::DateTime kNever{std::chrono::time_point_cast<Util::Ticks>(
    std::chrono::sys_days{std::chrono::year{1} / std::chrono::January / 1})};

bool RegisterMessages() {
  engine::MessageRegistry::Instance().Register<UIDailyQuest, uint32_t>("OnTouchEvent", &UIDailyQuest::OnTouchEvent);
  return true;
}

bool IsGoldOrCash(int32_t type) { return type == 10 || type == 11 || type == 30 || type == 31; }

// Undoes the zero alpha set by PushTurnOn, half a second after the popup is enabled. It holds a
// Ref and checks it after the wait, since the screen may be gone by then.
engine::Routine RestoreAlpha(engine::Ref<UIDailyQuest> screen) {
  co_await engine::WaitForSeconds(0.5f);
  if (UIDailyQuest* s = screen.get(); s != nullptr && s->canvas_group != nullptr) s->canvas_group->set_alpha(1.0f);
}

}  // namespace

void UIDailyQuest::InitSingleton() {
  // A function-local static is initialised once, so the handler is registered a single time
  // however often this method runs.
  static const bool registered = RegisterMessages();
  (void)registered;
  UISingleton<UIDailyQuest>::InitSingleton();
  Hide();
  SetShown(item_source, false);
  SetShown(tr_tooltip, false);
}

void UIDailyQuest::InitUserData() {
  UISingleton<UIDailyQuest>::InitUserData();
  // Comes before the mask is loaded: the period check inside may clear the stored mask, and the
  // load below must read the result.
  SetRenewTime();
  dailt_reset_ = false;
  RefreshShowBannerID();
}

// Always the next UTC calendar day at the reset hour, also while today's
// hour is still before it.
void UIDailyQuest::SetRenewTime() {
  using namespace std::chrono;
  // With a reset hour of 5, Monday 22:30 gives Tuesday 05:00, and Monday 02:00 gives Tuesday 05:00
  // too, 27 hours ahead.
  const Util::DateTime tomorrow = Util::UtcNow() + days(1);
  const sys_days date = floor<days>(tomorrow);
  // The configured value is cut to a whole hour, so 5.9 counts as 5.
  const int hour = static_cast<int>(std::trunc(RefQuestConfig::GetValue(GameConst::Quest::Config::quest_daily_reset_hour)));
  castle_quest_reset_time_ = time_point_cast<Util::Ticks>(date) + hours(hour);
  // Forgets the last drawn key, so the next Update writes the text again for the new reset time.
  drawn_renew_second_ = INT64_MIN;
  Check_n_ResetBanner_Value();
}

void UIDailyQuest::Check_n_ResetBanner_Value() {
  const Util::DateTime stored = LocalPref::getDateTimePrivate(Const::PrefID_DailyQuest_ShowBanner_ResetTime, kNever);
  // A stored period ends only when its own time has passed. With Tuesday 05:00 stored, a check on
  // Tuesday at 02:00 already computes Wednesday 05:00 but keeps the mask; a check at 05:00 or
  // later clears it and stores the new time. A date that was never stored starts a period at once.
  if (stored == kNever || (stored < castle_quest_reset_time_ && stored <= Util::UtcNow())) {
    LocalPref::setDateTimePrivate(Const::PrefID_DailyQuest_ShowBanner_ResetTime, castle_quest_reset_time_);
    LocalPref::setIntPrivate(Const::PrefID_DailyQuest_ShowBanner, 0);
    RefreshShowBannerID();
  }
}

void UIDailyQuest::RefreshShowBannerID() {
  list_show_banner_id_.clear();
  banner_mask_ = static_cast<uint32_t>(LocalPref::getIntPrivate(Const::PrefID_DailyQuest_ShowBanner, 0));
  // Bit i stands for ref id i + 1: a mask of 37 is 1 + 4 + 32 and unpacks to ids 1, 3 and 6.
  for (size_t i = 0; i < arr_quest_banner_mask.size(); ++i) {
    if ((banner_mask_ & arr_quest_banner_mask[i]) != 0) list_show_banner_id_.push_back(static_cast<int32_t>(i) + 1);
  }
}

void UIDailyQuest::Show() {
  UISound(Const::UISound_CardOpen);
  // The backdrop is snapped and the rows are filled before the base Show, so the popup appears
  // with its content ready.
  if (background != nullptr) background->SnapScreen();
  RefreshNewQuest();
  RefreshOldQuest();
  // Paired with the RemoveObject calls in OnBtnClose and HideNLockAni; a new way of closing the
  // popup needs the same call.
  UITouchManager::instance().AddObject(kTouchDown, gameObject());
  UISingleton<UIDailyQuest>::Show();
}

void UIDailyQuest::OnEnable() {
  if (!Hooks().routine_host) return;
  // The hook's component runs the coroutine, not this popup, and the popup is passed as a Ref.
  if (engine::Component* host = Hooks().routine_host()) host->StartCoroutine(RestoreAlpha(engine::Ref<UIDailyQuest>(this)));
  RefreshOldQuest();
}

// Switches the automatic open and close off and makes the popup transparent before the base class
// turns it on. RestoreAlpha brings the alpha back, while OnBtnClose and HideNLockAni set the flag
// again.
void UIDailyQuest::PushTurnOn() {
  if (popup_animation != nullptr) popup_animation->auto_open_n_close = false;
  if (canvas_group != nullptr) canvas_group->set_alpha(0.0f);
  UISingleton<UIDailyQuest>::PushTurnOn();
}

void UIDailyQuest::HideNLockAni() {
  UITouchManager::instance().RemoveObject(kTouchDown, gameObject());
  if (popup_animation != nullptr) popup_animation->auto_open_n_close = true;
  if (Hooks().shop_package_badge) Hooks().shop_package_badge(true);
  UISingleton<UIDailyQuest>::HideNLockAni();
}

void UIDailyQuest::OnBtnClose() {
  UITouchManager::instance().RemoveObject(kTouchDown, gameObject());
  Run(Hooks().refresh_badges);
  UISound(Const::UISound_Default_Touch03);
  if (Hooks().current_tab && Hooks().current_tab() == kBattleTab) {
    // The hook replaces the TurnOnManager call; one of the two runs, and only when the popup
    // closes over the battle tab.
    if (Hooks().show_stacked) {
      Hooks().show_stacked();
    } else {
      TurnOnManager::Show_UI();
    }
  }
  if (popup_animation != nullptr) {
    popup_animation->auto_open_n_close = true;
    popup_animation->ResetCloseTween();
  }
  if (Hooks().shop_package_badge) Hooks().shop_package_badge(true);
  Hide();
}

void UIDailyQuest::Update() { DrawRenewText(); }

// Rewritten only when what it shows changes: an idle frame formats nothing.
void UIDailyQuest::DrawRenewText() {
  if (txt_renew_time == nullptr) return;
  const int64_t seconds = std::chrono::duration_cast<std::chrono::seconds>(remain_castle_quest_renew()).count();
  if (TimeSpanKey(seconds) == drawn_renew_second_) return;
  drawn_renew_second_ = TimeSpanKey(seconds);
  txt_renew_time->set_text(StringManager::MakeTimeSpanString(StringManager::Duration::FromSeconds(seconds)));
}

void UIDailyQuest::RefreshDailyQuest() {
  RefreshNewQuest();
  SetRenewTime();
}

// True when something can be claimed: an accomplished castle slot or a complete quest. Castle
// slots already claimed are in another state and do not count.
bool UIDailyQuest::CheckActiveNoti() const {
  if (!UserDataManager::is_instance_created()) return false;
  UserDataManager& data = UserDataManager::instance();
  int count = 0;
  for (const auto& slot : data.quest_manager().list_castle_slot()) {
    if (slot != nullptr && slot->state == UIDailyQuest_NewItem::kAccomplished) ++count;
  }
  for (const auto& [id, quest] : data.quest_manager().dic_quest()) {
    if (quest != nullptr && quest->is_complete()) ++count;
  }
  return count > 0;
}

bool UIDailyQuest::CheckNewNoti() const {
  if (!dailt_reset_ || !UserDataManager::is_instance_created()) return false;
  for (const auto& slot : UserDataManager::instance().quest_manager().list_castle_slot()) {
    // The login quest is left out of the test, so waiting for its claim does not turn this notice
    // off, while another accomplished castle quest does.
    if (slot != nullptr && slot->ref_id != login && slot->state == UIDailyQuest_NewItem::kAccomplished) return false;
  }
  return true;
}

void UIDailyQuest::CheckNShowCompleteBanner(int32_t ref_id, float start_delay) {
  // Tested once before the loop, not per slot, so several accomplished slots of one kind still get
  // their banners although the first one marks the kind as shown.
  if (std::find(list_show_banner_id_.begin(), list_show_banner_id_.end(), ref_id) != list_show_banner_id_.end()) return;
  if (!UserDataManager::is_instance_created()) return;
  int k = 0;
  for (const auto& slot : UserDataManager::instance().quest_manager().list_castle_slot()) {
    if (slot == nullptr || slot->ref_id != ref_id || slot->state != UIDailyQuest_NewItem::kAccomplished) continue;
    // Banners are spaced out by counting matches, not slot positions: with a start delay of 1 they
    // come at 1, 3 and 5 seconds.
    const float delay = start_delay + kBannerGap * static_cast<float>(k++);
    if (Hooks().castle_banner) {
      Hooks().castle_banner(slot, delay);
    } else if (UIPopupRoot* popups = UIPopupRoot::instance()) {
      popups->SpawnNotiBanner(std::shared_ptr<const UserQuestDailyCastleSlot>(slot), delay);
    }
    MarkBannerShown(slot->ref_id);
  }
}

void UIDailyQuest::MarkBannerShown(int32_t ref_id) {
  // Ids outside 1 to 6 have no bit. Stopping here also keeps the array index below in range.
  if (ref_id < 1 || ref_id > static_cast<int32_t>(arr_quest_banner_mask.size())) return;
  if (std::find(list_show_banner_id_.begin(), list_show_banner_id_.end(), ref_id) == list_show_banner_id_.end()) {
    list_show_banner_id_.push_back(ref_id);
  }
  // Id 3 uses index 2 and sets bit 4. Setting a bit twice changes nothing, and the list above
  // guards against duplicates itself, so both forms agree.
  banner_mask_ |= arr_quest_banner_mask[static_cast<size_t>(ref_id - 1)];
  LocalPref::setIntPrivate(Const::PrefID_DailyQuest_ShowBanner, static_cast<int32_t>(banner_mask_));
}

// Rows are pooled copies of the template, row i for castle slot i; a
// skipped slot keeps what its row showed (a row made only to reach a later
// index starts hidden).
void UIDailyQuest::RefreshNewQuest() {
  if (!UserDataManager::is_instance_created() || item_source == nullptr) return;
  const auto slots = UserDataManager::instance().quest_manager().list_castle_slot();
  engine::Transform* parent = castle_parent != nullptr ? &castle_parent->transform() : &transform();
  for (size_t i = 0; i < slots.size(); ++i) {
    const auto& slot = slots[i];
    if (slot == nullptr || slot->state == UIDailyQuest_NewItem::kEmpty || slot->ref_id == 0) continue;
    // Rows are made up to index i so that row and slot numbers stay equal. If slots 0 and 1 are
    // skipped, slot 2 makes three rows and Setup shows only the last.
    while (list_castle_quest_item_.size() <= i) {
      UIDailyQuest_NewItem* row = GameObjectCache::Make(*item_source, parent, 1);
      if (row == nullptr) return;
      row->gameObject()->SetActive(false);
      list_castle_quest_item_.push_back(row);
    }
    UIDailyQuest_NewItem* row = list_castle_quest_item_[i];
    row->Setup(slot);
    const size_t at = static_cast<size_t>(slot->ref_id - 1);
    // The id is tested before the lookup because an id below 1 would wrap to a huge unsigned
    // index. Id 1 takes the first size; ids past the end of the list take the default.
    row->SetupSize(slot->ref_id >= 1 && at < arr_new_item_icon_size.size() ? arr_new_item_icon_size[at] : kDefaultIconSize);
  }
  // Rows beyond the current slots are hidden but kept, ready for a later refresh with more slots.
  for (size_t i = slots.size(); i < list_castle_quest_item_.size(); ++i) SetShown(list_castle_quest_item_[i], false);
}

void UIDailyQuest::RefreshOldQuest() {
  if (!UserDataManager::is_instance_created()) return;
  const auto quests = UserDataManager::instance().quest_list();
  // The scene has a fixed set of rows, so the shorter of the two lists sets the limit.
  const size_t n = std::min(quests.size(), arr_old_quest_item.size());
  for (size_t i = 0; i < n; ++i) {
    if (arr_old_quest_item[i] != nullptr) arr_old_quest_item[i]->Setup(quests[i]);
  }
}

void UIDailyQuest::OnBtnGetReward(UIDailyQuest_NewItem* item) {
  if (item == nullptr || item->castle_quest() == nullptr) return;
  // A shared pointer of its own, because the row may be set up with another slot before the reply
  // arrives; the reply must settle the slot that was pressed.
  std::shared_ptr<UserQuestDailyCastleSlot> slot = item->castle_quest();
  engine::Transform* from = item->img_reward_icon != nullptr ? &item->img_reward_icon->transform() : &item->transform();
  // Taken before the request, so a second press cannot send another claim meanwhile. The spinner
  // ends with the reply, the lock only after the reward flight or on failure.
  Lock(true);
  Spinner(true);
  engine::Ref<UIDailyQuest> self(this);
  HttpClient::instance().QuestDailyCastle_Reward(slot->slot_id, [self, slot, from](std::shared_ptr<MsgPackMessage> reply) {
    if (UIDailyQuest* screen = self.get()) {
      screen->OnRewardReply(slot, from, reply);
    } else {
      // With the screen gone nobody else would release these, and input would stay blocked.
      Spinner(false);
      Lock(false);
    }
  });
}

void UIDailyQuest::OnRewardReply(const std::shared_ptr<UserQuestDailyCastleSlot>& slot, engine::Transform* from,
                                 const std::shared_ptr<MsgPackMessage>& reply) {
  Spinner(false);
  if (reply == nullptr || reply->failed()) {
    Lock(false);
    // A missing reply is logged with code -1 and an empty message.
    engine::LogError("Castle_Reward failed! code : {0}, msg : {1}", reply != nullptr ? reply->error_code() : -1,
                     reply != nullptr ? reply->error_message().value_or("") : std::string());
    return;
  }
  if (HasSync(*reply)) {
    // These hooks run before ApplySync, while the user data still holds its values from before the
    // reward.
    if (IsGoldOrCash(slot->reward_type)) Run(Hooks().account_lock_save);
    Run(Hooks().prepare_card_state);
    Run(Hooks().prepare_upgrade_info);
    ApplySync(*reply);
  }
  // The slot was updated in place by the sync: its reward is read now.
  QuestHooks::FlyIn fly{slot->reward_type, slot->reward_ref_id, slot->reward_amount, from, CommonOutputSet(*reply)};
  engine::Ref<UIDailyQuest> self(this);
  // Runs when the flight ends. Should the screen be gone by then, the lock is still released.
  auto end = [self] {
    if (UIDailyQuest* screen = self.get()) {
      screen->RewardProductComplete();
    } else {
      Lock(false);
    }
  };
  if (Hooks().reward_fly_in) {
    Hooks().reward_fly_in(fly, end);
  } else {
    // Without a flight the claim finishes at once, through the same path.
    end();
  }
  // A claim can be what completes the quest for finishing the others, so its banner is checked
  // after the sync has updated the slots.
  CheckNShowCompleteBanner(complete_castle_quest, 0.0f);
}

void UIDailyQuest::RewardProductComplete() {
  Lock(false);
  // The rows are redrawn only now, so the claimed row keeps its look while the reward flies.
  RefreshNewQuest();
}

void UIDailyQuest::OnBtnDownCastleQuestToolTip() {
  // Disarmed so that a touch-down event arriving after this call arms the flag and leaves the
  // tooltip open.
  pick_check_ = false;
  if (tr_tooltip == nullptr) return;
  if (tr_tooltip->activeSelf()) {
    tr_tooltip->SetActive(false);
    return;
  }
  if (btn_castle_info != nullptr) tr_tooltip->transform().SetPosition(btn_castle_info->position());
  using namespace std::chrono;
  // The hour is recovered from the reset time itself: Tuesday 05:00 less Tuesday 00:00 is 5. It is
  // a UTC hour, like the time it comes from.
  const auto since_midnight = castle_quest_reset_time_ - floor<days>(castle_quest_reset_time_);
  const int64_t hour = duration_cast<hours>(since_midnight).count();
  SetText(txt_tooltip, StringManager::Format(StringManager::FindUIString("DAILYQUEST_DESC_TOOLTIP_1"), {std::to_string(hour)}));
  tr_tooltip->SetActive(true);
}

// The touch that opened the tooltip only arms the flag; the next touch-down
// anywhere closes it.
void UIDailyQuest::OnTouchEvent(uint32_t event_bit) {
  if (event_bit != kTouchDown) return;
  if (pick_check_) {
    SetShown(tr_tooltip, false);
    pick_check_ = false;
  }
  pick_check_ = true;
}
