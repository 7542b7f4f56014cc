#pragma once
// Sends a random emotion when a graph asks.

#include "ai/tactics/AITactic.h"

class AITactic_UseEmoticon : public AITactic {
 public:
  bool AnalyzeCustom() override;
  AICommand* MakeCommand() override;
};
