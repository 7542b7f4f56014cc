#pragma once
// Turns a returning army around, when a graph asks; the command waits until
// the hero's cancel skill can be used.

#include "ai/tactics/AITactic.h"

class AITactic_CancelReturn : public AITactic {
 public:
  bool AnalyzeCustom() override;
  AICommand* MakeCommand() override;
};
