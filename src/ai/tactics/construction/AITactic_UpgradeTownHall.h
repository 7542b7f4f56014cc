#pragma once
// Raises the town hall to the next tier once the mana covers the upgrade
// (tiers 1 to 3). Build-order mode: low at the price, high with a margin
// above it (30 for tier 2, 50 for tier 3). Graph mode: waits in its slot
// until the mana is there.

#include "ai/tactics/AITactic.h"

class AITactic_UpgradeTownHall : public AITactic {
 public:
  void Init(MatchBrain_AI* owner) override;
  void Analyze() override;
  bool AnalyzeCustom() override;
  AICommand* MakeCommand() override;

  int32_t upgrade_cost_tier2() const { return _upgrade_cost_tier2; }
  int32_t upgrade_cost_tier3() const { return _upgrade_cost_tier3; }

 protected:
  int32_t _upgrade_cost_tier2 = 0;
  int32_t _upgrade_cost_tier3 = 0;
};
