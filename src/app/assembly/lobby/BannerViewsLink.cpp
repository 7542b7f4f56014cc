#include "app/assembly/lobby/BannerViewsLink.h"

#include <memory>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/widgets/Selectable.h"
#include "ui/framework/banner/UINotiBanner.h"
#include "ui/screens/achievements/AchievementSamples.h"
#include "ui/screens/achievements/UIAchievement_Item.h"
#include "ui/screens/achievements/UIAchievement_Item_Icon.h"
#include "ui/screens/lobby/battletab/BattleTabSamples.h"
#include "ui/screens/lobby/battletab/UIQuestInfo_Item.h"
#include "ui/screens/modes/story/StorySamples.h"
#include "ui/screens/modes/story/UIStory_Desc_Item.h"
#include "userdata/UserDataManager.h"
#include "userdata/honor/HonorSystem.h"
#include "userdata/honor/TrophyData.h"
#include "userdata/quests/UserQuest.h"

namespace {

// A banner copy's view gets its item widget the first time it shows that
// kind; the view's own placeholder children go out of sight. The pool keeps
// the copy, so later banners find the widget already there.
template <class Item, class Build>
Item* ItemOf(engine::GameObject& view, Build build) {
  if (auto* item = view.GetComponentInChildren<Item>(true)) return item;
  for (int i = 0; i < view.transform().childCount(); ++i) view.transform().GetChild(i)->gameObject()->SetActive(false);
  Item* item = build(view);
  item->gameObject()->SetActive(true);
  return item;
}

// The held quest the banner was asked for, so a waiting banner follows its
// progress; a quest no longer held shows as it was.
std::shared_ptr<UserQuest> HeldQuest(const UserQuest& quest) {
  std::shared_ptr<UserQuest> held = UserDataManager::instance().FindQuest(quest.slot_id);
  return held != nullptr && held.get() == &quest ? held : std::make_shared<UserQuest>(quest);
}

void ShowQuest(engine::GameObject& view, const UserQuest& quest) {
  UIQuestInfo_Item* item = ItemOf<UIQuestInfo_Item>(view, BattleTabSamples::BuildBannerQuestItem);
  item->Setup(HeldQuest(quest));
  // A banner's row is not a way into the quest's detail.
  if (engine::GameObject* running = item->tr_state[0]) {
    if (auto* button = running->GetComponent<engine::Selectable>()) button->set_interactable(false);
  }
}

// A copy: the banner refreshes the state of what it shows, not the held row.
void ShowTrophy(engine::GameObject& view, const UserTrophy& trophy) {
  auto shown = std::make_shared<UserTrophy>(trophy);
  shown->UpdateState();
  ItemOf<UIAchievement_Item>(view, AchievementSamples::BuildBannerTrophy)->Setup(shown);
}

void ShowDailyQuest(engine::GameObject& view, const UserQuestDailyCastleSlot& slot) {
  ItemOf<UIAchievement_Item>(view, AchievementSamples::BuildBannerTrophy)->SetupDailyQuest_Banner(slot);
}

void ShowIconMission(engine::GameObject& view, const UserHonorPlayerIconMission& mission) {
  // The bonus view is the one the banner picks while the bonus is on.
  const bool bonus = UINotiBanner::icon_mission_bonus && UINotiBanner::icon_mission_bonus();
  auto* item = ItemOf<UIAchievement_Item_Icon>(
      view, [bonus](engine::GameObject& v) { return AchievementSamples::BuildBannerIconMission(v, bonus); });
  item->Setup(std::make_shared<UserHonorPlayerIconMission>(mission));
}

void ShowStoryMission(engine::GameObject& view, const RefHonorStoryMission& mission, int sub_seq) {
  ItemOf<UIStory_Desc_Item>(view, StorySamples::BuildBannerMissionItem)->SetupForBanner(mission, sub_seq);
}

}  // namespace

namespace BannerViewsLink {

void Install() {
  UINotiBanner::ViewSetup& v = UINotiBanner::view_setup();
  v.quest = ShowQuest;
  v.trophy = ShowTrophy;
  v.daily_quest = ShowDailyQuest;
  v.honor_icon = ShowIconMission;
  v.story = ShowStoryMission;
}

void Uninstall() {
  UINotiBanner::ViewSetup& v = UINotiBanner::view_setup();
  v.quest = {};
  v.trophy = {};
  v.daily_quest = {};
  v.honor_icon = {};
  v.story = {};
}

}  // namespace BannerViewsLink
