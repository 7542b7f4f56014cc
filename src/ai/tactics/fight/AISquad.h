#pragma once
// What the squad-building tactics (defense, offense, early rush) share: the
// card pickers' common filter and choice rules, the spawn entries of one
// card, the pick loop, and the search for a spawnable position in a column
// of the field analysis.

#include <cstdint>
#include <vector>

#include "ai/commands/AICommand_Param.h"
#include "foundation/maths/IntFloat.h"
#include "foundation/maths/IntVector2.h"
#include "foundation/rvo/Vector2.h"
#include "match/cards/MatchCard.h"
#include "match/cards/MatchCardDeck.h"
#include "refdata/actors/RefActor.h"

class AIFieldStatus;
class AIFieldStatus_Cell;
class BaseActor;
class MatchBrain_AI;

namespace AISquad {

using ParamList = std::vector<AICommand_Param*>;

// A card that may join a squad: in its slot, unlocked, no building, of a
// tier up to `tier` and costing at most `mana_max` a unit.
bool IsAffordable(const MatchCard* card, int32_t tier, int32_t mana_max);
bool IsSpell(const MatchCard& card);
const MatchCardDeck* OwnDeck(const MatchBrain_AI& owner);

// Of two cards of equal rank for the owner's squad, whether `card` goes
// ahead of `best`, which comes from a lower slot: when none of its units
// stands on the field and one of best's does; when both or neither stand,
// when the owner picked it for fewer squads. Else the lower slot stays. So
// a card unlocked behind an equal one, and not cheaper, joins the squads
// too: it was never fielded while the first stayed affordable, and where
// squads fall before the next comes (neither standing) the lower slot
// alone was sent every time.
bool TakesTie(const MatchBrain_AI& owner, const MatchCard& card, const MatchCard& best);

// Of the owner's affordable cards that `accept` takes, the highest tier; at
// equal tier the tie rule above, then the lowest slot.
template <class Accept>
MatchCard* PickHighestTier(const MatchBrain_AI& owner, int32_t tier, int32_t mana_max, Accept accept) {
  const MatchCardDeck* deck = OwnDeck(owner);
  if (deck == nullptr) return nullptr;
  MatchCard* best = nullptr;
  for (const auto& slot : deck->cards()) {
    MatchCard* card = slot.get();
    if (!IsAffordable(card, tier, mana_max) || !accept(*card)) continue;
    const int32_t card_tier = card->ref_card()->tier;
    if (best == nullptr || card_tier > best->ref_card()->tier ||
        (card_tier == best->ref_card()->tier && TakesTie(owner, *card, *best))) {
      best = card;
    }
  }
  return best;
}

// Of the owner's affordable cards that `accept` takes, the cheapest unit; at
// equal cost the tie rule above, then the lowest slot.
template <class Accept>
MatchCard* PickCheapest(const MatchBrain_AI& owner, int32_t tier, int32_t mana_max, Accept accept) {
  const MatchCardDeck* deck = OwnDeck(owner);
  if (deck == nullptr) return nullptr;
  MatchCard* best = nullptr;
  for (const auto& slot : deck->cards()) {
    MatchCard* card = slot.get();
    if (!IsAffordable(card, tier, mana_max) || !accept(*card)) continue;
    const int32_t cost = card->ref_card()->single_training_cost();
    const int32_t best_cost = best != nullptr ? best->ref_card()->single_training_cost() : 0;
    if (best == nullptr || cost < best_cost || (cost == best_cost && TakesTie(owner, *card, *best))) {
      best = card;
    }
  }
  return best;
}

// How many of its own attack cycles a card lives: hit points over attack
// power per second of cool time. A card without attack power lives forever
// (the fixed-point division by zero gives 0, the float one infinity).
float Durability(const MatchCard& card);

// Entries one squad may hold: more than the budgets of any tier buy of the
// cheapest card, with the hero.
inline constexpr size_t kSquadRoom = 64;

// Fills the shared pools of squad entries and lists so that building and
// running squads of up to kSquadRoom entries in both command slots, with a
// third being built, takes nothing new from the heap. For a match's start.
// Pooled entries hold nothing a squad reads before writing it.
void MakeRoom();

// Appends up to `per_card` entries of the card at `pos`, as many as `mana`
// buys and the squad's `total` still allows, and counts the owner's pick of
// the card when it added any; returns the mana they cost.
int32_t AddEntries(MatchBrain_AI& owner, ParamList& list, const MatchCard& card, int32_t mana, IntVector2 pos,
                   int32_t per_card, int32_t total);

// A tower or barracks the computer unlocked (a card its data named; mines
// and camps have their own tactics) goes up ahead of a squad's units: the
// first in slot order of a tier up to `tier`, costing at most `budget`, of
// which none of the owner's stands. Appends its entry at `pos` (the squad's
// command places it on the nearest cell its kind may take) and returns its
// cost, 0 when there is none.
int32_t AddWaitingBuilding(ParamList& list, const MatchBrain_AI& owner, int32_t tier, int32_t budget, IntVector2 pos);

// Repeats `pick(mana_max)` and `build(card, mana_max)` (mana used) until no
// card is left, the budget is overdrawn or the squad is full. A pick that
// adds nothing (a card costing 0, a per-card limit of 0) ends the loop: it
// would be picked again and again. Returns the mana used.
template <class Pick, class Build>
int32_t PickLoop(const ParamList& list, int32_t mana_max, int32_t total_limit, Pick pick, Build build) {
  int32_t total = 0;
  while (true) {
    MatchCard* card = pick(mana_max);
    if (card == nullptr) break;
    int32_t used = build(*card, mana_max);
    if (used <= 0) break;
    mana_max -= used;
    total += used;
    if (mana_max < 0) break;
    if (static_cast<int64_t>(list.size()) >= total_limit) break;
  }
  return total;
}

// A ranged card stands further towards the computer's side: attack range
// times `factor` cells of the actors' grid, in whole field units, signed by
// the way that side lies (MatchBrain_AI::home_y_sign).
int32_t RangeOffsetY(const MatchBrain_AI& owner, const RefActor& row, IntFloat factor);

// A field analysis row counted from the edge of the field opposite the
// computer's side (0 there, the row count - 1 at its own edge), whichever
// team it plays; and the index of that opposite edge's row.
int32_t RowFromFront(const MatchBrain_AI& owner, const AIFieldStatus& status, int32_t index_y);
int32_t FrontRow(const MatchBrain_AI& owner, const AIFieldStatus& status);

IntVector2 ToFieldUnits(RVO::Vector2 pos);
// The mean position of the actors, in whole field units; (0, 0) for none.
IntVector2 MeanPosition(const std::vector<BaseActor*>& actors);

// Where a ground squad aimed at `cell` can stand. First `field_pos` itself
// (its territory cell, or a safe cell near it); else, keeping its x, the
// centre row of each analysis cell behind `cell` towards the computer's
// side. `field_pos` then holds the snapped position.
enum class SpawnRow { None, AtPosition, Behind };
SpawnRow FindSpawnRow(MatchBrain_AI& owner, AIFieldStatus& status, const AIFieldStatus_Cell& cell,
                      RVO::Vector2& field_pos);
// The spawn point of a squad or hero aimed at `cell`: keeps `pos` (whole
// field units) when the territory allows a ground unit at or near it, else
// moves it back row by row towards the computer's side. False when no row
// can take it.
bool FindBestSpawnPosition(MatchBrain_AI& owner, AIFieldStatus& status, const AIFieldStatus_Cell& cell,
                           IntVector2& pos);

}  // namespace AISquad
