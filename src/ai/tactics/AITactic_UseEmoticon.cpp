#include "ai/tactics/AITactic_UseEmoticon.h"

#include "ai/AIConst.h"
#include "ai/commands/AICommand.h"
#include "ai/brain/MatchBrain_AI.h"

bool AITactic_UseEmoticon::AnalyzeCustom() {
  _desirity = AIConst::Desirity_High;
  return true;
}

AICommand* AITactic_UseEmoticon::MakeCommand() {
  AICommand* command = _owner->command(AIConst::CommandType_Use_Emoticon);
  if (command == nullptr) return nullptr;
  // Both selectors 0: one of the six basic emotions, drawn by the command.
  AICommand_Param* param = AICommand_Param::Create(0);
  param->i_value2 = 0;
  command->SetParam(param);
  return command;
}
