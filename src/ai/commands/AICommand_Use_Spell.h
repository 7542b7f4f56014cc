#pragma once
// Casts the spell card of slot `i_value` at the field position `p_value`
// (no snapping: spells land anywhere).

#include "ai/AIConst.h"
#include "ai/commands/AICommand.h"

class MatchCard_Spell;

class AICommand_Use_Spell : public AICommand {
 public:
  int32_t command_type() const override { return AIConst::CommandType_Use_Spell; }
  void CheckExecuteCondition() override;
  bool doStep() override;

 private:
  MatchCard_Spell* SpellOfParam() const;
};
