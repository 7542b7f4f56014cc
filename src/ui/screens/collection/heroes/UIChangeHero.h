#pragma once
// The hero change screen: two rows of hero icons led by "random", the
// chosen hero's portrait, level, skill and wins, the way into the wardrobe
// on that hero, and the confirm that makes the choice the player's hero.
// Unowned heroes are greyed and cannot be chosen, except early-access ones
// once the player's best league reaches the configured one.

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "ui/framework/UISingleton.h"

namespace engine {
class Animator;
class GameObject;
class Image;
class ParticleSystem;
class Text;
}  // namespace engine
class HeroSkin_Pivot;
class PopupAnimation;
class ShowAnimation;
class UITooltipText;
class RefActor;
class UIBlurredBackground;
class UIChangeHero_Item;

class UIChangeHero : public UISingleton<UIChangeHero> {
 public:
  static constexpr int32_t kRandom = 0;
  static constexpr int32_t kWardrobeRandomHero = 1000;
  static constexpr int kPortraitPlacement = 12;
  static constexpr float kPopInStep = 0.1f;

  // Layout.
  UIBlurredBackground* background = nullptr;
  std::array<engine::GameObject*, 2> tr_hero_root{};
  UIChangeHero_Item* hero_item_source = nullptr;
  engine::GameObject* select_effect = nullptr;
  engine::GameObject* tr_early_access = nullptr;
  engine::GameObject* tr_early_desc = nullptr;
  HeroSkin_Pivot* hero_skin = nullptr;
  engine::GameObject* tr_random_image = nullptr;
  engine::GameObject* tr_hero_image = nullptr;
  engine::Image* img_hero_bg_front = nullptr;
  engine::Text* txt_name = nullptr;
  engine::Text* txt_level = nullptr;
  engine::Image* icon_skill = nullptr;
  engine::Text* txt_win = nullptr;
  // The back background, cross-faded to the front one on a choice.
  engine::Image* img_hero_bg = nullptr;
  engine::Animator* ani_in_hero = nullptr;
  ShowAnimation* portrait_back_ani = nullptr;
  engine::ParticleSystem* ps_change_effect = nullptr;
  // The wardrobe button's mark for new skins.
  engine::GameObject* tr_new_noti = nullptr;
  // The new hero's effect (its animation reports event 4) and tooltip.
  engine::GameObject* tr_new_hero = nullptr;
  engine::Image* img_new_hero_effect = nullptr;
  engine::Image* img_new_hero_effect_gray = nullptr;
  UITooltipText* new_hero_tooltip = nullptr;
  float replace_fade_time = 0.4f;
  float hero_button_start_delay = 0.4f;

  // What the screen asks of the tutorial; unset, no tutorial runs.
  struct Hooks {
    std::function<int32_t()> tutorial_stage_index;
    // The actor tooltip of the battle screens: shown, hidden, and set up
    // with a hero's skill beside an icon.
    std::function<bool()> actor_tooltip_shown;
    std::function<void()> actor_tooltip_hide;
    std::function<void(int32_t ref_id, engine::Image& skill_icon)> actor_tooltip_skill;
  };
  static Hooks& hooks();
  static constexpr int kNewHeroEffectEnd = 4;

  void InitSingleton() override;
  void InitUserData() override;
  void Show() override;
  static void ListenActorTooltip(bool listen);
  // Lets the background snapshot go with the screen.
  void Hide() override;
  void OnClickHero(UIChangeHero_Item* item);
  void OnBtnConfirm();
  void OnBtnWardrobe();
  void PushTurnOn() override;
  void OnAnimationProcess(int index);
  // A press on the skill icon: the skill's tooltip, or away when it shows.
  void OnBtnDownSkillTooltip();
  // The chosen hero's portrait and backgrounds again (after the wardrobe).
  void RefreshPortrait();
  void RefreshSkinNoti();
  void Update() override;
  void OnDisable() override;
  bool product_new_hero() const { return _product_new_hero; }
  int fade_serial() const;
  // The hero icons' current skin icons again (after a skin was put on).
  void RefreshSkin();
  bool CheckActiveEarlyaccess(int32_t ref_id) const;

  const std::vector<UIChangeHero_Item*>& list_hero_item() const { return _list_hero_item; }
  UIChangeHero_Item* select_item() const { return _select_item; }
  UIChangeHero_Item* last_new_hero() const { return _last_new_hero; }
  bool early_access_active() const { return _early_access_active; }
  const std::vector<const RefActor*>& list_hero_list() const { return _list_hero_list; }
  // True when x comes before y.
  bool HeroBefore(const RefActor& x, const RefActor& y) const;

 private:
  UIChangeHero_Item* Item(size_t i);
  void Select(UIChangeHero_Item* item);
  void RedrawInfo();
  void LockPopupAni(bool lock_ani);
  void PlaySelectEffect(const UIChangeHero_Item& item);
  void PlayHeroSound(int32_t sound_id);
  void StartNewHero(UIChangeHero_Item* item);

  std::vector<int32_t> _list_earlyaccess_hero;
  std::vector<int32_t> _list_prev_hero_list;
  std::vector<const RefActor*> _list_hero_list;
  std::vector<UIChangeHero_Item*> _list_hero_item;
  UIChangeHero_Item* _select_item = nullptr;
  UIChangeHero_Item* _last_new_hero = nullptr;
  bool _early_access_active = false;
  bool _product_new_hero = false;
  PopupAnimation* _select_effect_ani = nullptr;
  // Ends a running background cross-fade when a newer one starts.
  int _fade_serial = 0;
};
