/*
 * Rates itself high at every request without looking at the hero, and hands out the brain's cancel
 * command with no parameter.
 */
#include "ai/tactics/hero/AITactic_CancelReturn.h"

#include "ai/AIConst.h"
#include "ai/commands/AICommand.h"
#include "ai/brain/MatchBrain_AI.h"

bool AITactic_CancelReturn::AnalyzeCustom() {
  _desirity = AIConst::Desirity_High;
  return true;
}

AICommand* AITactic_CancelReturn::MakeCommand() {
  AICommand* command = _owner->command(AIConst::CommandType_CancelReturn);
  if (command != nullptr) command->SetParam(nullptr);
  return command;
}
