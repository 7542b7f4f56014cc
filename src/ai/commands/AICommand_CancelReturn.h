#pragma once
// Turns a returning army around with the hero's cancel-return skill.

#include "ai/AIConst.h"
#include "ai/commands/AICommand.h"

class MatchHeroSkill;

class AICommand_CancelReturn : public AICommand {
 public:
  int32_t command_type() const override { return AIConst::CommandType_CancelReturn; }
  void Reset(MatchBrain_AI* owner) override;
  void CheckExecuteCondition() override;
  bool doStep() override;

 private:
  MatchHeroSkill* _skill = nullptr;
};
