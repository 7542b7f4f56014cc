#pragma once
// Chooses the next card the computer unlocks from the cards it brought.
// Build-order mode: serves the build order's unlock steps and otherwise
// keeps pace with the human's unlocks, choosing the card that counters the
// human's units best. Graph mode: unlocks the card a graph names, or a unit
// of its tier that the human's last card is weak against.

#include <cstdint>
#include <memory>
#include <vector>

#include "ai/tactics/unlock/AITactic_Unlock.h"
#include "match/cards/MatchCard.h"

struct BattleCardItem;

class AITactic_UnlockUnit : public AITactic_Unlock {
 public:
  void Analyze() override;

  // A graph names a card (ref_id; 0 for a random one of exactly the
  // computer's tier) of a kind (2 unit, 4 spell, 0 any).
  void SetUnlockUnit(int32_t ref_id, int32_t actor_type);
  bool ChooseUnlockUnit_CurrentTier();
  bool ChooseUnlockUnit();

  // The build-order choices never pick these units.
  static bool IsExcluded(int32_t ref_id);

 protected:
  // Graph mode: a unit of exactly the computer's tier.
  bool ChooseForGraph() override { return ChooseUnlockUnit_CurrentTier(); }
  // Cards unlocked or being unlocked.
  static int32_t UnlockCount(const MatchBrain* brain);

  // The choice's stand-in cards, one per candidate (pooled card storage).
  std::vector<std::unique_ptr<MatchCard>> _candidates;
};
