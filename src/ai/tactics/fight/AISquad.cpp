/*
 * Supplies the squad tactics with card filters, tie rules, spawn entries and spawn positions. A
 * tactic first finds a spawnable point, then picks cards through IsAffordable and TakesTie, and
 * AddEntries turns each pick into list entries while counting it on the owner. That count feeds
 * back into TakesTie, so cards of equal rank rotate between squads. The functions keep no state of
 * their own: what lasts lives in the owner, the field and the shared pools.
 */
#include "ai/tactics/fight/AISquad.h"

#include <algorithm>
#include <array>

#include "actors/BaseActor.h"
#include "ai/analysis/AIFieldStatus.h"
#include "ai/commands/AICommand_Param.h"
#include "foundation/pools/ListCache.h"
#include "match/territory/DominationData.h"
#include "ai/brain/MatchBrain_AI.h"
#include "field/Field.h"
#include "match/cards/MatchCardDeck.h"
#include "refdata/constants/ConstCodes.h"

namespace AISquad {

bool IsSpell(const MatchCard& card) {
  const RefActor* row = card.ref_card();
  return row != nullptr && row->type == ActorType::Spell;
}

namespace {

// A unit of the owner's from the card, not dying, stands on the field.
bool Fielded(const MatchCard& card) {
  const Field* field = Field::instance();
  const MatchBrain* owner = card.owner() != nullptr ? card.owner()->owner() : nullptr;
  if (field == nullptr || owner == nullptr) return false;
  for (const BaseActor* actor : field->GetActorList(owner->team_type())) {
    if (actor->ref_id() == card.ref_id() && actor->owner_brain() == owner && !actor->is_dead()) return true;
  }
  return false;
}

}  // namespace

// The pickers walk the deck in slot order, so best is the lower slot. If just one of the two
// stands on the field, the one that does not stand wins. Otherwise the pick counts decide, and the
// strict comparison keeps the lower slot on equal counts: 2 against 3 takes the card, 2 against 2
// keeps best.
bool TakesTie(const MatchBrain_AI& owner, const MatchCard& card, const MatchCard& best) {
  const bool card_stands = Fielded(card);
  const bool best_stands = Fielded(best);
  if (card_stands != best_stands) return best_stands;
  return owner.squads_picked(card.index()) < owner.squads_picked(best.index());
}

// Defined here because the picker templates in the header know MatchBrain_AI only as a forward
// declaration and cannot call card_deck() themselves.
const MatchCardDeck* OwnDeck(const MatchBrain_AI& owner) { return owner.card_deck(); }

// Spells pass this filter, so pickers that want units must reject them on their own. A negative
// mana_max refuses every card with a cost of 0 or more, which is how an overdrawn budget ends the
// picking.
bool IsAffordable(const MatchCard* card, int32_t tier, int32_t mana_max) {
  if (card == nullptr || card->ref_card() == nullptr) return false;
  if (card->unlock_remain_frame() >= 1) return false;
  // A tower or barracks is no squad member: the defence puts one up by its
  // own rule (else a barracks could go out as a tanker, several at once).
  if (card->is_building()) return false;
  const RefActor& row = *card->ref_card();
  return row.tier <= tier && row.single_training_cost() <= mana_max;
}

// With 50 hit points, attack power 20 and a cool time of 2, the power per second is 10 and the
// result 5.
float Durability(const MatchCard& card) {
  const RefActor* row = card.ref_card();
  IntFloat cool = row != nullptr ? row->attack_cool_time : IntFloat::zero;
  float per_second = static_cast<float>(card.CalcAttackPower() / cool);
  return static_cast<float>(card.CalcHp()) / per_second;
}

void MakeRoom() {
  constexpr size_t kSquads = 3;
  ParamList entries;
  entries.reserve(kSquads * kSquadRoom);
  // All entries are held at once before the first is released. Popping and releasing one at a time
  // could hand back the same object and leave the pool with one. The lists below follow the same
  // order.
  for (size_t i = 0; i < kSquads * kSquadRoom; ++i) entries.push_back(ObjectFactory::Pop<AICommand_Param>());
  for (AICommand_Param* p : entries) AICommand_Param::Release(p);
  std::array<ParamList*, kSquads> lists{};
  for (ParamList*& l : lists) {
    l = ListCache<AICommand_Param*>::Pop();
    l->reserve(kSquadRoom);
  }
  for (ParamList* l : lists) ListCache<AICommand_Param*>::Push(l);
}

// The card must have a ref_card, which IsAffordable has checked for picked cards. With cost 20,
// mana 70 and per_card 5, the mana buys 3; if the list holds 2 of a total of 4, that is cut to 2
// and 40 is returned.
int32_t AddEntries(MatchBrain_AI& owner, ParamList& list, const MatchCard& card, int32_t mana, IntVector2 pos,
                   int32_t per_card, int32_t total) {
  int32_t cost = card.ref_card()->single_training_cost();
  // Guards the division below; the 0 also ends PickLoop.
  if (cost == 0) return 0;
  int32_t n = std::min(per_card, mana / cost);
  int64_t count = static_cast<int64_t>(list.size());
  if (count + n > total) n = static_cast<int32_t>(total - count);
  if (n <= 0) return 0;
  for (int32_t i = 0; i < n; ++i) list.push_back(AICommand_Param::Create(card.index(), pos.x, pos.y));
  owner.CountSquadPick(card.index());
  return n * cost;
}

namespace {

// One of the owner's buildings of that card stands on the field.
bool Stands(const MatchBrain_AI& owner, int32_t ref_id) {
  const Field* field = Field::instance();
  if (field == nullptr) return false;
  for (const BaseActor* actor : field->GetActorList(owner.team_type())) {
    if (actor->ref_id() == ref_id && actor->owner_brain() == &owner) return true;
  }
  return false;
}

}  // namespace

// Adds one building at most per call and skips AddEntries, so the squad's total is not checked
// here and no pick is counted. The entry still takes up a place in the list for later picks.
int32_t AddWaitingBuilding(ParamList& list, const MatchBrain_AI& owner, int32_t tier, int32_t budget, IntVector2 pos) {
  const MatchCardDeck* deck = owner.card_deck();
  if (deck == nullptr) return 0;
  for (const auto& slot : deck->cards()) {
    const MatchCard* card = slot.get();
    if (card == nullptr || card->ref_card() == nullptr || !card->is_building() || card->unlock_remain_frame() >= 1) {
      continue;
    }
    const int32_t id = card->ref_id();
    if (id == Const::ActorID_Mine || id == Const::ActorID_BlackMine || id == Const::ActorID_Camp) continue;
    const RefActor& row = *card->ref_card();
    const int32_t cost = row.single_training_cost();
    // A card costing 0 is passed over because a return of 0 means that nothing was added.
    if (row.tier > tier || cost == 0 || cost > budget || Stands(owner, id)) continue;
    list.push_back(AICommand_Param::Create(card->index(), pos.x, pos.y));
    return cost;
  }
  return 0;
}

int32_t RangeOffsetY(const MatchBrain_AI& owner, const RefActor& row, IntFloat factor) {
  if (row.attack_range <= IntFloat::zero) return 0;
  // The cast cuts to whole units before the sign is applied, so both sides get offsets of the same
  // size. A range of 4 with a factor of one half gives 2 grid cells.
  return owner.home_y_sign() * static_cast<int>(row.attack_range * factor * BaseActor::_grid_size.y);
}

// With 6 rows and a negative sign, index 5 becomes 0 and index 0 becomes 5; with a positive sign
// the index stays.
int32_t RowFromFront(const MatchBrain_AI& owner, const AIFieldStatus& status, int32_t index_y) {
  return owner.home_y_sign() > 0 ? index_y : status.cell_count_y() - 1 - index_y;
}

int32_t FrontRow(const MatchBrain_AI& owner, const AIFieldStatus& status) {
  return owner.home_y_sign() > 0 ? 0 : status.cell_count_y() - 1;
}

IntVector2 ToFieldUnits(RVO::Vector2 pos) { return IntVector2(static_cast<int>(pos.x), static_cast<int>(pos.y)); }

IntVector2 MeanPosition(const std::vector<BaseActor*>& actors) {
  RVO::Vector2 sum;
  for (const BaseActor* actor : actors) sum = sum + actor->Position();
  IntFloat count(static_cast<int>(actors.size()));
  return ToFieldUnits(RVO::Vector2(sum.x / count, sum.y / count));
}

// On None field_pos may already have been moved to a row that failed, so callers pass a copy and
// keep their own position until a row is found.
SpawnRow FindSpawnRow(MatchBrain_AI& owner, AIFieldStatus& status, const AIFieldStatus_Cell& cell,
                      RVO::Vector2& field_pos) {
  DominationData* domination = owner.domination();
  if (domination == nullptr) return SpawnRow::None;
  IntVector2 territory = domination->MakeCellPos(field_pos);
  if (owner.SnapToSafeDomination(0, false, territory, field_pos)) return SpawnRow::AtPosition;
  const int32_t step = owner.home_y_sign();
  // The walk starts one row behind the cell, since the cell's own position has just been tried,
  // and ends at the computer's edge.
  for (int32_t row = cell.index_y() + step; row >= 0 && row < status.cell_count_y(); row += step) {
    AIFieldStatus_Cell* behind = status.GetCell(cell.index_x(), row);
    if (behind == nullptr) continue;
    field_pos.y = behind->pos().y;
    territory = domination->MakeCellPos(field_pos);
    if (owner.SnapToSafeDomination(0, false, territory, field_pos)) return SpawnRow::Behind;
  }
  return SpawnRow::None;
}

// On false pos keeps its old value, because the search works on the copy f.
bool FindBestSpawnPosition(MatchBrain_AI& owner, AIFieldStatus& status, const AIFieldStatus_Cell& cell,
                           IntVector2& pos) {
  RVO::Vector2 f(IntFloat(pos.x), IntFloat(pos.y));
  switch (FindSpawnRow(owner, status, cell, f)) {
    case SpawnRow::None:
      return false;
    case SpawnRow::AtPosition:
      // The spawn command snaps again from the same point.
      return true;
    case SpawnRow::Behind:
      pos = ToFieldUnits(f);
      return true;
  }
  return false;
}

}  // namespace AISquad
