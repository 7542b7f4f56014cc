#pragma once
// Builds a camp at the territory cell `p_value`, or at the nearest cell the
// territory allows, once the mana reaches the camp's cost.

#include "ai/AIConst.h"
#include "ai/commands/AICommand.h"

class MatchCard;
class RefActor;

class AICommand_Build_Camp : public AICommand {
 public:
  int32_t command_type() const override { return AIConst::CommandType_Build_Camp; }
  void Reset(MatchBrain_AI* owner) override;
  void CheckExecuteCondition() override;
  bool doStep() override;

 private:
  MatchCard* _card = nullptr;
  const RefActor* _ref = nullptr;
};
