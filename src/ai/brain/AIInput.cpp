/*
 * Passes the AI's requests to the member's brain and answers its questions about fog and territory
 * from the current match. Commands are forwarded unchanged, so the brain's own checks decide
 * whether they succeed. The territory queries look up the match on every call and keep no pointer
 * to it; without a match or a cell, the yes-or-no ones answer no.
 */
#include "ai/brain/AIInput.h"

#include "actors/buildings/TownHall.h"
#include "match/territory/DominationCell.h"
#include "match/territory/DominationData.h"
#include "match/brain/MatchBrain.h"
#include "match/fog/MatchFog.h"
#include "match/session/MatchManager.h"

namespace {
// Null when no match exists, so each user tests the result before asking for a cell.
const DominationData* Territory() {
  MatchManager* m = MatchManager::instance();
  return m != nullptr ? &m->domination() : nullptr;
}
}  // namespace

bool AIInput::SpawnCard(MatchCard& card, IntVector2 cell, int32_t count, RVO::Vector2 field_pos,
                        RVO::Vector2 drop_ship_start_pos) {
  return brain_->TrySpawnCard(card, cell, count, field_pos, drop_ship_start_pos);
}

bool AIInput::AddDeckItem(int32_t slot_index, const BattleCardItem& item) {
  return brain_->TryAddDeckItem(slot_index, item);
}

void AIInput::TownHallUpgrade() { brain_->TryTownHallUpgrade(); }

void AIInput::ControlHero(int32_t type, Vector2f position, int32_t extra_value) {
  brain_->ControlHero(type, position, extra_value);
}

void AIInput::SendEmotion(int32_t e_type, int32_t emotion_sub_id) { brain_->TrySendEmotion(e_type, emotion_sub_id); }

int32_t AIInput::ReturnCost() const {
  int32_t cost = 0, count = 0;
  // The call fills in both a cost and a count; only the cost is passed on.
  brain_->CalcReturnCost(cost, count);
  return cost;
}

bool AIInput::UpgradeTownHallUnlocked() const { return brain_->Check_UpgradeTownHall_UnlockCondition(); }

bool AIInput::TownHallUpgrading() const {
  // The cast gives null both for a missing hall and for an actor of another class, and either
  // reads as not upgrading.
  const auto* hall = dynamic_cast<const TownHall*>(brain_->town_hall_actor());
  return hall != nullptr && hall->is_upgrading();
}

bool AIInput::CellRevealedForBuilding(int32_t team, int32_t x, int32_t y) const {
  MatchManager* m = MatchManager::instance();
  return m != nullptr && m->match_fog().IsRevealedForBuilding(team, x, y);
}

bool AIInput::CellAcceptsUnit(int32_t x, int32_t y, bool air_unit) const {
  const DominationData* d = Territory();
  const DominationCell* cell = d != nullptr ? d->GetCell(x, y) : nullptr;
  return cell != nullptr && cell->CanSpawnCharacter(air_unit);
}

// FootprintAccepts passes -1 as the mine field until a mine's first cell has been accepted, then
// that cell's field for the rest.
bool AIInput::CellAcceptsBuilding(int32_t x, int32_t y, int32_t team, int32_t type, int32_t weight,
                                  int32_t mine_field_index) const {
  const DominationData* d = Territory();
  const DominationCell* cell = d != nullptr ? d->GetCell(x, y) : nullptr;
  return cell != nullptr && cell->CanBuild(team, type, weight, mine_field_index);
}

// A missing cell gives -1, the same value FootprintAccepts uses for a field not yet known, so it
// would ask again at the next cell.
int32_t AIInput::CellMineField(int32_t x, int32_t y) const {
  const DominationData* d = Territory();
  const DominationCell* cell = d != nullptr ? d->GetCell(x, y) : nullptr;
  return cell != nullptr ? cell->mine_field_index : -1;
}

void AIInput::Footprint(int32_t type, int32_t& x0, int32_t& x1, int32_t& y0, int32_t& y1) const {
  // The vector holds the low corner in x and y and the high corner in z and w, whereas the
  // parameters pair low and high per axis. Offsets (-1, -1, 1, 1) give x0 = -1, x1 = 1, y0 = -1,
  // y1 = 1: nine cells, as both ends count.
  IntVector4 o = DominationData::OccupyOf(type);
  x0 = o.x;
  y0 = o.y;
  x1 = o.z;
  y1 = o.w;
}

RVO::Vector2 AIInput::MakeCellPosSnap(int32_t type, IntVector2 cell) const {
  const DominationData* d = Territory();
  return d != nullptr ? d->MakeCellPosSnap(type, cell) : RVO::Vector2();
}
