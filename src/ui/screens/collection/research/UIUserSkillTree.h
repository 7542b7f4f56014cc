#pragma once
// The research screen: a grid of the account's research skills and, for
// the selected one, its level, its value now and at the next level, what the
// next level needs (or what keeps the level in force), the upgrade button
// and the reset of the whole tree. The state comes from the skill manager;
// upgrades and resets go through it. A tooltip opened by a press closes at
// the second touch-down after it opened.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Color.h"
#include "ui/framework/UISingleton.h"

namespace engine {
class Animator;
class Button;
class GameObject;
class Graphic;
class Image;
class Text;
}  // namespace engine

class UIBlurredBackground;
class UIMultipleIconItem;
class UIUserSkillTree_Item;
struct SkillStanding;

class UIUserSkillTree : public UISingleton<UIUserSkillTree> {
 public:
  UIBlurredBackground* background = nullptr;
  engine::GameObject* tr_content_root = nullptr;
  UIUserSkillTree_Item* item_source = nullptr;
  UIMultipleIconItem* item_multipleicon = nullptr;
  engine::GameObject* tr_tooltip = nullptr;
  engine::Text* txt_tooltip = nullptr;
  engine::GameObject* tr_info_btn = nullptr;
  engine::GameObject* tr_btn_detail = nullptr;
  engine::GameObject* tr_info_root = nullptr;
  engine::GameObject* tr_lock_loot = nullptr;
  engine::Text* txt_lock_desc = nullptr;
  engine::GameObject* tr_effect_outline = nullptr;
  engine::GameObject* tr_effect_btn_outline = nullptr;
  engine::GameObject* tr_effect_penalty = nullptr;
  engine::GameObject* tr_basic_benefits_root = nullptr;
  engine::GameObject* tr_next_root = nullptr;
  engine::Image* icon_arrow = nullptr;
  engine::GameObject* tr_maintain_point_root = nullptr;
  engine::Text* txt_maintain_point = nullptr;
  engine::GameObject* tr_btn_point = nullptr;
  engine::Image* icon_upgrade = nullptr;
  engine::Text* txt_need_research_point = nullptr;
  engine::GameObject* img_need_point_root = nullptr;
  engine::Text* txt_need_point = nullptr;
  engine::Text* txt_need_point_title = nullptr;
  engine::GameObject* icon_value = nullptr;
  engine::Text* txt_skill_point = nullptr;
  engine::Text* txt_reset_payment_amount = nullptr;
  engine::Image* icon_reset_payment = nullptr;
  engine::Text* txt_current_skill_title = nullptr;
  engine::Text* txt_current_skill_desc = nullptr;
  engine::Text* txt_current_skill_level = nullptr;
  engine::Text* txt_current_skill_value = nullptr;
  engine::Text* txt_current_value_sub = nullptr;
  engine::Text* txt_next_skill_value = nullptr;
  engine::Text* txt_next_value_sub = nullptr;
  engine::Text* txt_btn_title_upgrade = nullptr;
  engine::Image* img_btn_upgrade = nullptr;
  engine::Button* btn_upgrade = nullptr;
  engine::Button* btn_reset = nullptr;
  engine::Animator* ani_upgrade = nullptr;
  engine::Animator* ani_next_value = nullptr;
  engine::Animator* ani_btn_upgrade = nullptr;
  engine::Animator* ani_need_point = nullptr;
  int value_font_index = 1;
  std::array<engine::Color, 5> arr_clr_value{};
  engine::Color clr_lock_league_point{};

  void InitSingleton() override;
  void InitUserData() override;
  void Show() override;
  void HideNLockAni() override;

  bool GetShowNewNoti(int32_t skill_id);
  void OnClickItem(UIUserSkillTree_Item* item);
  void OnBtnUpgrade();
  void OnBtnReset();
  void OnBtnDetail();
  void OnBtnClose();
  void OnBtnDownPointToolTip();
  void OnBtnDownPenaltyToolTip();
  void OnBtnDownMiddleRoot();
  void OnTouchEvent(uint32_t type);

  void RefreshSkillItem();
  void RefreshUIInfo();
  void RefreshSkillInfo();

  UIUserSkillTree_Item* current_item() const { return _current_skill_item; }
  const std::vector<UIUserSkillTree_Item*>& items() const { return _list_skill_item; }
  // The animations the screen fires triggers at.
  enum Anim { kAniUpgrade, kAniNextValue, kAniBtnUpgrade, kAniNeedPoint, kAniCount };
  // The last sound asked for and each animation's last trigger.
  int32_t last_sound() const { return last_sound_; }
  const std::string& last_trigger(Anim anim) const { return triggers_[anim]; }
  bool reset_enabled() const;

 private:
  void Setup();
  void CallBack_Upgrade(int32_t result);
  void CallBack_Reset(bool reset);
  void ProductUpgrade();
  void OpenToolTip(const std::string& key, bool penalty);
  void RefreshNewState();
  void SetUpgradeButton(bool enabled);
  void ApplyState(int32_t state, const SkillStanding& standing);
  void SetValues(const SkillStanding& standing);
  void Trigger(Anim anim, const char* name);
  void Sound(int32_t id, int limit = 1);
  void Lock(bool on);
  void CloseCommon();

  std::vector<UIUserSkillTree_Item*> _list_skill_item;
  UIUserSkillTree_Item* _current_skill_item = nullptr;
  std::vector<engine::Graphic*> _list_reset_child;
  int32_t _upgrade_product_skill_id = -1;
  bool _pick_check = false;
  std::vector<int32_t> _list_lock_skill;
  int32_t last_sound_ = 0;
  std::array<std::string, kAniCount> triggers_{};
};
