#pragma once
// Towers are never built by the computer: the command is done at once.

#include "ai/AIConst.h"
#include "ai/commands/AICommand.h"

class AICommand_Build_Tower : public AICommand {
 public:
  int32_t command_type() const override { return AIConst::CommandType_Build_Tower; }
  bool doStep() override { return true; }
};
