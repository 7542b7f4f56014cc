#pragma once
// The hero story page of the achievements screen: a strip of hero icons
// headed by the world map; the world-map page with its region stories and
// per-hero clear counts; a hero page listing the hero's chapters as slots
// that unfold into their missions, with the interview of a cleared chapter
// to read.
//
// It also keeps the story notices of this run: when a hero's current
// mission advances while the game runs, the mission just cleared gets a
// notice (badges on the hero's icon, the chapter's slot, the story tab and
// the lobby menu), and clearing a chapter's last mission queues the next
// chapter's unlock animation. Notices live in memory only.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ui/framework/UISingleton.h"

namespace engine {
class GameObject;
class ScrollRect;
class Text;
class Transform;
}  // namespace engine
class RefHonorStoryMission;
class UIBlurredBackground;
class UISelectedHeroEffect;
class UIStory_Desc;
class UIStory_HeroIcon;
class UIStory_Slot;

class UIStory : public UISingleton<UIStory> {
 public:
  static constexpr int kWorldMapPage = 0;
  static constexpr int kHeroPage = 1;
  static constexpr uint32_t kTouchDown = 1;

  // The notice state of one hero's chapter.
  struct ClearNoti {
    int max_mission_no = 0;
    std::map<int, bool> dic_noti;  // mission no -> cleared this run and not yet seen
    bool product = false;          // the chapter's unlock animation is pending

    void AddMission(int no);
    // True when `active` and `no` is the highest registered mission.
    bool ActiveNoti(int no, bool active);
    bool CheckNoti(int no) const;
    int NotiActiveCount() const;
    // Forgets the seen missions; how many there were.
    int InActiveNoti();
    bool CheckRemove() const { return !product && dic_noti.empty(); }
  };

  // A region button of the world-map page: the clear count of one hero.
  struct UIMapStoryButton {
    int32_t ref_id = 0;
    engine::Text* txt_clear_count = nullptr;
    engine::GameObject* tr_count_base = nullptr;
    void SetCountActive(bool active);
  };

  engine::ScrollRect* sc_hero_root_item = nullptr;
  engine::ScrollRect* sc_hero_root = nullptr;
  UIBlurredBackground* background = nullptr;  // may be absent
  std::vector<engine::GameObject*> tr_page_root;  // 0 world map, 1 hero
  engine::Transform* content_root_hero_icon = nullptr;
  UIStory_HeroIcon* source_hero_icon = nullptr;
  engine::Text* txt_all_clear_count = nullptr;
  std::vector<UIMapStoryButton> array_btn_map_sotry;
  UIStory_Slot* source_hero_story_slot = nullptr;
  UIStory_Desc* source_hero_story_desc = nullptr;
  engine::Transform* content_root_hero_story = nullptr;
  UISelectedHeroEffect* select_effect = nullptr;
  std::vector<engine::GameObject*> tr_select;  // 0 world map, 1 hero
  engine::GameObject* tr_tooltip = nullptr;
  engine::Text* txt_tootip = nullptr;

  static void RegisterMessages();

  void InitSingleton() override;
  void InitUserData() override;
  void Show() override;
  void Hide() override;
  void HideNLockAni() override;
  void OnBtnClose();

  // Recomputes the notices after story progress was applied.
  void CheckNoti();
  bool active_clear_noti() const { return _active_clear_noti; }
  int noti_count() const { return _noti_count; }
  std::shared_ptr<ClearNoti> GetNoti(int32_t hero, int chapter) const;
  void InActiveNoti(int32_t hero, int chapter);
  void RemoveNoti(int32_t hero, int chapter);
  int HeroNotiActiveCount(int32_t hero) const;
  int HeroNotiActiveCount(int32_t hero, int chapter) const;
  void SubNotiCount(int count);
  UIStory_Slot* product_slot() const { return _product_slot; }
  void set_product_slot(UIStory_Slot* slot) { _product_slot = slot; }

  void OnClickHeroIcon(UIStory_HeroIcon* icon);
  void OnClickSlotItem(UIStory_Slot* slot, UIStory_Desc* desc);
  void OnBtnMapStory(int index);
  void OnBtnInterview(UIStory_Slot* slot);
  void OnDownTooltip();
  void OnTouchEvent(uint32_t type);

  int current_page() const { return _current_page; }
  int current_hero_id() const { return _current_hero_id; }
  int all_mission_count() const { return _all_mission_count; }
  const std::vector<int32_t>& list_actor_id() const { return _list_actor_id; }
  const std::vector<UIStory_HeroIcon*>& list_hero_icon() const { return _list_hero_icon; }
  const std::vector<UIStory_Slot*>& list_story_slot() const { return _list_story_slot; }
  const std::vector<UIStory_Desc*>& list_story_desc() const { return _list_story_desc; }
  UIStory_Slot* current_select_slot() const { return _current_select_slot; }

  // The text key of a region button's index (1005 shares 1000's texts).
  static int RegionTextKey(int index) { return index == 1005 ? 1000 : index; }

 private:
  void BuildActorList();
  void RefreshNotiData();
  void SetHeroClearCount();
  void SetupHeroIcon();
  void SortActorIds();
  void RefreshPage();
  void RefreshSelect();
  void RefreshItem();
  void FoldCurrent();
  void RefreshAchievementMark() const;
  void ScrollHeroPageTop();

  std::vector<UIStory_HeroIcon*> _list_hero_icon;
  std::vector<int32_t> _list_actor_id;
  int _current_page = kWorldMapPage;
  int _current_hero_id = -1;
  std::vector<UIStory_Slot*> _list_story_slot;
  std::vector<UIStory_Desc*> _list_story_desc;
  UIStory_Slot* _current_select_slot = nullptr;
  UIStory_Desc* _current_select_desc = nullptr;
  engine::Transform* tr_effect_target = nullptr;
  int _all_mission_count = 0;
  bool _active_clear_noti = false;
  int _noti_count = 0;
  UIStory_Slot* _product_slot = nullptr;
  bool _pick_check = false;
  std::map<int32_t, int32_t> _dic_user_mission;
  // Shared with the slots showing them: a slot may outlive its entry.
  std::map<int32_t, std::map<int, std::shared_ptr<ClearNoti>>> _dic_clear_noti;
};
