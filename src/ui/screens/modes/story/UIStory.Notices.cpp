// The story notices of this run: which missions were cleared since the
// screen last looked, per hero and chapter, and the unlock animations the
// clears queue.

#include <algorithm>

#include "refdata/RefDataManager.h"
#include "refdata/honor/RefHonorStoryMission.h"
#include "ui/screens/modes/ModesHooks.h"
#include "ui/screens/modes/story/StoryRows.h"
#include "ui/screens/modes/story/UIStory.h"
#include "ui/screens/modes/story/UIStory_HeroIcon.h"
#include "userdata/UserDataManager.h"
#include "userdata/honor/HonorSystem.h"

namespace {
// Missions whose sub_step_display_known has this value raise no notice when cleared.
constexpr int kStoryOnly = 2;
}  // namespace

// An entry that already exists keeps its state, so registering a mission again does not put out a
// notice that is lit.
void UIStory::ClearNoti::AddMission(int no) {
  dic_noti.try_emplace(no, false);
  max_mission_no = std::max(max_mission_no, no);
}

// Lights or clears a registered mission and ignores an unknown one. The result is true only when
// the highest registered number was lit: with 4 and 5 registered, lighting 4 returns false and
// lighting 5 returns true.
bool UIStory::ClearNoti::ActiveNoti(int no, bool active) {
  auto it = dic_noti.find(no);
  if (it == dic_noti.end()) return false;
  it->second = active;
  return active && no == max_mission_no;
}

bool UIStory::ClearNoti::CheckNoti(int no) const {
  auto it = dic_noti.find(no);
  return it != dic_noti.end() && it->second;
}

int UIStory::ClearNoti::NotiActiveCount() const {
  return static_cast<int>(std::count_if(dic_noti.begin(), dic_noti.end(), [](const auto& entry) { return entry.second; }));
}

// Lit entries are erased, not just switched off, and their number is returned for the caller to
// subtract. Unlit ones stay registered for a later clear.
int UIStory::ClearNoti::InActiveNoti() {
  return static_cast<int>(std::erase_if(dic_noti, [](const auto& entry) { return entry.second; }));
}

// Registers, per hero, the missions a next advance can clear: the current
// one and the one after it (the first of the next chapter when the current
// is a chapter's last).
void UIStory::RefreshNotiData() {
  if (!UserDataManager::is_instance_created()) return;
  const HonorSystemManager& honor = UserDataManager::instance().honor_system_manager();
  for (const auto& [hero, record] : honor.StoryMissionMap()) {
    if (record != nullptr) _dic_user_mission[hero] = record->mission_no;
  }
  for (const RefHonorStoryMission* row : StoryRows::All()) {
    // Heroes missing from the actor list get no notices, so BuildActorList has to run before this.
    if (std::find(_list_actor_id.begin(), _list_actor_id.end(), row->hero_ref_id) == _list_actor_id.end()) continue;
    auto snapshot = _dic_user_mission.find(row->hero_ref_id);
    if (snapshot == _dic_user_mission.end()) continue;
    // With a snapshot of 7, rows 7 and 8 pass. If 8 opens the next chapter, it is registered under
    // that chapter's entry, which is created on first use.
    if (row->no != snapshot->second && row->no != snapshot->second + 1) continue;
    std::shared_ptr<ClearNoti>& noti = _dic_clear_noti[row->hero_ref_id][row->chapter];
    if (noti == nullptr) noti = std::make_shared<ClearNoti>();
    noti->AddMission(row->no);
  }
}

// Compares each hero's snapshot with the live record, lights the notice of a mission passed since
// then, and recounts the total. With snapshot 5 and record 7, mission 5 is lit, the snapshot
// becomes 7, and 7 and 8 are registered for the next round.
void UIStory::CheckNoti() {
  bool changed = false;
  const HonorSystemManager* honor = UserDataManager::is_instance_created() ? &UserDataManager::instance().honor_system_manager() : nullptr;
  for (auto& [hero, snapshot] : _dic_user_mission) {
    const auto record = honor != nullptr ? honor->GetCurrentHeroMission(hero) : nullptr;
    if (record == nullptr) continue;
    // No progress. A record that went back pulls the snapshot back with it and raises nothing.
    if (record->mission_no <= snapshot) {
      snapshot = record->mission_no;
      continue;
    }
    changed = true;
    // Only the snapshot's own mission gets a notice, however far the hero went.
    const auto* mission = RefDataManager::GetRefData<RefHonorStoryMission>(RefHonorStoryMission::MakeKey(snapshot, hero));
    if (mission != nullptr && mission->sub_step_display_known != kStoryOnly) {
      const std::shared_ptr<ClearNoti> noti = GetNoti(hero, mission->chapter);
      // True means no later mission is registered in this chapter, so it was the chapter's last
      // one. The following chapter is then flagged for its unlock animation.
      if (noti != nullptr && noti->ActiveNoti(mission->no, true)) {
        if (const std::shared_ptr<ClearNoti> next = GetNoti(hero, mission->chapter + 1)) next->product = true;
      }
    }
    snapshot = record->mission_no;
  }
  // Left until the loop is over, because it can insert heroes into the very map the loop walks.
  if (changed) RefreshNotiData();
  // Counted afresh from all chapters and not adjusted, so repeated calls cannot add the same
  // notice twice.
  _noti_count = 0;
  for (const auto& [hero, chapters] : _dic_clear_noti) {
    for (const auto& [chapter, noti] : chapters) _noti_count += noti->NotiActiveCount();
  }
  _active_clear_noti = _noti_count > 0;
  RefreshAchievementMark();
}

void UIStory::RefreshAchievementMark() const {
  if (const auto& refresh = ModesHooks::Get().refresh_story_noti) refresh();
}

std::shared_ptr<UIStory::ClearNoti> UIStory::GetNoti(int32_t hero, int chapter) const {
  auto by_hero = _dic_clear_noti.find(hero);
  if (by_hero == _dic_clear_noti.end()) return nullptr;
  auto it = by_hero->second.find(chapter);
  return it != by_hero->second.end() ? it->second : nullptr;
}

// Takes a chapter's lit notices away, lowers the total and updates the hero's badge. The local
// shared pointer keeps the entry alive even after RemoveNoti drops it from the map.
void UIStory::InActiveNoti(int32_t hero, int chapter) {
  const std::shared_ptr<ClearNoti> noti = GetNoti(hero, chapter);
  if (noti == nullptr) return;
  SubNotiCount(noti->InActiveNoti());
  const int remaining = noti->NotiActiveCount();
  for (UIStory_HeroIcon* icon : _list_hero_icon) {
    if (icon->ref_id == hero) icon->NotiActive(true, remaining);
  }
  if (noti->CheckRemove()) RemoveNoti(hero, chapter);
}

void UIStory::RemoveNoti(int32_t hero, int chapter) {
  auto by_hero = _dic_clear_noti.find(hero);
  if (by_hero != _dic_clear_noti.end()) by_hero->second.erase(chapter);
}

int UIStory::HeroNotiActiveCount(int32_t hero) const {
  auto by_hero = _dic_clear_noti.find(hero);
  if (by_hero == _dic_clear_noti.end()) return 0;
  int count = 0;
  for (const auto& [chapter, noti] : by_hero->second) count += noti->NotiActiveCount();
  return count;
}

int UIStory::HeroNotiActiveCount(int32_t hero, int chapter) const {
  const std::shared_ptr<ClearNoti> noti = GetNoti(hero, chapter);
  return noti != nullptr ? noti->NotiActiveCount() : 0;
}

// The flag falls before the mark is refreshed, so the hook sees the new state. While notices
// remain, the mark is left as it is.
void UIStory::SubNotiCount(int count) {
  _noti_count -= count;
  if (_noti_count < 1) {
    _active_clear_noti = false;
    RefreshAchievementMark();
  }
}
