#pragma once
// The graphs' card choice by strength. It scores how well the computer's
// cards in deck slots 0-5 answer four kinds of enemy troops (ground or air,
// weenies of low hit-point grade or not), weighed against how much of each
// kind the human fields, and unlocks a card of its tier for the weakest
// answer; when no card answers any kind, a card of the kind the human
// attacks worst with.

#include <array>
#include <cstdint>
#include <vector>

#include "ai/tactics/unlock/AITactic_Unlock.h"

class MatchCard;
class RefAiCardPick;

class AITactic_UnlockUnit_ForLogic : public AITactic_Unlock {
 public:
  enum class ActionType : int32_t { Ground_Weenie = 0, Ground_NotWeenie, Air_Weenie, Air_NotWeenie };
  struct ActionScore {
    ActionType action_type = ActionType::Ground_Weenie;
    float action_score = 0.0f;
  };
  // Lowest score first.
  static bool CompareActionScore(const ActionScore& a, const ActionScore& b) {
    return a.action_score < b.action_score;
  }
  // Highest pick rate first.
  static bool CompareCardPick(const RefActor* a, const RefActor* b);

  void Init(MatchBrain_AI* owner) override;

  const std::array<ActionScore, 4>& list_action_score() const { return _list_action_score; }
  bool ChooseUnlockUnit();
  // The current score of a kind (the list itself is kept sorted).
  float ScoreOf(ActionType kind) const;

 protected:
  bool ChooseForGraph() override { return ChooseUnlockUnit(); }
  // Sums, over the deck's cards of slots 0-5 with a pick row, each kind's
  // score: the action score (against the human's weights) or, with
  // `attack_only`, the plain attack score.
  void ScoreDeck(const MatchBrain& brain, int32_t tier, bool attack_only);
  // Adds the deck list's unlockable cards of the computer's tier for `kind`:
  // with `weak_answer` the cards that answer that kind of troop, else the
  // cards that are of that kind themselves.
  void CollectCandidates(ActionType kind, bool weak_answer);

  std::array<ActionScore, 4> _list_action_score{};
  std::vector<const RefActor*> _unlockable_card_list;
};
