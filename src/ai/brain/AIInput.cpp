#include "ai/brain/AIInput.h"

#include "match/DominationData.h"
#include "match/MatchBrain.h"
#include "match/MatchFog.h"
#include "match/MatchManager.h"

// The member's input operations and the territory cells come with the
// spawning rules; until they are there the computer files nothing and
// sees every revealed cell inside the grid as free.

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
  return m != nullptr && m->match_fog().IsRevealed(team, x, y);
}

bool AIInput::CellAcceptsUnit(int32_t x, int32_t y, bool air_unit) const {
  (void)x, (void)y, (void)air_unit;
  return true;
}

bool AIInput::CellAcceptsBuilding(int32_t x, int32_t y, int32_t team, int32_t type, int32_t weight,
                                  int32_t mine_field_index) const {
  (void)x, (void)y, (void)team, (void)type, (void)weight, (void)mine_field_index;
  return true;
}

int32_t AIInput::CellMineField(int32_t x, int32_t y) const {
  (void)x, (void)y;
  return 0;
}

void AIInput::Footprint(int32_t type, int32_t& x0, int32_t& x1, int32_t& y0, int32_t& y1) const {
  (void)type;
  x0 = x1 = y0 = y1 = 0;
}

RVO::Vector2 AIInput::MakeCellPosSnap(int32_t type, IntVector2 cell) const {
  (void)type;
  MatchManager* m = MatchManager::instance();
  if (m == nullptr) return RVO::Vector2();
  const DominationData& d = m->domination();
  return d.MakeCellPos(cell.x, cell.y) + RVO::Vector2(d.size_x() * IntFloat::half, d.size_y() * IntFloat::half);
}
