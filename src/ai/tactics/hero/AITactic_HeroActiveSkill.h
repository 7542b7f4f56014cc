#pragma once
// Uses the hero's active skill where the hero stands among enemies, with
// no mana the squads save (MatchBrain_AI::is_saving_mana): a
// targeted skill once four or more enemy units share the hero's analysis
// cell (aimed at their mean position, or at the first of them the hero can
// aim at where the mean is a point its skill refuses after the mana is
// paid; never while none is), an untargeted one as soon as the hero has
// something to attack. Never while the hero is returning; then 10 frames of
// rest after each use.

#include "ai/tactics/AITactic.h"
#include "foundation/maths/IntVector2.h"

class AIFieldStatus_Cell;
class BaseActor;
class MatchCard_Hero;
class MatchHeroSkill;

class AITactic_HeroActiveSkill : public AITactic {
 public:
  void Init(MatchBrain_AI* owner) override;
  void Analyze() override;
  AICommand* MakeCommand() override;

  AIFieldStatus_Cell* target_cell() const { return _target_cell; }
  // The mean position of the target cell's enemy units; (0, 0) for none.
  IntVector2 FindSkillUseTarget() const;
  // Where a targeted skill is aimed: set by Analyze when it wants the skill.
  IntVector2 aim() const { return _aim; }

 protected:
  bool SkillNeedsTarget() const;
  // The point to aim a targeted skill at among the target cell's enemies,
  // false for none the hero can aim at.
  bool FindAim(const BaseActor& hero);

  MatchCard_Hero* _card_hero = nullptr;
  MatchHeroSkill* _skill_hero = nullptr;
  AIFieldStatus_Cell* _target_cell = nullptr;
  IntVector2 _aim;
};
