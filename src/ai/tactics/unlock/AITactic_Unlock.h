#pragma once
// What the two unlock tactics share: the card chosen to unlock, graph
// mode's wait for a choice, and the unlock command handed to the brain.
// Each tactic chooses its card its own way.

#include <cstdint>

#include "ai/tactics/AITactic.h"

class RefActor;

class AITactic_Unlock : public AITactic {
 public:
  // Graph mode: chooses a card when none is chosen (after the cool-down);
  // no card gives up for a second.
  bool AnalyzeCustom() override;
  void Reset() override;
  // The unlock of the chosen card; the next choice waits a second.
  AICommand* MakeCommand() override;

  const RefActor* unlock_target_unit() const { return _unlock_target_unit; }

 protected:
  // Graph mode's choice of a card: false when there is none.
  virtual bool ChooseForGraph() = 0;
  // The card is in the computer's deck (unlocked or being unlocked).
  bool InDeck(int32_t ref_id) const;

  const RefActor* _unlock_target_unit = nullptr;
};
