/*
 * Runs the hero story screen, where a strip of icons picks the world map (id 0) or a hero and the
 * matching page is shown. InitUserData comes first, since it builds the id list that Show sorts
 * and turns into icons. A tap then goes through OnClickHeroIcon to RefreshPage and, for a hero, to
 * RefreshItem, which binds one slot and one fold-out to each chapter. Icons and rows are kept and
 * bound again for the next hero, and surplus ones are hidden. The current hero, page and open slot
 * are what the handlers share between taps.
 */
#include "ui/screens/modes/story/UIStory.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/GameObjectCache.h"
#include "engine/scene/Messages.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/ScrollRect.h"
#include "refdata/RefDataManager.h"
#include "refdata/actors/RefActor.h"
#include "refdata/constants/AnimationIds.h"
#include "refdata/honor/RefHonorStoryMission.h"
#include "refdata/strings/StringManager.h"
#include "ui/framework/anim/UIBlurredBackground.h"
#include "ui/framework/sound/SoundControl.h"
#include "ui/framework/widgets/hero/UISelectedHeroEffect.h"
#include "ui/framework/widgets/icons/Others_IconsData_Manager.h"
#include "ui/framework/widgets/input/UITouchManager.h"
#include "ui/screens/modes/ModesHooks.h"
#include "ui/screens/modes/story/StoryRows.h"
#include "ui/screens/modes/story/UIStoryPage.h"
#include "ui/screens/modes/story/UIStory_Desc.h"
#include "ui/screens/modes/story/UIStory_HeroIcon.h"
#include "ui/screens/modes/story/UIStory_Slot.h"
#include "userdata/UserDataManager.h"
#include "userdata/honor/HonorSystem.h"

namespace {

constexpr int kIconCacheType = 3;
constexpr int kSlotCacheType = 3;

// Accepts null, so a part that was not assigned is skipped.
void SetActive(engine::GameObject* o, bool on) {
  if (o != nullptr) o->SetActive(on);
}

void PushAchievement() {
  if (const auto& push = ModesHooks::Get().push_achievement) push();
}

// Without user data no hero counts as owned, so the sort and the icons still work.
bool Owned(int32_t hero) { return UserDataManager::is_instance_created() && UserDataManager::instance().FindCard(hero) != nullptr; }

}  // namespace

void UIStory::UIMapStoryButton::SetCountActive(bool active) { SetActive(tr_count_base, active); }

void UIStory::RegisterMessages() {
  // A function's static is initialised once per process, so calling InitSingleton again does not
  // register the handler twice.
  static const bool registered = [] {
    engine::MessageRegistry::Instance().Register<UIStory, uint32_t>("OnTouchEvent", &UIStory::OnTouchEvent);
    return true;
  }();
  (void)registered;
}

void UIStory::InitSingleton() {
  UISingleton<UIStory>::InitSingleton();
  RegisterMessages();
  gameObject()->SetActive(false);
}

// Resets the run's state and rebuilds it in a fixed order. The actor list comes first because
// RefreshNotiData filters by it, and CheckNoti needs the snapshots RefreshNotiData takes. The
// mission total has to be set before SetHeroClearCount prints it.
void UIStory::InitUserData() {
  if (source_hero_icon != nullptr) source_hero_icon->gameObject()->SetActive(false);
  if (source_hero_story_slot != nullptr) source_hero_story_slot->gameObject()->SetActive(false);
  if (source_hero_story_desc != nullptr) source_hero_story_desc->gameObject()->SetActive(false);
  _dic_user_mission.clear();
  _dic_clear_noti.clear();
  _noti_count = 0;
  _active_clear_noti = false;
  _product_slot = nullptr;
  for (UIMapStoryButton& button : array_btn_map_sotry) button.SetCountActive(false);
  BuildActorList();
  RefreshNotiData();
  CheckNoti();
  _all_mission_count = static_cast<int>(StoryRows::All().size());
  SetHeroClearCount();
}

// The world map, then the heroes a player can meet in table order, then
// owned and early-access legendaries the table would not list.
void UIStory::BuildActorList() {
  // One element of value 0, the id that stands for the world map throughout this class.
  _list_actor_id.assign(1, 0);
  const auto listed = [this](int32_t id) { return std::find(_list_actor_id.begin(), _list_actor_id.end(), id) != _list_actor_id.end(); };
  const bool user = UserDataManager::is_instance_created();
  const auto excluded = [user](int32_t id) { return user && UserDataManager::instance().CheckExceptionActors(id); };
  for (const RefActor* actor : StoryRows::Heroes()) {
    if (!excluded(actor->id)) _list_actor_id.push_back(actor->id);
  }
  if (user) {
    for (const auto& card : UserDataManager::instance().card_list()) {
      const RefActor* actor = card != nullptr ? RefDataManager::GetRefData<RefActor>(card->ref_id) : nullptr;
      // A legendary card may already be in the list from the table or from an earlier card, so it
      // is looked up before it is added.
      if (actor != nullptr && actor->rarity == StoryRows::kLegendary && !listed(actor->id) && !excluded(actor->id)) {
        _list_actor_id.push_back(actor->id);
      }
    }
  }
  for (int32_t id : StoryRows::EarlyAccessHeroes()) {
    const RefActor* actor = RefDataManager::GetRefData<RefActor>(id);
    if (actor != nullptr && actor->rarity == StoryRows::kLegendary && !listed(id)) _list_actor_id.push_back(id);
  }
}

void UIStory::SetHeroClearCount() {
  const StoryRows::ClearCounts counts = StoryRows::CountClears();
  int all_cleared = 0;
  for (const auto& [id, count] : counts) {
    // A plain copy for the lambda, since not every compiler lets a lambda capture a structured
    // binding.
    const int32_t hero = id;
    auto button = std::find_if(array_btn_map_sotry.begin(), array_btn_map_sotry.end(),
                               [hero](const UIMapStoryButton& b) { return b.ref_id == hero; });
    if (button == array_btn_map_sotry.end()) continue;
    button->SetCountActive(false);
    if (button->txt_clear_count != nullptr) button->txt_clear_count->set_text(StoryRows::ClearCountText(count));
    // A hero without a record still gets a text but adds nothing to the sum.
    if (count.has_record) all_cleared += count.cleared;
  }
  if (txt_all_clear_count != nullptr) txt_all_clear_count->set_text(fmt::format("{0}/{1}", all_cleared, _all_mission_count));
}

void UIStory::Show() {
  // Starts the touch messages that close the tooltip. OnBtnClose and HideNLockAni end them.
  UITouchManager::instance().AddObject(kTouchDown, gameObject());
  // Taken before the base Show, so the picture holds what was on display before this screen
  // opened.
  if (background != nullptr) background->SnapScreen();
  if (txt_tootip != nullptr) txt_tootip->set_text(StringManager::FindUIString("TROPHY_ICON_DESC"));
  SetActive(tr_tooltip, false);
  _current_page = kWorldMapPage;
  // Also selects the world map through OnClickHeroIcon. On a first opening the object is still
  // inactive here, so that selection makes no sound.
  SetupHeroIcon();
  SetHeroClearCount();
  UISingleton<UIStory>::Show();
  if (sc_hero_root != nullptr) sc_hero_root->set_horizontalNormalizedPosition(0.0f);
}

// Owned heroes first, then by their sort index; the world map leads.
void UIStory::SortActorIds() {
  // For example, with 5 not owned at sort index 1 and 7 owned at index 9, the order is 0, 7, 5.
  // Heroes with equal indexes keep the order they had, and one without a table row sorts as index
  // 0.
  std::stable_sort(_list_actor_id.begin(), _list_actor_id.end(), [](int32_t a, int32_t b) {
    if ((a == 0) != (b == 0)) return a == 0;
    const bool owned_a = Owned(a);
    const bool owned_b = Owned(b);
    if (owned_a != owned_b) return owned_a;
    const RefActor* ra = RefDataManager::GetRefData<RefActor>(a);
    const RefActor* rb = RefDataManager::GetRefData<RefActor>(b);
    return (ra != nullptr ? ra->sort_index() : 0) < (rb != nullptr ? rb->sort_index() : 0);
  });
}

void UIStory::SetupHeroIcon() {
  tr_effect_target = nullptr;
  SortActorIds();
  const Others_IconsData_Manager* icons = Others_IconsData_Manager::instance();
  for (size_t i = 0; i < _list_actor_id.size(); ++i) {
    // The pool grows by one icon at a time, so index i is valid right after the push. If the
    // template or the strip is not set, the loop stops with fewer icons than ids.
    if (i == _list_hero_icon.size()) {
      if (source_hero_icon == nullptr || content_root_hero_icon == nullptr) break;
      _list_hero_icon.push_back(GameObjectCache::Make(*source_hero_icon, content_root_hero_icon, kIconCacheType));
    }
    UIStory_HeroIcon* icon = _list_hero_icon[i];
    const int32_t id = _list_actor_id[i];
    icon->gameObject()->SetActive(true);
    if (id == 0) {
      const auto sprite = icons != nullptr ? icons->GetWorldMapIcon() : nullptr;
      icon->SetupWorldMap(sprite != nullptr ? sprite->name : std::string());
    } else if (const RefActor* actor = RefDataManager::GetRefData<RefActor>(id)) {
      icon->Setup(*actor);
    }
    // The handler holds a Ref and checks it at the tap, so a tap does nothing once the icon is
    // gone.
    engine::Ref<UIStory_HeroIcon> ref(icon);
    icon->SetHandler([this, ref] {
      if (UIStory_HeroIcon* tapped = ref.get()) OnClickHeroIcon(tapped);
    });
  }
  // Surplus icons from a longer list are hidden and kept for later.
  for (size_t i = _list_actor_id.size(); i < _list_hero_icon.size(); ++i) _list_hero_icon[i]->gameObject()->SetActive(false);
  const size_t shown = std::min(_list_actor_id.size(), _list_hero_icon.size());
  for (size_t i = 0; i < shown; ++i) {
    UIStory_HeroIcon* icon = _list_hero_icon[i];
    // Every show starts on the world map.
    if (tr_effect_target == nullptr && icon->ref_id == 0) {
      // -1 matches no icon, so the click below counts as a change and rebuilds the page even when
      // the world map was the last one shown.
      _current_hero_id = -1;
      OnClickHeroIcon(icon);
    }
    if (icon->ref_id == 0) {
      icon->ActiveBtn(true);
      icon->NotiActive(false, 0);
      continue;
    }
    icon->ActiveBtn(Owned(icon->ref_id));
    // Set outright, also to 0: icons are reused for other heroes after the
    // sort, and lowering a count left from the last show would keep a badge
    // this hero does not have.
    icon->NotiActive(true, HeroNotiActiveCount(icon->ref_id));
  }
}

// Only a change of hero rebuilds the page; a second tap on the same icon just plays the sound. The
// target and RefreshPage come before RefreshSelect, which reads both the target and the page
// RefreshPage sets.
void UIStory::OnClickHeroIcon(UIStory_HeroIcon* icon) {
  if (icon == nullptr) return;
  if (icon->ref_id != _current_hero_id) {
    _current_hero_id = icon->ref_id;
    tr_effect_target = &icon->transform();
    RefreshPage();
    RefreshSelect();
    ScrollHeroPageTop();
  }
  if (gameObject()->activeInHierarchy()) {
    if (SoundControl* sound = SoundControl::instance()) sound->PlayUISound(Const::UISound_Default_Touch01, 1);
  }
}

void UIStory::ScrollHeroPageTop() {
  // 1 is the top of a vertical scroll and 0 its bottom.
  if (sc_hero_root_item != nullptr) sc_hero_root_item->set_verticalNormalizedPosition(1.0f);
}

void UIStory::RefreshSelect() {
  const bool hero = _current_page == kHeroPage;
  if (tr_select.size() > 1) {
    SetActive(tr_select[1], hero);
    SetActive(tr_select[0], !hero);
  }
  if (select_effect != nullptr && tr_effect_target != nullptr) select_effect->Setup(*tr_effect_target);
}

void UIStory::RefreshPage() {
  // Nothing has been selected yet.
  if (_current_hero_id == -1) return;
  const bool hero = _current_hero_id != 0;
  if (tr_page_root.size() > 1) {
    SetActive(tr_page_root[0], !hero);
    SetActive(tr_page_root[1], hero);
  }
  _current_page = hero ? kHeroPage : kWorldMapPage;
  if (!hero) return;
  RefreshItem();
  // Played after RefreshItem, when the rows have been bound to this hero.
  if (_product_slot != nullptr) _product_slot->ProductAni();
}

void UIStory::FoldCurrent() {
  if (_current_select_desc != nullptr) _current_select_desc->Hide();
  _current_select_slot = nullptr;
  _current_select_desc = nullptr;
}

// Binds the pooled rows to the current hero's chapters. The open one is folded first, because its
// slot may stand for another chapter afterwards.
void UIStory::RefreshItem() {
  FoldCurrent();
  const std::vector<std::vector<const RefHonorStoryMission*>> chapters = StoryRows::Chapters(_current_hero_id);
  std::shared_ptr<UserHonorStoryMission> record;
  if (UserDataManager::is_instance_created()) {
    record = UserDataManager::instance().honor_system_manager().GetCurrentHeroMission(_current_hero_id);
  }
  if (record == nullptr) {
    engine::Log("user_mission == null");
    return;
  }
  for (size_t n = 0; n < chapters.size(); ++n) {
    // Slots and fold-outs grow in pairs, so one index serves both lists. Making them in turn under
    // the same root also places each fold-out directly below its slot in the column.
    if (n == _list_story_slot.size()) {
      if (source_hero_story_slot == nullptr || source_hero_story_desc == nullptr || content_root_hero_story == nullptr) break;
      _list_story_slot.push_back(GameObjectCache::Make(*source_hero_story_slot, content_root_hero_story, kSlotCacheType));
      _list_story_desc.push_back(GameObjectCache::Make(*source_hero_story_desc, content_root_hero_story, kSlotCacheType));
    }
    UIStory_Slot* slot = _list_story_slot[n];
    UIStory_Desc* desc = _list_story_desc[n];
    engine::Ref<UIStory_Slot> slot_ref(slot);
    engine::Ref<UIStory_Desc> desc_ref(desc);
    slot->Setup(chapters[n], record, [this, slot_ref, desc_ref] { OnClickSlotItem(slot_ref.get(), desc_ref.get()); });
    desc->Setup(chapters[n], record);
    // Rows are reused, so each fold-out is closed again after binding, whatever state the previous
    // hero left it in.
    desc->Hide();
  }
  for (size_t n = chapters.size(); n < _list_story_slot.size(); ++n) {
    _list_story_slot[n]->gameObject()->SetActive(false);
    _list_story_desc[n]->gameObject()->SetActive(false);
  }
}

// Keeps at most one chapter open. A tap on the open slot folds it; a tap on another folds the old
// one before the new pair is stored and shown.
void UIStory::OnClickSlotItem(UIStory_Slot* slot, UIStory_Desc* desc) {
  if (slot == nullptr || desc == nullptr) return;
  if (slot == _current_select_slot) {
    FoldCurrent();
    return;
  }
  FoldCurrent();
  _current_select_slot = slot;
  _current_select_desc = desc;
  slot->CheckActive();
  desc->Show();
}

void UIStory::OnBtnMapStory(int index) {
  UIStoryPage* page = UIStoryPage::instance();
  if (page == nullptr) return;
  // The key only selects the title and text; the page is still given the button's own index.
  const int key = RegionTextKey(index);
  page->Setup_text(StringManager::GetRegionStoryTitle(key), StringManager::GetRegionStoryDesc(key), index);
  page->Show();
  PushAchievement();
}

void UIStory::OnBtnInterview(UIStory_Slot* slot) {
  UIStoryPage* page = UIStoryPage::instance();
  if (page == nullptr || slot == nullptr || slot->ref_story_mission() == nullptr) return;
  page->Setup_text(*slot->ref_story_mission());
  page->Show();
  PushAchievement();
}

void UIStory::OnDownTooltip() {
  // Tells OnTouchEvent to let one touch pass. If the touch that opened the tooltip is reported
  // after this call, it finds false, leaves the tooltip open and sets the flag again, so the next
  // touch closes it.
  _pick_check = false;
  if (tr_tooltip != nullptr) tr_tooltip->SetActive(!tr_tooltip->activeSelf());
}

// A touch anywhere closes the tooltip, except the one that opened it.
void UIStory::OnTouchEvent(uint32_t type) {
  // Other touch types are logged and leave the flag alone, so they cannot use up the touch that is
  // let through.
  if (type != UITouchManager::touch_down) {
    engine::LogWarning("story touch event type error");
    return;
  }
  if (_pick_check && tr_tooltip != nullptr && tr_tooltip->activeSelf()) tr_tooltip->SetActive(false);
  _pick_check = true;
}

// Folds the open chapter and drops the pointers to it and to the chosen icon before the base class
// hides the screen. The next Show relies on a cleared target to select the world map.
void UIStory::Hide() {
  _current_select_slot = nullptr;
  if (_current_select_desc != nullptr) _current_select_desc->Hide();
  _current_select_desc = nullptr;
  tr_effect_target = nullptr;
  UISingleton<UIStory>::Hide();
}

void UIStory::HideNLockAni() {
  UITouchManager::instance().RemoveObject(kTouchDown, gameObject());
  _current_select_slot = nullptr;
  if (_current_select_desc != nullptr) _current_select_desc->Hide();
  _current_select_desc = nullptr;
  tr_effect_target = nullptr;
  UISingleton<UIStory>::HideNLockAni();
}

void UIStory::OnBtnClose() {
  // Touch messages stop before the screen is hidden.
  UITouchManager::instance().RemoveObject(kTouchDown, gameObject());
  Hide();
}
