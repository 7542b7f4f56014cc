#pragma once
// Builds a mine at the territory cell `p_value`, once the mana reaches the mine's cost.

#include "ai/AIConst.h"
#include "ai/commands/AICommand.h"

class MatchCard;
class RefActor;

class AICommand_Build_Mine : public AICommand {
 public:
  int32_t command_type() const override { return AIConst::CommandType_Build_Mine; }
  void Reset(MatchBrain_AI* owner) override;
  void CheckExecuteCondition() override;
  bool doStep() override;

 private:
  MatchCard* _card = nullptr;
  const RefActor* _ref = nullptr;
};
