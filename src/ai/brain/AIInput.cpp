#include "ai/brain/AIInput.h"

#include "match/DominationCell.h"
#include "match/DominationData.h"
#include "match/MatchBrain.h"
#include "match/MatchFog.h"
#include "match/MatchManager.h"

namespace {
const DominationData* Territory() {
  MatchManager* m = MatchManager::instance();
  return m != nullptr ? &m->domination() : nullptr;
}
}  // namespace

// The member's input operations come with the spawning rules; until they
// are there the computer files nothing.
bool AIInput::SpawnCard(MatchCard& card, IntVector2 cell, int32_t count, RVO::Vector2 field_pos,
                        RVO::Vector2 drop_ship_start_pos) {
  (void)card, (void)cell, (void)count, (void)field_pos, (void)drop_ship_start_pos;
  return false;
}

bool AIInput::AddDeckItem(int32_t slot_index, const BattleCardItem& item) {
  (void)slot_index, (void)item;
  return false;
}

void AIInput::TownHallUpgrade() {}

void AIInput::ControlHero(int32_t type, Vector2f position, int32_t extra_value) {
  (void)type, (void)position, (void)extra_value;
}

void AIInput::SendEmotion(int32_t e_type, int32_t emotion_sub_id) { (void)e_type, (void)emotion_sub_id; }

int32_t AIInput::ReturnCost() const { return 0; }

bool AIInput::UpgradeTownHallUnlocked() const { return false; }

bool AIInput::TownHallUpgrading() const { return false; }

bool AIInput::CellRevealedForBuilding(int32_t team, int32_t x, int32_t y) const {
  MatchManager* m = MatchManager::instance();
  return m != nullptr && m->match_fog().IsRevealedForBuilding(team, x, y);
}

bool AIInput::CellAcceptsUnit(int32_t x, int32_t y, bool air_unit) const {
  const DominationData* d = Territory();
  const DominationCell* cell = d != nullptr ? d->GetCell(x, y) : nullptr;
  return cell != nullptr && cell->CanSpawnCharacter(air_unit);
}

bool AIInput::CellAcceptsBuilding(int32_t x, int32_t y, int32_t team, int32_t type, int32_t weight,
                                  int32_t mine_field_index) const {
  const DominationData* d = Territory();
  const DominationCell* cell = d != nullptr ? d->GetCell(x, y) : nullptr;
  return cell != nullptr && cell->CanBuild(team, type, weight, mine_field_index);
}

int32_t AIInput::CellMineField(int32_t x, int32_t y) const {
  const DominationData* d = Territory();
  const DominationCell* cell = d != nullptr ? d->GetCell(x, y) : nullptr;
  return cell != nullptr ? cell->mine_field_index : -1;
}

void AIInput::Footprint(int32_t type, int32_t& x0, int32_t& x1, int32_t& y0, int32_t& y1) const {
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
