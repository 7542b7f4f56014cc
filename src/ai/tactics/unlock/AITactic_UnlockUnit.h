#pragma once
// Chooses the next card the computer unlocks from the cards it brought.
// Build-order mode: serves the build order's unlock steps and otherwise
// keeps pace with the human's unlocks, choosing the card that counters the
// human's units best. Graph mode: unlocks the card a graph names, or a unit
// of its tier that the human's last card is weak against.

#include <cstdint>
#include <memory>
#include <vector>

#include "ai/tactics/AITactic.h"
#include "match/cards/MatchCard.h"

class RefActor;
struct BattleCardItem;

class AITactic_UnlockUnit : public AITactic {
 public:
  void Analyze() override;
  bool AnalyzeCustom() override;
  void Reset() override;
  AICommand* MakeCommand() override;

  const RefActor* unlock_target_unit() const { return _unlock_target_unit; }

  // A graph names a card (ref_id; 0 for a random one of exactly the
  // computer's tier) of a kind (2 unit, 4 spell, 0 any).
  void SetUnlockUnit(int32_t ref_id, int32_t actor_type);
  bool ChooseUnlockUnit_CurrentTier();
  bool ChooseUnlockUnit();

  // The build-order choices never pick these units.
  static bool IsExcluded(int32_t ref_id);

 protected:
  // Cards unlocked or being unlocked.
  static int32_t UnlockCount(const MatchBrain* brain);
  bool InDeck(int32_t ref_id) const;

  const RefActor* _unlock_target_unit = nullptr;
  // The choice's stand-in cards, one per candidate (pooled card storage).
  std::vector<std::unique_ptr<MatchCard>> _candidates;
};
