/*
 * Chooses a card in up to two rounds of scoring, sorting and collecting. ChooseUnlockUnit first
 * scores the computer's own deck and walks the troop kinds from the weakest answer up until
 * CollectCandidates finds cards. If that yields nothing, it scores the human's deck by attack
 * alone and repeats the walk. The candidate with the highest pick rate wins. Both rounds share
 * _list_action_score, whose order changes with each sort, so an entry is known by its action_type
 * and not by its position.
 */
#include "ai/tactics/unlock/AITactic_UnlockUnit_ForLogic.h"

#include <algorithm>
#include <cmath>

#include "ai/AIConst.h"
#include "ai/commands/AICommand.h"
#include "ai/graph/AIManager.h"
#include "engine/log/Log.h"
#include "foundation/FrameTime.h"
#include "foundation/util/StableSort.h"
#include "foundation/util/Util.h"
#include "ai/brain/MatchBrain_AI.h"
#include "match/cards/MatchCard.h"
#include "match/cards/MatchCardDeck.h"
#include "refdata/actors/RefActor.h"
#include "refdata/bots/RefAiCardPick.h"

namespace {

constexpr size_t kScoredSlots = 6;

// A null row gives a null pick row, so callers need just one test to cover both.
const RefAiCardPick* PickRow(const RefActor* row) { return row != nullptr ? row->ref_ai_card_pick() : nullptr; }

bool IsGround(AITactic_UnlockUnit_ForLogic::ActionType kind) {
  return kind == AITactic_UnlockUnit_ForLogic::ActionType::Ground_Weenie ||
         kind == AITactic_UnlockUnit_ForLogic::ActionType::Ground_NotWeenie;
}

bool IsWeenie(AITactic_UnlockUnit_ForLogic::ActionType kind) {
  return kind == AITactic_UnlockUnit_ForLogic::ActionType::Ground_Weenie ||
         kind == AITactic_UnlockUnit_ForLogic::ActionType::Air_Weenie;
}

// A weight sum of 0 (every card's weight for that tier is 0) would divide
// by zero: such cards score 0, so the scores stay ordered.
float AttackScore(const RefAiCardPick& pick, AITactic_UnlockUnit_ForLogic::ActionType kind, int32_t tier, float w) {
  if (w == 0.0f) return 0.0f;
  switch (kind) {
    case AITactic_UnlockUnit_ForLogic::ActionType::Ground_Weenie: return pick.GetGroundWeenieAttackScore(tier, w);
    case AITactic_UnlockUnit_ForLogic::ActionType::Ground_NotWeenie: return pick.GetGroundNotWeenieAttackScore(tier, w);
    case AITactic_UnlockUnit_ForLogic::ActionType::Air_Weenie: return pick.GetAirWeenieAttackScore(tier, w);
    case AITactic_UnlockUnit_ForLogic::ActionType::Air_NotWeenie: return pick.GetAirNotWeenieAttackScore(tier, w);
  }
  return 0.0f;
}

float ActionScoreOf(const RefAiCardPick& pick, AITactic_UnlockUnit_ForLogic::ActionType kind, int32_t tier, float w,
                    float p) {
  // Without troops of the kind the score functions give 100 at once; a
  // weight sum of 0 otherwise gives 0, as its attack scores do.
  if (p != 0.0f && w == 0.0f) return 0.0f;
  switch (kind) {
    case AITactic_UnlockUnit_ForLogic::ActionType::Ground_Weenie: return pick.GetGroundWeenieActionScore(tier, w, p);
    case AITactic_UnlockUnit_ForLogic::ActionType::Ground_NotWeenie:
      return pick.GetGroundNotWeenieActionScore(tier, w, p);
    case AITactic_UnlockUnit_ForLogic::ActionType::Air_Weenie: return pick.GetAirWeenieActionScore(tier, w, p);
    case AITactic_UnlockUnit_ForLogic::ActionType::Air_NotWeenie: return pick.GetAirNotWeenieActionScore(tier, w, p);
  }
  return 0.0f;
}

}  // namespace

// The list is searched by kind because sorting moves the entries, so a kind's number is not its
// index.
float AITactic_UnlockUnit_ForLogic::ScoreOf(ActionType kind) const {
  for (const ActionScore& s : _list_action_score) {
    if (s.action_type == kind) return s.action_score;
  }
  return 0.0f;
}

bool AITactic_UnlockUnit_ForLogic::CompareCardPick(const RefActor* a, const RefActor* b) {
  // Both rows must have a pick row. CollectCandidates and the first-unlock loop make sure of it by
  // adding only cards that have one.
  return PickRow(a)->pick_rate > PickRow(b)->pick_rate;
}

void AITactic_UnlockUnit_ForLogic::Init(MatchBrain_AI* owner) {
  AITactic::Init(owner);
  for (size_t i = 0; i < _list_action_score.size(); ++i) {
    _list_action_score[i] = {static_cast<ActionType>(i), 0.0f};
  }
  _unlockable_card_list.clear();
  // Room for a whole deck's candidates, made when the brain is set up, so a
  // decision in a warm frame does not grow the list.
  constexpr size_t kCandidateRoom = 32;
  _unlockable_card_list.reserve(kCandidateRoom);
  _unlock_target_unit = nullptr;
}

void AITactic_UnlockUnit_ForLogic::ScoreDeck(const MatchBrain& brain, int32_t tier, bool attack_only) {
  for (ActionScore& s : _list_action_score) s.action_score = 0.0f;
  const auto& cards = brain.card_deck()->cards();
  // The first pass completes the weight sum before the second scores any card, because each score
  // call takes the whole sum; one merged loop would score early slots against a partial sum.
  float w = 0.0f;
  for (size_t slot = 0; slot < kScoredSlots && slot < cards.size(); ++slot) {
    const RefAiCardPick* pick = cards[slot] != nullptr ? PickRow(cards[slot]->ref_real_card()) : nullptr;
    if (pick != nullptr) w += pick->GetTierWeight(tier);
  }
  AIManager& manager = _owner->ai_manager();
  const MatchBrain* enemy = _owner->enemy_brain();
  // The order must match the values of ActionType, because the loop below uses the kind as an
  // index. The weights come from the computer's enemy, whichever brain's deck is being scored.
  const std::array<float, 4> p = {
      manager.CalcPlayerGroundWeenieWeightSum(enemy), manager.CalcPlayerGroundNotWeenieWeightSum(enemy),
      manager.CalcPlayerAirWeenieWeightSum(enemy), manager.CalcPlayerAirNotWeenieWeightSum(enemy)};
  for (size_t slot = 0; slot < kScoredSlots && slot < cards.size(); ++slot) {
    const RefAiCardPick* pick = cards[slot] != nullptr ? PickRow(cards[slot]->ref_real_card()) : nullptr;
    if (pick == nullptr) continue;
    for (ActionScore& s : _list_action_score) {
      // The index comes from the entry's own kind, since the list may still be in the order of an
      // earlier sort.
      size_t kind = static_cast<size_t>(s.action_type);
      s.action_score += attack_only ? AttackScore(*pick, s.action_type, tier, w)
                                    : ActionScoreOf(*pick, s.action_type, tier, w, p[kind]);
    }
  }
  // A score that is not a number would leave the sort without an order.
  for (ActionScore& s : _list_action_score) {
    if (std::isnan(s.action_score)) s.action_score = 0.0f;
  }
}

// Cards are appended without clearing the list; ChooseUnlockUnit clears it once and stops at the
// first kind that adds something, so the candidates all come from one kind.
void AITactic_UnlockUnit_ForLogic::CollectCandidates(ActionType kind, bool weak_answer) {
  int32_t own_tier = tier();
  for (const BattleCardItem& item : _owner->deck_list()) {
    const RefActor* row = item.ref_data();
    const RefAiCardPick* pick = PickRow(row);
    // The pick test must come first: a null row has a null pick, so it also protects the reads of
    // row after it.
    if (pick == nullptr || pick->ai_unlock_card == 0 || row->tier != own_tier || InDeck(item.ref_id)) continue;
    bool fits = false;
    if (weak_answer) {
      // The side flag must be exactly 1 and the size grade at least 4: for Ground_Weenie a card
      // needs anti_ground 1 and anti_weenie 4 or more, and a grade of 3.5 fails.
      bool answers_side = IsGround(kind) ? pick->anti_ground == 1.0f : pick->anti_air == 1.0f;
      bool answers_size = IsWeenie(kind) ? pick->anti_weenie >= 4.0f : pick->anti_non_weenie >= 4.0f;
      fits = answers_side && answers_size;
    } else {
      bool side = IsGround(kind) ? !row->is_air_unit : row->is_air_unit;
      // A hit-point grade of exactly 3 counts for both sizes, while 2 is a weenie only and 4 a
      // non-weenie only.
      bool size = IsWeenie(kind) ? pick->hp_grade <= 3.0f : pick->hp_grade >= 3.0f;
      fits = side && size;
    }
    if (fits) _unlockable_card_list.push_back(row);
  }
}

bool AITactic_UnlockUnit_ForLogic::ChooseUnlockUnit() {
  _unlock_target_unit = nullptr;
  _unlockable_card_list.clear();
  MatchCardDeck* deck = _owner->card_deck();
  if (deck == nullptr || _enemy_brain == nullptr || _enemy_brain->card_deck() == nullptr) return false;
  int32_t t = tier();
  bool any_card = false;
  for (size_t slot = 0; slot < kScoredSlots && slot < deck->cards().size(); ++slot) {
    any_card = any_card || deck->cards()[slot] != nullptr;
  }
  if (!any_card) {
    // The first unlock: any tier-1 unit the graphs may unlock.
    for (const BattleCardItem& item : _owner->deck_list()) {
      const RefActor* row = item.ref_data();
      const RefAiCardPick* pick = PickRow(row);
      // The tier is fixed at 1 here, not taken from the computer's current tier.
      if (pick != nullptr && pick->ai_unlock_card != 0 && row->tier == 1 && row->type == ActorType::Character) {
        _unlockable_card_list.push_back(row);
      }
    }
    if (_unlockable_card_list.empty()) return false;
    // Both bounds are inclusive, hence the size minus one: four candidates give an index from 0 to
    // 3. The empty list has already returned above.
    _unlock_target_unit =
        _unlockable_card_list[static_cast<size_t>(Util::IntRandom(0, static_cast<int>(_unlockable_card_list.size()) - 1))];
    return true;
  }
  ScoreDeck(*_owner, t, false);
  engine::LogWarning("## 지상위니류 대처능력 점수 : {}", ScoreOf(ActionType::Ground_Weenie));
  engine::LogWarning("## 지상 비위니류대처능력 점수 : {}", ScoreOf(ActionType::Ground_NotWeenie));
  engine::LogWarning("## 공중위니류 대처능력 점수 : {}", ScoreOf(ActionType::Air_Weenie));
  engine::LogWarning("## 공중 비위니류 대처능력 점수 : {}", ScoreOf(ActionType::Air_NotWeenie));
  // Equal scores keep the order they had before, which after an earlier decision can differ from
  // the order of the enum.
  StableSortInPlace(_list_action_score.begin(), _list_action_score.end(), CompareActionScore);
  for (const ActionScore& s : _list_action_score) {
    // A kind at 1000 or more is passed over as answered well enough. Scores of 250, 40, 1200 and
    // 90 are tried as 40, 90, 250.
    if (s.action_score >= 1000.0f) continue;
    CollectCandidates(s.action_type, true);
    if (!_unlockable_card_list.empty()) break;
  }
  if (_unlockable_card_list.empty()) {
    engine::LogWarning("###################### 수비능력 카드등록 ######################");
    // ScoreDeck zeroes the list before adding, so nothing of the first round remains. The human's
    // cards are weighed at the human's tier, not the computer's.
    ScoreDeck(*_enemy_brain, _enemy_brain->tier(), true);
    engine::LogWarning("## 지상위니류 공격능력 : {}", ScoreOf(ActionType::Ground_Weenie));
    engine::LogWarning("## 지상 비위니류 공격능력 : {}", ScoreOf(ActionType::Ground_NotWeenie));
    engine::LogWarning("## 공중위니류 공격능력 : {}", ScoreOf(ActionType::Air_Weenie));
    engine::LogWarning("## 공중 비위니류 공격능력 : {}", ScoreOf(ActionType::Air_NotWeenie));
    StableSortInPlace(_list_action_score.begin(), _list_action_score.end(), CompareActionScore);
    for (const ActionScore& s : _list_action_score) {
      // This round has no upper limit on the score, so all four kinds are tried if need be.
      CollectCandidates(s.action_type, false);
      if (!_unlockable_card_list.empty()) break;
    }
    if (_unlockable_card_list.empty()) return false;
  }
  // The list cannot be empty here, so front is valid. Cards with equal pick rates stay in
  // deck-list order.
  StableSortInPlace(_unlockable_card_list.begin(), _unlockable_card_list.end(), CompareCardPick);
  _unlock_target_unit = _unlockable_card_list.front();
  return true;
}
