#pragma once
// Calls the army back with the hero's return skill, when it is ready and the
// mana pays for it.

#include "ai/AIConst.h"
#include "ai/commands/AICommand.h"

class MatchHeroSkill;

class AICommand_Return : public AICommand {
 public:
  int32_t command_type() const override { return AIConst::CommandType_Return; }
  void Reset(MatchBrain_AI* owner) override;
  void CheckExecuteCondition() override;
  bool doStep() override;

 private:
  MatchHeroSkill* _skill = nullptr;
};
