#pragma once
// Uses the hero's active skill where the hero stands among enemies: a
// targeted skill once four or more enemy units share the hero's analysis
// cell (aimed at their mean position), an untargeted one as soon as the
// hero has something to attack. Never while the hero is returning; then 10
// frames of rest after each use.

#include "ai/tactics/AITactic.h"
#include "foundation/maths/IntVector2.h"

class AIFieldStatus_Cell;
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

 protected:
  bool SkillNeedsTarget() const;

  MatchCard_Hero* _card_hero = nullptr;
  MatchHeroSkill* _skill_hero = nullptr;
  AIFieldStatus_Cell* _target_cell = nullptr;
};
