// The banners and floating labels the popup factory places above every
// screen.

#include <optional>
#include <utility>

#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/GameObjectCache.h"
#include "engine/log/Log.h"
#include "refdata/RefDataManager.h"
#include "refdata/events/RefAttendance.h"
#include "refdata/honor/RefHonorStoryMission.h"
#include "ui/framework/anim/ShowAnimation.h"
#include "ui/framework/banner/UINotiBanner.h"
#include "ui/framework/banner/UITargetState.h"
#include "ui/framework/popup/UIPopupRoot.h"
#include "ui/framework/widgets/layout/CorrectAspectRatio.h"
#include "userdata/events/EventData.h"
#include "userdata/events/RouletteAttendanceData.h"
#include "userdata/honor/HonorSystem.h"
#include "userdata/honor/TrophyData.h"
#include "userdata/quests/UserQuest.h"

namespace {
constexpr int kAnimationOff = -1;
constexpr int kAnimationUntouched = 0;
constexpr int kAnimationOn = 1;
}  // namespace

// Hands each label back to the pool and then empties the map. The order matters: the loop needs
// the entries, and an entry left behind would make the next SpawnTargetState with the same text
// reuse a label that had already been given back.
void UIPopupRoot::PrepareBattle() {
  UISingleton<UIPopupRoot>::PrepareBattle();
  for (auto& [text, label] : _item_map) {
    if (label != nullptr) GameObjectCache::Delete(engine::Ref<engine::Transform>(&label->transform()));
  }
  _item_map.clear();
}

// Returns null without a template, so callers test the result before they show anything. A
// show_animation of 0 leaves the copy's ShowAnimation as it came; the other values switch it on or
// off.
UINotiBanner* UIPopupRoot::MakeBanner(int show_animation) {
  if (banner_source == nullptr) return nullptr;
  UINotiBanner* banner = GameObjectCache::Make(*banner_source, &transform(), 1);
  // A fresh copy keeps the template's world position as its local one.
  banner->transform().SetLocalPosition(banner_source->transform().localPosition());
  banner->gameObject()->SetAsLastSibling();  // the newest lies on top
  if (show_animation != kAnimationUntouched) {
    if (auto* animation = banner->gameObject()->GetComponentInChildren<ShowAnimation>(true)) {
      animation->set_enabled(show_animation == kAnimationOn);
    }
  }
  return banner;
}

// The parameters are taken by value because the routine outlives the call that started it. The
// banner is made only after the delay, so stacking follows the moment of showing: with delays of 3
// and 1 seconds requested together, the first request ends up on top.
engine::Routine UIPopupRoot::DelayedBanner(float delay, int show_animation, std::function<void(UINotiBanner&)> show) {
  co_await engine::WaitForSeconds(delay);
  if (UINotiBanner* banner = MakeBanner(show_animation)) show(*banner);
}

void UIPopupRoot::SpawnNotiBanner(std::shared_ptr<const UserQuest> quest, float delay) {
  if (quest == nullptr) return;
  // Raised at the request rather than at the showing, so quest_noti_count also covers banners
  // still waiting out their delay.
  ++_quest_noti_count;
  StartCoroutine(DelayedBanner(delay, kAnimationOn, [quest](UINotiBanner& b) {
    b.Hold(quest);
    b.Show(*quest);
  }));
}

void UIPopupRoot::SpawnNotiBanner(std::shared_ptr<const UserTrophy> trophy, float delay) {
  if (trophy == nullptr) return;
  StartCoroutine(DelayedBanner(delay, kAnimationOn, [trophy](UINotiBanner& b) {
    // The state is a cache of the record's counts, recomputed before showing.
    std::const_pointer_cast<UserTrophy>(trophy)->UpdateState();
    b.Hold(trophy);
    b.Show(*trophy);
  }));
}

void UIPopupRoot::SpawnNotiBanner(const RefAttendanceRewards* reward, int32_t product_type, float delay) {
  // The table may be reloaded during the delay: the row is found again.
  std::optional<int32_t> key;
  if (reward != nullptr) key = reward->GetKey();
  StartCoroutine(DelayedBanner(delay, kAnimationUntouched, [key, product_type](UINotiBanner& b) {
    const RefAttendanceRewards* row = key ? RefDataManager::GetRefData<RefAttendanceRewards>(*key) : nullptr;
    // Two cases give a null row. A null reward leaves the key empty and is still passed on to
    // Show; a key whose row has gone hides the banner instead.
    if (key && row == nullptr) {
      b.Hide();
      return;
    }
    b.Show(row, product_type);
  }));
}

void UIPopupRoot::SpawnNotiBanner(std::shared_ptr<const UserAttendanceSlot> slot, float delay) {
  StartCoroutine(
      DelayedBanner(delay, kAnimationUntouched, [slot](UINotiBanner& b) {
        // A null slot is not turned away at the call: the banner is still made after the delay and
        // hidden at once.
        if (slot == nullptr) return b.Hide();
        b.Hold(slot);
        b.Show(*slot);
      }));
}

void UIPopupRoot::SpawnNotiBanner(const std::shared_ptr<UserHonorPlayerIconMission>& mission, float delay) {
  if (mission == nullptr) return;
  // Cleared on the shared record before the delay starts, so code that reads the flag during the
  // wait already finds it false.
  mission->show_banner = false;
  std::shared_ptr<const UserHonorPlayerIconMission> held = mission;
  StartCoroutine(DelayedBanner(delay, kAnimationOn, [held](UINotiBanner& b) {
    b.Hold(held);
    b.Show(*held);
  }));
}

void UIPopupRoot::SpawnNotiBanner(const RefHonorStoryMission* mission, float delay) {
  if (mission == nullptr) return;
  const int n = _story_noti_count;
  _story_noti_count = n + 1;
  // Spaces story banners two seconds apart by the number already counted. Three calls in a row
  // with a delay of 1, starting from a count of 0, get 1, 3 and 5 seconds.
  const float effective = 2.0f * static_cast<float>(n) + delay;
  engine::Log("_story_noti_count : {0}, delay_time : {1} ", n + 1, effective);
  StartCoroutine(StoryBanner(mission->GetKey(), effective));
}

void UIPopupRoot::SpawnNotiBanner(std::shared_ptr<const EventTreasureClientData> data, int32_t amount, float delay) {
  StartCoroutine(DelayedBanner(delay, kAnimationUntouched,
                               [data, amount](UINotiBanner& b) {
                                 if (data == nullptr) return b.Hide();
                                 b.Hold(data);
                                 b.Show(*data, amount);
                               }));
}

void UIPopupRoot::SpawnNotiBanner(const std::string& coin_sprite, int32_t amount, float delay) {
  StartCoroutine(DelayedBanner(delay, kAnimationOff, [coin_sprite, amount](UINotiBanner& b) {
    if (b.viewport != nullptr) b.viewport->SetLocalPosition({0.0f, 304.0f, 0.0f});
    b.Show(coin_sprite, amount);
  }));
}

void UIPopupRoot::SpawnNotiBanner(std::shared_ptr<const UserQuestDailyCastleSlot> slot, float delay) {
  if (slot == nullptr) return;
  ++_quest_noti_count;
  StartCoroutine(DelayedBanner(delay, kAnimationOn, [slot](UINotiBanner& b) {
    b.Hold(slot);
    b.Show(*slot);
  }));
}

// Shows without a delay and hands the banner to the caller. The result is null without a template;
// with a null quest the banner is returned without being filled.
UINotiBanner* UIPopupRoot::SpawnNotiBanner_Waiting(UserQuest* quest) {
  UINotiBanner* banner = MakeBanner(kAnimationOn);
  if (banner != nullptr && quest != nullptr) banner->Show_N_Waiting(*quest);
  return banner;
}

// Stores a moment, not a duration: 5 seconds set at time 100 holds story banners until 105. Each
// call overwrites the last, so a smaller value can also bring the moment forward.
void UIPopupRoot::SetNextUnlockTime(float seconds) { _next_unlock_time = engine().time().time() + seconds; }

// Counts rows of the same hero and chapter in the table's own order until the number matches. With
// rows numbered 10, 20 and 30, mission 20 gives 2; a mission not found gives 4, one past the end,
// and without a table the result is 1.
int UIPopupRoot::StoryMissionSequence(const RefHonorStoryMission& mission) {
  int count = 0;
  if (const auto* table = RefDataManager::GetRefDataDic<RefHonorStoryMission>()) {
    for (const auto& [key, row] : *table) {
      const auto* m = dynamic_cast<const RefHonorStoryMission*>(row.get());
      if (m == nullptr || m->hero_ref_id != mission.hero_ref_id || m->chapter != mission.chapter) continue;
      ++count;
      if (m->no == mission.no) return count;
    }
  }
  return count + 1;
}

// The waits run one after another, so the delay starts counting only once the unlock time has
// passed and the upgrade screen has closed.
engine::Routine UIPopupRoot::StoryBanner(int32_t mission_key, float effective) {
  // Checked every frame: a later SetNextUnlockTime extends the wait.
  engine::WaitUntil unlocked([this] { return _next_unlock_time <= engine().time().time(); });
  co_await unlocked;
  engine::WaitUntil upgrade_closed([] {
    // Read anew at each check; an unset hook counts as a closed screen and holds nothing up.
    const auto& open = hooks().upgrade_complete_active;
    return !(open && open());
  });
  co_await upgrade_closed;
  co_await engine::WaitForSeconds(effective);
  // Found again: the story table may have been reloaded while it waited.
  const auto* mission = RefDataManager::GetRefData<RefHonorStoryMission>(mission_key);
  if (mission == nullptr) {
    LowerStoryNotiCount();  // no banner will hide and lower it
    co_return;
  }
  const int sequence = StoryMissionSequence(*mission);
  if (UINotiBanner* banner = MakeBanner(kAnimationOn)) {
    banner->Show(*mission, sequence);
  } else {
    LowerStoryNotiCount();  // no banner to hide: the count would stay raised
  }
}

void UIPopupRoot::SpawnTargetState(const std::string& title, const std::string& text, Vector2f position,
                                   uint8_t state) {
  const auto& recording = hooks().recording_match_all;
  if (recording && recording()) return;
  StartCoroutine(TargetStateRoutine(title, text, position, state));
}

engine::Routine UIPopupRoot::TargetStateRoutine(std::string title, std::string text, Vector2f position,
                                                uint8_t state) {
  UITargetState* label = nullptr;
  // One label per text: a repeated text reuses its label and only passes it the new title, state
  // and position.
  if (auto found = _item_map.find(text); found != _item_map.end()) {
    label = found->second;
  } else if (target_source != nullptr) {
    label = GameObjectCache::Make(*target_source, &transform(), 1);
    label->transform().SetLocalPosition(target_source->transform().localPosition());
    if (auto* aspect = label->gameObject()->GetComponent<CorrectAspectRatio>()) aspect->ResetScale();
    _item_map.emplace(text, label);
  }
  if (label != nullptr) label->Show(title, text, state, position, true);
  // The await also makes this function a coroutine; without any co_ statement it would be a plain
  // function that returns no Routine.
  co_await engine::NextFrame{};
}

// Null when no label carries the text. Don't keep the pointer past PrepareBattle, which gives the
// label back to the pool.
UITargetState* UIPopupRoot::FindTargetState(const std::string& text) const {
  auto found = _item_map.find(text);
  return found != _item_map.end() ? found->second : nullptr;
}
