#pragma once
// The regular attack on the human's buildings. Build-order mode: it serves
// the build order's spawn steps and otherwise, once the computer has two
// mines, rates itself by the mana value of its army. Graph mode: a normal
// offense process queues it and it is high at once.

#include "ai/tactics/fight/AITactic_Attack.h"

class AITactic_Offense : public AITactic_Attack {
 public:
  void Init(MatchBrain_AI* owner) override;
  void Analyze() override;
  bool AnalyzeCustom() override;
  AICommand* MakeCommand() override;
  // Graph mode below a refill cap: the squad's budget holds part of the
  // mana back (the member's population leads the other side's), to be
  // spent whole once the refill stops.
  bool holds_back_mana() const;

 protected:
  void BuildOffenseSquard(ParamList& list) override;
  int32_t DrawOffsetX(const AIFieldStatus_Cell& cell) override;
  // The budget of the squad (0 or less: no squad).
  int32_t SquadBudget() const;
};
