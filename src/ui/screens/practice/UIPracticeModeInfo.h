#pragma once
// The practice screen: the current league's stages as slots, each with its
// unfolding level panel, the cleared and recorded level counts, and the
// record of the level last started, which the match reads once at set-up.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/scene/Routine.h"
#include "match/modes/ModeScreens.h"
#include "ui/framework/UISingleton.h"
#include "ui/framework/widgets/fly/UIMoveToObj.h"
#include "ui/screens/practice/PracticeRules.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
class ScrollRect;
class Text;
class Transform;
}  // namespace engine
class RefSingleModeRewards;
class UIBlurredBackground;
class UIEventHandler;
class UIPracticeModeInfo_desc;
class UIPracticeModeInfo_slot;
class UIPracticeModeInfo_slot_row_item;
class UIPracticeModeInfo_tabs;
class UIPracticeModeReward_Item;

class UIPracticeModeInfo : public UISingleton<UIPracticeModeInfo> {
 public:
  struct SelectedInfo {
    int32_t league_id = 0;
    int32_t stage_id = 0;
    int32_t level_id = 0;
  };

  engine::Text* txt_clear_count = nullptr;
  UIBlurredBackground* background = nullptr;
  engine::Transform* content_root = nullptr;
  UIPracticeModeInfo_slot* slot_source = nullptr;
  UIPracticeModeInfo_desc* desc_source = nullptr;
  engine::RectTransform* rt_viewport = nullptr;
  engine::RectTransform* rt_reward_info = nullptr;
  engine::ScrollRect* view_scroll = nullptr;
  // One tab per league that has stages; made at each set-up.
  UIPracticeModeInfo_tabs* league_tabs = nullptr;
  // The new-star and unlock effects; their animations raise numbered events
  // that the handlers pass on to the target slot.
  engine::GameObject* tr_effect_star = nullptr;
  engine::GameObject* tr_effect_base = nullptr;
  UIEventHandler* star_animation_event_handler = nullptr;
  UIEventHandler* animation_event_handler = nullptr;
  float star_product_delay_time = 0.5f;
  float base_product_delay_time = 0.0f;
  // [0] lit star, [1] unlit star.
  std::vector<std::string> icons_clear;

  // The star gauge of the reward panel: a filled image from 0 to the
  // largest reward threshold, parent of its grid lines and reward items.
  engine::Image* gauge_reward_process = nullptr;
  engine::Image* gauge_grid_source = nullptr;
  // The moving tip of a filling gauge and the mark left where it stopped.
  engine::RectTransform* rt_gauge_flare = nullptr;
  engine::RectTransform* rt_gauge_flare_arrive = nullptr;
  engine::Text* txt_process_count = nullptr;
  UIPracticeModeReward_Item* reward_item_source = nullptr;
  // How a claimed gold, ruby or card-like icon flies.
  UIMoveToObj::MovetoParam gold_move_param;
  UIMoveToObj::MovetoParam cash_move_param;
  UIMoveToObj::MovetoParam card_move_param;

  void InitSingleton() override;
  void InitUserData() override;
  void Show() override;
  void Hide() override;
  void HideNLockAni() override;

  void OnBtnClose();
  void OnTab(int32_t league_id);
  // A league tab's tap: the list shows that league's stages from the top.
  void OnBtnLeagueTab(int32_t league_id);
  void OnClickSlotItem(UIPracticeModeInfo_slot* slot, UIPracticeModeInfo_desc* desc);
  void OnSelectItem(UIPracticeModeInfo_slot* slot) { _selected_slot = slot; }

  int32_t GetStageStarCount(int32_t league_id, int32_t stage_id) const;
  const std::vector<const RefSingleModeRewards*>* GetSingleReward(int32_t league_id, int32_t stage_id) const;
  int32_t current_league_normal_star() const;
  void ClearCheck(bool desc_check);
  void RefreshClearCount();
  // The reward panel: item states, the grid (built once), the fill.
  void UpdateGaugeGrid();
  // Every grid line and reward item back to the pool; the next update
  // builds them anew.
  void RemoveAllGaugeGrid();
  // Fills the gauge towards `target` (0..1) after a second's pause.
  void OnCompleteTargetGauge(float target);
  int32_t clear_count() const { return _clear_count; }
  int32_t gauge_grid_count() const { return _gauge_grid_count; }
  const std::vector<engine::Image*>& gauge_grids() const { return _gauge_grid_list; }
  const std::vector<UIPracticeModeReward_Item*>& reward_items() const { return _list_reward_item; }
  void SetSelectedInfo(int32_t league_id, int32_t stage_id, int32_t level_id) {
    _cur_selected_info = {league_id, stage_id, level_id};
  }
  SelectedInfo GetCurSelectedInfo() const { return _cur_selected_info; }
  UIPracticeModeInfo_slot* Selected_Slot() const { return _selected_slot; }
  UIPracticeModeInfo_slot* product_slot() const { return _product_slot; }
  UIPracticeModeInfo_slot* star_product_target() const { return _star_product_targer; }
  bool noti_active() const { return _noti_active; }
  void set_noti_active(bool v) { _noti_active = v; }
  void RemoveProductSlot();
  void RemoveSelect();
  // Scrolls the list to the open slot over 0.2 s (first slot at the top).
  void SetScrollPosition();
  // The new star's effect on the star target, then (from its event 5) the
  // unlock effect on the product slot; both wait for the player to be back
  // in the lobby.
  void StarGetProduct();
  void BaseGetProduct();
  // Keeps the star effect on its star while the list scrolls.
  void Update() override;
  // A touch-down (1) or drag (4) on an unlocked unit icon of the list shows
  // its card's tooltip; elsewhere, or a second tap on the same icon, closes it.
  void OnTouchEvent(uint32_t type);
  UIPracticeModeInfo_slot* SlotOfStage(int32_t stage_id) const;
  bool NotiActive();
  void RegisterPickItem(UIPracticeModeInfo_slot_row_item* item);
  const std::map<engine::RectTransform*, UIPracticeModeInfo_slot_row_item*>& pick_items() const { return _dic_pick_check; }

  // The rules' view of the player's clears and of this league's totals.
  const PracticeRules::StageConfig& config() const { return _config; }
  bool Cleared(int32_t league_id, int32_t stage_id, int32_t level_id) const;
  PracticeRules::StarTotals Totals() const;
  int32_t cur_league_id() const { return _cur_league_id; }
  const std::vector<UIPracticeModeInfo_slot*>& slots() const { return _list_info_slot; }
  const std::vector<UIPracticeModeInfo_desc*>& descs() const { return _list_info_desc; }
  UIPracticeModeInfo_desc* select_desc() const { return _select_desc; }

 private:
  void Setup();
  void SetupLeagueTabs();
  void ApplyViewportLayout();
  void InstallModeScreens();
  engine::Routine StarProduct(engine::Ref<UIPracticeModeInfo> self, engine::Ref<UIPracticeModeInfo_slot> target);
  engine::Routine BaseProduct(engine::Ref<UIPracticeModeInfo> self, engine::Ref<UIPracticeModeInfo_slot> target);
  engine::Component& RoutineHost();
  void BuildGaugeGrid();
  UIPracticeModeInfo_slot_row_item* PickItem() const;
  void ListenToTouches(bool listen);
  void SetProcessText();
  engine::Routine GaugeFill(engine::Ref<UIPracticeModeInfo> self, float target);

  int32_t _cur_league_id = 1;
  PracticeRules::StageConfig _config;
  std::map<int32_t, std::map<int32_t, std::vector<const RefSingleModeRewards*>>> _dic_list_reward;
  std::map<int32_t, int32_t> _dic_normal_star_count;
  std::vector<UIPracticeModeInfo_slot*> _list_info_slot;
  std::vector<UIPracticeModeInfo_desc*> _list_info_desc;
  UIPracticeModeInfo_slot* _select_slot = nullptr;
  UIPracticeModeInfo_desc* _select_desc = nullptr;
  UIPracticeModeInfo_slot* _selected_slot = nullptr;
  SelectedInfo _cur_selected_info;
  UIPracticeModeInfo_slot* _product_slot = nullptr;
  UIPracticeModeInfo_slot* _star_product_targer = nullptr;
  bool _noti_active = true;
  int32_t _clear_count = 0;
  float _aspect_ratio = 0.5625f;
  std::map<engine::RectTransform*, UIPracticeModeInfo_slot_row_item*> _dic_pick_check;
  std::vector<engine::Image*> _gauge_grid_list;
  std::vector<UIPracticeModeReward_Item*> _list_reward_item;
  int32_t _gauge_grid_count = 0;
};
