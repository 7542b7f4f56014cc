#pragma once
// Starts the town hall's upgrade to the next tier when the rules and the
// mana allow; done after one try either way.

#include "ai/AIConst.h"
#include "ai/commands/AICommand.h"

class AICommand_Upgrade_TownHall : public AICommand {
 public:
  int32_t command_type() const override { return AIConst::CommandType_Upgrade_TownHall; }
  void Reset(MatchBrain_AI* owner) override;
  void CheckExecuteCondition() override;
  bool doStep() override;

 private:
  int32_t _tier2_cost = 0;
  int32_t _tier3_cost = 0;
};
