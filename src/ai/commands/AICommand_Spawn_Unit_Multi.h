#pragma once
// Plays a list of cards one after another: entries of the same card follow
// after 0 or 1 extra AI step, a change of card waits 3 to 5 steps (drawn
// from the shared random source: only the resulting inputs reach the
// simulation).

#include "ai/AIConst.h"
#include "ai/commands/AICommand.h"

class AICommand_Spawn_Unit_Multi : public AICommand {
 public:
  int32_t command_type() const override { return AIConst::CommandType_Spawn_Unit_Multi; }
  void SetParamList(ParamList* param_list) override;
  void CheckExecuteCondition() override {}
  bool doStep() override;

  int32_t cur_spawn_index() const { return _cur_spawn_index; }
  int32_t delay() const { return _delay; }

 private:
  void SpawnEntry(MatchCard& card, const AICommand_Param& entry);

  int32_t _cur_spawn_index = 0;
  int32_t _delay = 0;
};
