#pragma once
// Plays one unit of the card in slot `i_value` (-1: the hero) at the field
// position `p_value`, snapped to the nearest cell the territory allows.

#include "ai/AIConst.h"
#include "ai/commands/AICommand.h"

class MatchCard;

class AICommand_Spawn_Unit : public AICommand {
 public:
  int32_t command_type() const override { return AIConst::CommandType_Spawn_Unit; }
  void Reset(MatchBrain_AI* owner) override;
  void CheckExecuteCondition() override;
  bool doStep() override;

 private:
  MatchCard* CachedCard();

  MatchCard* _card = nullptr;
  int32_t _card_slot = 0;
};
