#pragma once
// A pause of a graph's process. The brain asks every entry of its delay
// list each AI step; the pause ends (and the graph's process with it) in
// the first step whose frame is past the graph's delay frame.

#include "ai/tactics/AITactic.h"

class AITactic_Delay : public AITactic {
 public:
  void Analyze() override { Reset(); }
  // True (the entry leaves the list) once the pause is over.
  bool AnalyzeCustom() override;
};
