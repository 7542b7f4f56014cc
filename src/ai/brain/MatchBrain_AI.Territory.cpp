// Where the computer may place a card, and the figures its offense weighs.
#include "ai/analysis/AIFieldStatus_Cell.h"
#include "ai/brain/AIInput.h"
#include "match/territory/DominationData.h"
#include "ai/brain/MatchBrain_AI.h"
#include "match/cards/MatchCard.h"
#include "match/cards/MatchCardDeck.h"
#include "match/session/MatchManager.h"
#include "match/territory/SafeSpawnSearch.h"
#include "refdata/constants/Const.h"
#include "refdata/actors/RefActor.h"

// The cell test is handed to the input as a callback that is asked about single cells of the
// footprint. Camps are judged by the match fog when the domination mode is 1; other types, and
// camps in other modes, go through the input's own building sight rule. Both look with
// placement_team(), while the footprint check gets _team_type.
bool MatchBrain_AI::CanSpawn(int32_t type, int32_t x, int32_t y, bool air_unit) {
  if (_domination == nullptr) return false;
  MatchManager* m = MatchManager::instance();
  bool camp_by_sight = m != nullptr && m->config_camp_domination_mode() == 1;
  const int32_t sight = placement_team();
  return _input->FootprintAccepts(*_domination, _team_type, type, x, y, air_unit, [&](int32_t px, int32_t py) {
    return type == Const::DominationType_Camp && camp_by_sight ? m->match_fog().IsRevealed(sight, px, py)
                                                               : _input->CellRevealedForBuilding(sight, px, py);
  });
}

bool MatchBrain_AI::SnapToSafeDomination(int32_t type, bool air_unit, IntVector2& cell, RVO::Vector2& field_pos) {
  if (_domination == nullptr) return false;
  // The search tries cells through CanSpawn, so an override of CanSpawn also changes where cards
  // snap to.
  return SnapToSafeCell(
      *_domination, snap_to_safe_size, type, cell, field_pos,
      [&](int32_t t, int32_t x, int32_t y) { return CanSpawn(t, x, y, air_unit); },
      [&](int32_t t, IntVector2 c) { return _input->MakeCellPosSnap(t, c); });
}

int32_t MatchBrain_AI::CalcPower_From_Barracks() const {
  int32_t sum = 0;
  if (_card_deck == nullptr) return 0;
  for (const auto& card : _card_deck->cards()) {
    if (card == nullptr || card->ref_card() == nullptr) continue;
    sum += card->ref_card()->single_training_cost() * card->amount_in_deck();
  }
  return sum;
}

// Gives the most mana that can be spent on copies of a single card, without mixing cards. With 10
// mana and cards costing 4 and 3, the candidates are 2 * 4 = 8 and 3 * 3 = 9, so the result is 9.
int32_t MatchBrain_AI::CalcPower_From_Build() const {
  if (_card_deck == nullptr) return 0;
  int32_t m = static_cast<int>(_mana);
  int32_t best = 0;
  for (const auto& card : _card_deck->cards()) {
    if (card == nullptr || card->ref_card() == nullptr) continue;
    int32_t cost = card->ref_card()->single_training_cost();
    // A free card would divide by zero below.
    if (cost == 0) continue;
    int32_t k = m / cost;
    if (k != 0 && k * cost > best) best = k * cost;
  }
  return best;
}

AIFieldStatus_Cell* MatchBrain_AI::TopDangerField(const std::vector<AIFieldStatus_Cell*>& cells) const {
  AIFieldStatus_Cell* top = nullptr;
  for (AIFieldStatus_Cell* cell : cells) {
    if (cell->danger_score() <= 0) continue;
    // The strict comparison keeps the earliest listed of equally dangerous cells.
    if (top == nullptr || cell->danger_score() > top->danger_score()) top = cell;
  }
  return top;
}
