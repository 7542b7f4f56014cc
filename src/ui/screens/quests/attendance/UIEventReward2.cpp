/*
 * Shows the current attendance board and runs its claims. InitUserData picks the first open board
 * of the connect type; Show fills the title, slots and remaining time from it. A slot's claim goes
 * through OnBtnReward to the server, and OnRewardReply merges the answer, plays the reward and
 * then either refreshes the badges or plays the change to a new board. The static look-ups read
 * the shared user and reference data and need no board. Sequences that wait run on a host
 * component and check after each wait that the board still exists.
 */
#include "ui/screens/quests/attendance/UIEventReward2.h"

#include <algorithm>
#include <chrono>

#include "app/MainControl.h"
#include "engine/Engine.h"
#include "engine/NameHash.h"
#include "engine/animation/Animator.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/GameObjectCache.h"
#include "engine/scene/Transform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "net/client/HttpClient.h"
#include "net/http/MsgPackMessage.h"
#include "platform/DeviceTimeZone.h"
#include "refdata/RefDataManager.h"
#include "refdata/constants/AnimationIds.h"
#include "refdata/events/RefAttendance.h"
#include "refdata/strings/StringManager.h"
#include "ui/framework/anim/UIBlurredBackground.h"
#include "ui/framework/popup/UIPopupRoot.h"
#include "ui/framework/widgets/icons/Others_IconsData_Manager.h"
#include "ui/screens/quests/QuestKit.h"
#include "ui/screens/quests/attendance/UIEventReward_Item.h"
#include "userdata/RewardRecords.h"
#include "userdata/UserDataManager.h"
#include "userdata/events/RouletteAttendanceData.h"
#include "userdata/managers/cosmetics/SkinInfo.h"
#include "userdata/managers/cosmetics/SkinManager_Client.h"

using namespace QuestKit;

namespace {

constexpr int kItemPool = 4;
constexpr int kRowPool = 5;

// Null until the user data exists, so the look-ups below must test it and then give an empty
// result or their default.
const AttendanceManager* Attendances() {
  return UserDataManager::is_instance_created() ? &UserDataManager::instance().attendance_manager() : nullptr;
}

// The offset is asked for the given moment and not for now, since a zone's offset can change over
// the year.
Util::DateTime LocalOf(Util::DateTime utc) { return utc + platform::DeviceTimeZone::UtcOffset(utc); }

// The login time in UTC, for the comeback notifications.
Util::DateTime& AccessUtc() {
  // Kept outside the board so that the static PushUseTurnOffLocalSecond can read it. It holds a
  // default time until InitUserData sets it.
  static Util::DateTime at{};
  return at;
}

}  // namespace

// ---- look-ups -------------------------------------------------------------

const RefAttendance* UIEventReward2::GetRefAttendance(int32_t id) {
  const auto* table = RefDataManager::FindRefDataDic<RefAttendance>();
  if (table == nullptr) return nullptr;
  auto it = table->find(id);
  return it != table->end() ? dynamic_cast<const RefAttendance*>(it->second.get()) : nullptr;
}

std::shared_ptr<UserAttendance> UIEventReward2::getUserAttendance(int32_t attend_id) {
  const AttendanceManager* m = Attendances();
  if (m == nullptr) return nullptr;
  // Matched on the record's own attend_id; the map's key is not used.
  for (const auto& [id, a] : m->dic_attendance()) {
    if (a != nullptr && a->attend_id == attend_id) return a;
  }
  return nullptr;
}

// The last reference row of the type, in table order, names the attendance.
std::shared_ptr<UserAttendance> UIEventReward2::getUserAttendance_Type(int32_t type) {
  const auto* table = RefDataManager::FindRefDataDic<RefAttendance>();
  if (table == nullptr) return nullptr;
  const RefAttendance* last = nullptr;
  for (const auto& [id, row] : *table) {
    const auto* ref = dynamic_cast<const RefAttendance*>(row.get());
    if (ref != nullptr && ref->type == type) last = ref;
  }
  // Only that last row counts: if the player has no attendance for it, the answer is null even
  // when an earlier row of the type has one.
  return last != nullptr ? getUserAttendance(last->id) : nullptr;
}

std::vector<std::shared_ptr<UserAttendanceSlot>> UIEventReward2::getAttendanceReward(int32_t attend_id) {
  std::vector<std::shared_ptr<UserAttendanceSlot>> out;
  if (const AttendanceManager* m = Attendances()) {
    for (const auto& [id, s] : m->dic_attendance_slot()) {
      if (s != nullptr && s->attend_id == attend_id) out.push_back(s);
    }
  }
  // Position on the board follows the step, not the order of the map. Slots with equal steps keep
  // their map order.
  std::stable_sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a->attend_step < b->attend_step; });
  return out;
}

std::shared_ptr<UserAttendanceSlot> UIEventReward2::getAttendanceReward_Step(int32_t attend_id, int32_t step) {
  if (const AttendanceManager* m = Attendances()) {
    for (const auto& [id, s] : m->dic_attendance_slot()) {
      if (s != nullptr && s->attend_id == attend_id && s->attend_step == step) return s;
    }
  }
  return nullptr;
}

std::vector<const RefAttendanceRewards*> UIEventReward2::getRefAttendanceReward(int32_t id, int32_t type) {
  std::vector<const RefAttendanceRewards*> out;
  const RefAttendance* ref = GetRefAttendance(id);
  const auto* table = RefDataManager::FindRefDataDic<RefAttendanceRewards>();
  // The type is a check and not a filter: if it differs from the attendance's own type, the whole
  // result is empty.
  if (ref == nullptr || ref->type != type || table == nullptr) return out;
  for (const auto& [key, row] : *table) {
    const auto* r = dynamic_cast<const RefAttendanceRewards*>(row.get());
    if (r != nullptr && r->id == id) out.push_back(r);
  }
  return out;
}

// Types 90, 91 and 94 and skins give a name without an amount. Others put the grouped amount
// directly before the reward's text, so 1500 starts with "1,500" and any space has to come from
// the text itself.
std::string UIEventReward2::getRewardString(const UserAttendanceSlot* slot) {
  if (slot == nullptr) return {};
  const int32_t t = slot->reward_type;
  if (t == 90 || t == 91 || t == 94) return StringManager::GetRewardString(t, slot->reward_ref_id);
  if (t == UIEventReward_Item::kSkin) {
    const SkinInfo* skin = SkinManager_Client::instance().GetSkinInfoToID(slot->reward_ref_id);
    return skin != nullptr ? StringManager::GetSkinName(skin->string_key()) : std::string();
  }
  return N0(slot->reward_amount) + StringManager::GetRewardString(t, slot->reward_ref_id);
}

// Both notification times share the application's daytime window rule.
double UIEventReward2::PushUseLocalSecond(const UserAttendance* attendance) {
  return attendance != nullptr ? MainControl::GetLocalPushTimeSecond(attendance->next_remain_time_date()) : 0.0;
}

// Counts from the login and not from the moment of the call: 3 days means 72 hours after
// AccessUtc, then passed through the window rule.
double UIEventReward2::PushUseTurnOffLocalSecond(int32_t days) {
  return MainControl::GetLocalPushTimeSecond(AccessUtc() + std::chrono::hours(24 * days));
}

// True means that no mark is recorded for this attendance and step, which is also the answer
// before the user data exists.
bool UIEventReward2::CheckMarkComBackAttendance(int32_t attend_id, int32_t step) {
  if (const AttendanceManager* m = Attendances()) {
    for (const auto& [id, mark] : m->dic_attendance_mark()) {
      if (mark != nullptr && mark->attend_id == attend_id && mark->attend_step == step) return false;
    }
  }
  return true;
}

bool UIEventReward2::CheckSkinUI(const UserAttendanceSlot& slot) {
  if (slot.reward_type != UIEventReward_Item::kSkin) return false;
  // A slot past kReserve keeps the skin layout without a possession test, because a player who
  // owns the skin by then would otherwise see the slot change to the plain one. Up to kReserve the
  // skin must be known and not yet owned.
  if (slot.reward_status > UIEventReward_Item::kReserve) return true;
  return SkinManager_Client::instance().GetSkinInfoToID(slot.reward_ref_id) != nullptr &&
         !SkinManager_Client::CheckPossession(slot.reward_ref_id);
}

// ---- the board ------------------------------------------------------------

void UIEventReward2::InitSingleton() {
  UISingleton<UIEventReward2>::InitSingleton();
  Hide();
  SetShown(item_source, false);
  SetShown(item_source_skin, false);
  SetShown(tr_vertical_root, false);
}

void UIEventReward2::InitUserData() {
  UISingleton<UIEventReward2>::InitUserData();
  // The selection comes first: RefreshProductState below reads current_attendance_.
  SelectCurrent();
  AccessUtc() = Util::UtcNow();
  access_time_ = LocalOf(AccessUtc());
  RefreshProductState();
}

void UIEventReward2::SelectCurrent() { current_attendance_ = FirstOpenBoard(); }

// Takes the first entry in map order with status 0 whose reference row is of type kConnect.
// Entries without a reference row are passed over.
std::shared_ptr<UserAttendance> UIEventReward2::FirstOpenBoard() {
  const AttendanceManager* m = Attendances();
  if (m == nullptr) return nullptr;
  for (const auto& [id, a] : m->dic_attendance()) {
    if (a == nullptr || a->status != 0) continue;
    const RefAttendance* ref = GetRefAttendance(a->attend_id);
    if (ref != nullptr && ref->type == kConnect) return a;
  }
  return nullptr;
}

bool UIEventReward2::HasClaimable(int32_t attend_id) {
  if (const AttendanceManager* m = Attendances()) {
    for (const auto& [id, s] : m->dic_attendance_slot()) {
      if (s != nullptr && s->attend_id == attend_id && s->reward_status == UIEventReward_Item::kReserve) return true;
    }
  }
  return false;
}

// Decides whether a banner is due: the board must be marked as updated and still be open.
// BannerRoutine clears the flag once it has handled the banner.
void UIEventReward2::RefreshProductState() {
  show_product_ = current_attendance_ != nullptr && current_attendance_->is_updated && current_attendance_->status == 0;
}

// Looks at the current board only; a claimable slot of another attendance does not raise the
// notice.
bool UIEventReward2::getAttendanceNoticeState() const {
  return current_attendance_ != nullptr && HasClaimable(current_attendance_->attend_id);
}

// Without a current attendance nothing opens. The background is snapped before the base class
// shows the board, so the picture holds the screen underneath and not the board itself. The
// tooltip listening started here is stopped by both OnBtnClose and HideNLockAni.
void UIEventReward2::Show() {
  if (current_attendance_ == nullptr) return;
  if (background != nullptr) background->SnapScreen();
  SetupTitle();
  next_update_time_ = 0.0f;
  // No remaining time gives this key, so the DrawRemain call below writes the text even if the
  // time has not changed since the last opening.
  drawn_remain_ = INT64_MIN;
  SetupSlots();
  if (Hooks().card_pack_tooltip_listen) Hooks().card_pack_tooltip_listen(true);
  UISound(Const::UISound_CardOpen);
  UISingleton<UIEventReward2>::Show();
  DrawRemain();
}

void UIEventReward2::OnBtnClose() {
  UISound(Const::UISound_Default_Touch03);
  if (Hooks().card_pack_tooltip_listen) Hooks().card_pack_tooltip_listen(false);
  Hide();
}

void UIEventReward2::HideNLockAni() {
  if (Hooks().card_pack_tooltip_listen) Hooks().card_pack_tooltip_listen(false);
  UISingleton<UIEventReward2>::HideNLockAni();
}

void UIEventReward2::PushTurnOn() {
  if (background != nullptr) background->SetDontDisable();
  UISingleton<UIEventReward2>::PushTurnOn();
}

void UIEventReward2::SetupTitle() {
  if (current_attendance_ == nullptr) return;
  const int32_t seed = current_attendance_->seed;
  // Only seeds 0 and 1 have texts here; with another seed the title, description and icon stay as
  // they were.
  if (seed != 0 && seed != 1) return;
  SetText(txt_title, StringManager::FindUIString(seed == 1 ? "ATTENDANCE_ROOKIE_TITLE" : "ATTENDANCE_CHAIN_TITLE"));
  SetText(txt_desc, StringManager::FindUIString(seed == 1 ? "ATTENDANCE_ROOKIE_DESC" : "ATTENDANCE_CHAIN_DESC"));
  if (const Others_IconsData_Manager* icons = Others_IconsData_Manager::instance()) {
    // The icon index runs opposite to the seed: seed 1 takes icon 0 and seed 0 takes icon 1.
    SetSprite(img_title, icons->GetIconSideMenu(seed == 1 ? 0 : 1));
  }
}

void UIEventReward2::Update() {
  // Limits the redraw check to once a second.
  if (engine().time().time() < next_update_time_) return;
  next_update_time_ = engine().time().time() + 1.0f;
  DrawRemain();
}

void UIEventReward2::DrawRemain() {
  if (current_attendance_ == nullptr || txt_remain == nullptr) return;
  const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(current_attendance_->next_remain_time()).count();
  // Skips the string work while the visible text would be the same. From 93599 down to 90000
  // seconds the key stays 90000, so above a day the text is rebuilt once an hour.
  if (TimeSpanKey(seconds) == drawn_remain_) return;
  drawn_remain_ = TimeSpanKey(seconds);
  SetText(txt_remain, StringManager::FindUIString("ATTENDANCE_REWARD_TIME") + " " +
                          StringManager::MakeTimeSpanString(StringManager::Duration::FromSeconds(seconds)));
}

// Four slots a row; row holders are made on demand and kept, those past the
// last used one hidden.
void UIEventReward2::SetupSlots() {
  // The old slots go back to the cache before the new ones are made. The animator list is cleared
  // along with them, since it points into those slots.
  for (UIEventReward_Item* item : list_reward_item_) GameObjectCache::Delete(&item->transform());
  list_reward_item_.clear();
  list_event_reward_ani_.clear();
  engine::GameObject* content = content_root != nullptr ? content_root : gameObject();
  size_t rows_used = 0;
  if (current_attendance_ != nullptr && item_source != nullptr && tr_vertical_root != nullptr) {
    const auto slots = getAttendanceReward(current_attendance_->attend_id);
    for (size_t i = 0; i < slots.size(); ++i) {
      // Slot 5 falls in row 1, and nine slots need three rows.
      const size_t row = i / kSlotsPerRow;
      while (list_tr_vertical_.size() <= row) {
        engine::Transform* holder = GameObjectCache::Make(tr_vertical_root->transform(), kRowPool);
        if (holder == nullptr) break;
        holder->SetParent(&content->transform(), false);
        list_tr_vertical_.push_back(holder->gameObject());
      }
      // No row holder could be made: the slots past it are not built.
      if (list_tr_vertical_.size() <= row) break;
      SetShown(list_tr_vertical_[row], true);
      rows_used = row + 1;
      // Without a skin template the flag is false as well, so Setup is never told to treat a plain
      // slot as a skin slot.
      const bool skin = CheckSkinUI(*slots[i]) && item_source_skin != nullptr;
      UIEventReward_Item* item = GameObjectCache::Make(skin ? *item_source_skin : *item_source,
                                                       &list_tr_vertical_[row]->transform(), kItemPool);
      if (item == nullptr) continue;
      item->transform().SetLocalScale({1, 1, 1});
      // InitSingleton hid the templates, so a slot made from one is switched on explicitly.
      item->gameObject()->SetActive(true);
      if (item->animator != nullptr) list_event_reward_ani_.push_back(item->animator);
      item->Setup(slots[i], skin);
      list_reward_item_.push_back(item);
    }
  }
  for (size_t r = std::max<size_t>(rows_used, 0); r < list_tr_vertical_.size(); ++r) {
    if (r >= rows_used) SetShown(list_tr_vertical_[r], false);
  }
}

// Counts the slots still to be claimed, whether they can be claimed now or only later.
// OnRewardReply uses it to recognize the last claim of a board.
int UIEventReward2::OpenSlots() const {
  if (current_attendance_ == nullptr) return 0;
  int n = 0;
  for (const auto& s : getAttendanceReward(current_attendance_->attend_id)) {
    n += s->reward_status == UIEventReward_Item::kFuture || s->reward_status == UIEventReward_Item::kReserve ? 1 : 0;
  }
  return n;
}

// The lock goes up before the request and must come down on each way out: here when the board or
// the item is gone, in OnRewardReply on failure, and in its end callback on success. A new early
// return has to release it too.
void UIEventReward2::OnBtnReward(UIEventReward_Item* item, std::function<void()> result_action) {
  if (item == nullptr || item->attendance_slot() == nullptr) return;
  Lock(true);
  Spinner(true);
  const auto slot = item->attendance_slot();
  engine::Ref<UIEventReward2> self(this);
  engine::Ref<UIEventReward_Item> held(item);
  HttpClient::instance().AttendanceRewards(slot->attend_id, slot->attend_step,
                                           [self, held, result_action](std::shared_ptr<MsgPackMessage> reply) {
                                             UIEventReward2* board = self.get();
                                             UIEventReward_Item* it = held.get();
                                             if (board == nullptr || it == nullptr) {
                                               Spinner(false);
                                               Lock(false);
                                               return;
                                             }
                                             board->OnRewardReply(it, result_action, reply);
                                           });
}

void UIEventReward2::OnRewardReply(UIEventReward_Item* item, std::function<void()> result_action,
                                   const std::shared_ptr<MsgPackMessage>& reply) {
  // The spinner ends with the reply, but the lock stays until the reward has finished flying.
  Spinner(false);
  const auto slot = item->attendance_slot();
  if (reply == nullptr || reply->failed()) {
    engine::LogError("id : {0}, step : {1}", slot->attend_id, slot->attend_step);
    engine::LogError("code : {0}, msg : {1}", reply != nullptr ? reply->error_code() : -1,
                     reply != nullptr ? reply->error_message().value_or("") : std::string());
    Lock(false);
    return;
  }
  // Filled from the slot before the sync is applied, so it describes the reward as it was claimed.
  // The flight starts at the reward image, or at the slot when it has none.
  QuestHooks::FlyIn fly{slot->reward_type, slot->reward_ref_id, slot->reward_amount,
                        item->img_reward != nullptr ? &item->img_reward->transform() : &item->transform(), nullptr};
  const int32_t t = slot->reward_type;
  // The snapshots here and below have to come before ApplySync; afterwards the player data already
  // contains the reward and there is no old state left to animate from.
  if (t == 90 || t == 91 || t == 94) Run(Hooks().prepare_card_state);
  // In this case the skin is presented as a type 30 reward with the skin's
  // discount_payment_amount: an amount of 300 flies as 300 of type 30. The variable t still holds
  // the slot's own type for the check after it.
  if (item->product_ruby()) {
    if (const SkinInfo* skin = SkinManager_Client::instance().GetSkinInfoToID(slot->reward_ref_id)) {
      fly.reward_type = 30;
      fly.reward_ref_id = 0;
      fly.reward_amount = static_cast<int32_t>(skin->discount_payment_amount());
      Run(Hooks().account_lock_save);
    }
  }
  if (t == 10 || t == 11 || t == 30 || t == 31) Run(Hooks().account_lock_save);
  // Must be counted before the sync. A result of 1 means that this claim takes the last open slot.
  const int open_before = OpenSlots();
  ApplySync(*reply);
  fly.reward_set = CommonOutputSet(*reply);
  engine::Ref<UIEventReward2> self(this);
  auto end = [self, open_before, result_action] {
    Lock(false);
    UIEventReward2* board = self.get();
    if (board == nullptr) return;
    const auto slots = board->current_attendance_ != nullptr ? getAttendanceReward(board->current_attendance_->attend_id)
                                                              : std::vector<std::shared_ptr<UserAttendanceSlot>>{};
    // Tested on the data after the sync. If the finished board was replaced, its slots are all at
    // status 1 or lower again and the change is animated. If the last slot was merely claimed, its
    // higher status makes this false and only the badges are refreshed.
    const bool all_open = std::all_of(slots.begin(), slots.end(), [](const auto& s) { return s->reward_status <= 1; });
    if (open_before == 1 && all_open) {
      // On this path result_action is not run; the sequence rebuilds the slots and refreshes the
      // badges through RefreshAttendance.
      Host(board)->StartCoroutine(board->RefreshSequence());
      return;
    }
    board->RefreshNotiState();
    if (result_action) result_action();
  };
  // An installed hook has to run end when it is done, because end is what releases the lock.
  // Without a hook it runs at once.
  if (Hooks().reward_fly_in) {
    Hooks().reward_fly_in(fly, end);
  } else {
    end();
  }
}

// The component that carries the waiting routines. The fallback is used when no hook is installed
// or the hook returns null.
engine::Component* UIEventReward2::Host(engine::Component* fallback) {
  engine::Component* host = Hooks().routine_host ? Hooks().routine_host() : nullptr;
  return host != nullptr ? host : fallback;
}

void UIEventReward2::RefreshNotiState() {
  Run(Hooks().refresh_badges);
  if (Hooks().attendance_badge) Hooks().attendance_badge(getAttendanceNoticeState());
}

void UIEventReward2::RefreshAttendance() {
  SetupTitle();
  RefreshNotiState();
  SelectCurrent();
  SetupSlots();
}

// Runs on the lobby screen so that it outlives the board.
engine::Routine UIEventReward2::RefreshSequence() {
  engine::Ref<UIEventReward2> self(this);
  sequence_ = {};
  // Walks a copy, since SetupSlots may refill the member list while the routine waits.
  for (engine::Animator* ani : std::vector<engine::Animator*>(list_event_reward_ani_)) {
    ani->SetTrigger(engine::NameHash("disappear"));
    ++sequence_.disappeared;
    UISound(Const::UISound_CardOpen, 7);
    co_await engine::WaitForSeconds(refresh_product_disappear_delay);
    // The host can outlive the board, so no member may be touched after a wait before this check.
    if (self.get() == nullptr) co_return;
  }
  RefreshAttendance();
  ++sequence_.rebuilt;
  for (engine::Animator* ani : list_event_reward_ani_) {
    ani->SetTrigger(engine::NameHash("appear"));
    // Each new slot is triggered and then frozen, so it holds the start of its entry. The next
    // loop sets the speeds back to 1 one by one, which makes the slots appear in turn and not all
    // together.
    ani->set_speed(0.0f);
  }
  for (engine::Animator* ani : std::vector<engine::Animator*>(list_event_reward_ani_)) {
    ani->set_speed(1.0f);
    ++sequence_.appeared;
    UISound(Const::UISound_Event_Reward_Appear, 7);
    co_await engine::WaitForSeconds(refresh_product_appear_delay);
    if (self.get() == nullptr) co_return;
  }
}

void UIEventReward2::ProductAttendance() {
  if (Hooks().search_shown && Hooks().search_shown()) return;
  Host(this)->StartCoroutine(BannerRoutine());
}

engine::Routine UIEventReward2::BannerRoutine() {
  engine::Ref<UIEventReward2> self(this);
  if (current_attendance_ == nullptr) co_return;
  // Id and step are copied before the waiting starts, so the banner stays with the step it was
  // started for even if the current attendance changes meanwhile.
  const int32_t id = current_attendance_->attend_id;
  const int32_t step = current_attendance_->attend_step;
  if (Hooks().search_shown && Hooks().search_shown()) co_return;
  // Holds the banner back while the result screen is up, looking again every half second.
  while (Hooks().result_screen_shown && Hooks().result_screen_shown()) {
    co_await engine::WaitForSeconds(0.5f);
    if (self.get() == nullptr) co_return;
  }
  // Looked up after the wait, so the banner shows the slot's state at that time. If the slot no
  // longer exists, no banner appears and show_product_ stays set.
  auto slot = getAttendanceReward_Step(id, step);
  if (slot == nullptr) co_return;
  if (Hooks().attendance_banner) {
    Hooks().attendance_banner(slot, 1.0f);
  } else if (UIPopupRoot* popups = UIPopupRoot::instance()) {
    popups->SpawnNotiBanner(std::shared_ptr<const UserAttendanceSlot>(slot), 1.0f);
  }
  if (UIEventReward2* board = self.get()) board->show_product_ = false;
}
