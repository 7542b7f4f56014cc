#pragma once
// Adds the card with reference id `i_value` to the first free deck slot,
// once the deck has room and the mana reaches the card's unlock cost.

#include "ai/AIConst.h"
#include "ai/commands/AICommand.h"

class RefActor;

class AICommand_Unlock_Unit : public AICommand {
 public:
  int32_t command_type() const override { return AIConst::CommandType_Unlock_Unit; }
  void Reset(MatchBrain_AI* owner) override;
  void CheckExecuteCondition() override;
  bool doStep() override;

  // The deck holds as many unlocked cards as a deck may.
  bool IsFullSlot() const;
  // The deck already holds the card of `i_value`.
  bool IsAlreadyUnit() const;

 private:
  const RefActor* RefOfParam();

  int32_t _deck_size = 0;
  int32_t _ref_id = 0;
  const RefActor* _ref = nullptr;
};
