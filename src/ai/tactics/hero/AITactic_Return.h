#pragma once
// Calls the hero and the army back to the town hall: on the build order's
// return steps, or for a graph once the hero's return skill is nearly ready.

#include "ai/tactics/AITactic.h"

class AITactic_Return : public AITactic {
 public:
  void Analyze() override;
  // High once the return skill has less than a second of cool time left;
  // until then the tactic waits in its slot.
  bool AnalyzeCustom() override;
  AICommand* MakeCommand() override;
};
