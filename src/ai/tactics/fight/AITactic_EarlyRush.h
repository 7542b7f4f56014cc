#pragma once
// An early attack that a graph asks for: once the mana passes 100, or
// stands where the hall's refill stops (below 100 it rises no further
// without mines), the cheapest affordable cards (spells too, but not the
// scan) and the hero go against the human's nearest buildings. Until then
// it saves: the hero's skill spends none of that mana.

#include "ai/tactics/fight/AITactic_Attack.h"

class AITactic_EarlyRush : public AITactic_Attack {
 public:
  void Init(MatchBrain_AI* owner) override;
  // Waits in its slot, high once the mana is above 100 or capped.
  bool AnalyzeCustom() override;
  bool saves_mana() const override { return !is_high(); }
  AICommand* MakeCommand() override;
  // Spells join a rush too, all but the scan.
  MatchCard* PickAny(int32_t tier, int32_t mana_max) override;

 protected:
  void BuildOffenseSquard(ParamList& list) override;
  // Outwards from the middle: left of a left-column cell, else right.
  int32_t DrawOffsetX(const AIFieldStatus_Cell& cell) override;
};
