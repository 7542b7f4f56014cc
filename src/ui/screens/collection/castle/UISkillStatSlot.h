#pragma once
// One basic skill of the town hall: icon, name, a line with its number, a
// lock note while the player is in the training league and the skill is not
// allowed there, the new-skill mark, and the button that opens the skill's
// stat tooltip next to it. Exactly one of the card skill and the hero skill
// is set after a set-up.

#include "engine/scene/Component.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

class RefActor;
class RefHeroSkill;

class UISkillStatSlot : public engine::Component {
 public:
  engine::Image* icon_skill = nullptr;
  engine::Text* txt_skill_name = nullptr;
  engine::Text* txt_skill_desc = nullptr;
  engine::Text* txt_lock_league = nullptr;
  engine::GameObject* tr_lock_league_root = nullptr;
  engine::GameObject* tr_noti = nullptr;
  engine::GameObject* tr_btn = nullptr;

  void Awake() override;
  void OnDisable() override;
  void Setup(const RefActor& actor);
  void Setup(const RefHeroSkill& skill);
  void RefreshLeague();
  void OnBtnSkillDetail();

  const RefActor* ref_actor() const { return _ref_actor; }
  const RefHeroSkill* ref_hero_skill() const { return _ref_hero_skill; }
  bool locked() const { return locked_; }

 private:
  const RefActor* _ref_actor = nullptr;
  const RefHeroSkill* _ref_hero_skill = nullptr;
  bool locked_ = false;
};
