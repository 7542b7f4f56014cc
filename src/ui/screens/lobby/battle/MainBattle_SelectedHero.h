#pragma once
// The battle page's hero panel: the selected hero's portrait (its skin
// model in front while not locked, cut by the page's hero mask as the page's
// timelines ask), name, growth level and ranked wins; the random portrait
// when no hero is selected (hero 0).

#include <vector>

#include "ui/screens/lobby/battle/MainBattleBase.h"

class HeroSkin_Pivot;
namespace engine {
class Image;
class Text;
}  // namespace engine

class MainBattle_SelectedHero : public MainBattleBase {
 public:
  engine::Image* img_backGround = nullptr;
  engine::Image* img_random_hero = nullptr;
  engine::Image* img_hero_mask = nullptr;
  engine::Text* txt_hero_name = nullptr;
  engine::Text* txt_hero_level = nullptr;
  engine::Text* txt_win_count = nullptr;
  engine::GameObject* tr_new_hero = nullptr;
  std::vector<engine::GameObject*> tr_get_hero_effect;
  engine::GameObject* tr_foward_ui = nullptr;
  HeroSkin_Pivot* hero_skin = nullptr;
  bool lock_active_hero_skin = false;

  void InitMainBattle() override;
  void UpdateMainBattle() override { UpdateSelectedHero(); }
  void UpdateSelectedHero();
  void ForceUpdateSelectHero();
  void ActiveSkin(bool active);
  void UpdateNewHeroTooltip(bool active);
  void PlayGetHeroEffect();
  // A timeline's start cuts the model to the mask's rectangle, its end by
  // the mask image; neither while the random portrait shows.
  void OnAnimEventUpdateHeroMaskWhenStart();
  void OnAnimEventUpdateHeroMaskWhenEnd();
  void OnBtnShowChangeHero();

 private:
  void DrawHero(int hero);
  void DrawRandom();
  void ShowEffects(bool show);
  void ShowModel(bool show);
  bool RandomShown() const;
  void SetBackground(int ref_id);
};
