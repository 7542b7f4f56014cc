#pragma once
// Uses the hero's active skill, aimed at `p_value` when the skill needs a
// target; done at once when the skill cannot be used.

#include "ai/AIConst.h"
#include "ai/commands/AICommand.h"

class MatchHeroSkill;
class MatchCard_Hero;

class AICommand_Hero_ActiveSkill : public AICommand {
 public:
  int32_t command_type() const override { return AIConst::CommandType_Hero_ActiveSkill; }
  void Reset(MatchBrain_AI* owner) override;
  void CheckExecuteCondition() override;
  bool doStep() override;

 private:
  MatchCard_Hero* _hero = nullptr;
  MatchHeroSkill* _skill = nullptr;
};
