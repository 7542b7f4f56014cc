#pragma once
// One side of the training screen: a row of hero icons (the random-hero
// entry first) and a large view of the chosen hero: its model, name, level
// and skill, and on the player's side the hero-edge frame. The player's
// panel changes the player's chosen hero; the computer's only records the
// hero the computer will play.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "ui/screens/practice/training/TrainingHeroOrder.h"

namespace engine {
class Image;
class Text;
class Transform;
}  // namespace engine
class HeroSkin_Pivot;
class RefActor;
class UIBotTrainingMatch_HeroItem;
class UICardHeroEdge;
class UISelectedHeroEffect;
class UITooltipText;
struct CardItem;

class UIBotTrainingMatch_Member : public engine::Component {
 public:
  static constexpr int kHeroItemCacheType = 6;

  engine::Transform* root_slot = nullptr;
  engine::Transform* tr_ui_root = nullptr;
  engine::Image* hero_image_random = nullptr;
  engine::Image* hero_skill_icon = nullptr;
  engine::Text* hero_name = nullptr;
  engine::Text* hero_level = nullptr;
  engine::Text* user_name = nullptr;
  UISelectedHeroEffect* effect_hero_item = nullptr;
  UITooltipText* hero_skill_toolip = nullptr;
  UIBotTrainingMatch_HeroItem* hero_item_source = nullptr;
  UISelectedHeroEffect* ui_eff_hero_edge = nullptr;  // may be absent
  UICardHeroEdge* ui_hero_edge = nullptr;             // may be absent
  HeroSkin_Pivot* hero_skin = nullptr;

  // The ordering of the player's list, one for the program.
  static CompareHero& compare_hero();
  // Whether the screen has finished showing: taps are heard only then.
  static inline bool (*screen_shown)() = nullptr;

  void Init();
  void SetupOpponent();
  void SetupMy();
  void OnClickHeroItem(UIBotTrainingMatch_HeroItem* item);
  void OnTouchDownHeroSkill();
  void OnToubhUpHeroSkill();
  void UpdateHeroInfo(const std::shared_ptr<CardItem>& card);
  void RemoveHeroSkin();
  void RemoveHeroItem();
  void OnActiveSelectHeroEdge();
  void DelayHideSkinUI(float delay);
  static std::shared_ptr<CardItem> makeHeroCard(int32_t ref_id);

  int32_t selected_hero_id() const { return _selected_hero_id; }
  const std::shared_ptr<CardItem>& selected_hero_card() const { return _selected_hero_card; }
  const std::vector<UIBotTrainingMatch_HeroItem*>& hero_items() const { return _hero_items; }
  const std::vector<const RefActor*>& ref_hero_list() const { return _ref_hero_list; }
  const std::vector<int32_t>& early_access_heroes() const { return _list_earlyaccess_hero; }
  bool is_ai() const { return _is_ai; }
  bool me() const { return _me; }

 private:
  void BuildHeroPool();
  UIBotTrainingMatch_HeroItem* MakeItem();
  std::function<void()> ClickOf(UIBotTrainingMatch_HeroItem* item);
  void ShowModel(const CardItem& card);
  static engine::Routine HideSkinLater(engine::Ref<UIBotTrainingMatch_Member> self, float delay);

  int32_t _selected_hero_id = 0;
  bool _is_ai = false;
  std::shared_ptr<CardItem> _selected_hero_card;
  std::vector<const RefActor*> _ref_hero_list;
  std::vector<UIBotTrainingMatch_HeroItem*> _hero_items;
  std::vector<int32_t> _list_earlyaccess_hero;
  bool _me = true;
  float _skin_base_z = 0.0f;
  bool _skin_base_known = false;
};
