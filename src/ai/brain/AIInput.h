#pragma once
// Where the computer player's requests meet its member's input operations
// and the territory rules: the commands ask through here and nothing else,
// so the AI can only do what a human player's hand can.

#include <cstdint>

#include "foundation/maths/FloatVector.h"
#include "foundation/maths/IntVector2.h"
#include "foundation/rvo/Vector2.h"
#include "match/territory/DominationData.h"
#include "refdata/constants/Const.h"

struct BattleCardItem;
class MatchBrain;
class MatchCard;

class AIInput {
 public:
  explicit AIInput(MatchBrain* brain) : brain_(brain) {}
  virtual ~AIInput() = default;
  AIInput(const AIInput&) = delete;
  AIInput& operator=(const AIInput&) = delete;

  // The member's input operations; each files an input event or refuses.
  virtual bool SpawnCard(MatchCard& card, IntVector2 cell, int32_t count, RVO::Vector2 field_pos,
                         RVO::Vector2 drop_ship_start_pos);
  virtual bool AddDeckItem(int32_t slot_index, const BattleCardItem& item);
  virtual void TownHallUpgrade();
  virtual void ControlHero(int32_t type, Vector2f position, int32_t extra_value);
  virtual void SendEmotion(int32_t e_type, int32_t emotion_sub_id);

  // The member's rules the commands check before they ask.
  virtual int32_t ReturnCost() const;
  virtual bool UpgradeTownHallUnlocked() const;
  virtual bool TownHallUpgrading() const;

  // Territory: one cell of a card of that kind placed with its anchor at
  // (x, y); see MatchBrain_AI::CanSpawn.
  virtual bool CellRevealedForBuilding(int32_t team, int32_t x, int32_t y) const;
  virtual bool CellAcceptsUnit(int32_t x, int32_t y, bool air_unit) const;
  virtual bool CellAcceptsBuilding(int32_t x, int32_t y, int32_t team, int32_t type, int32_t weight,
                                   int32_t mine_field_index) const;
  virtual int32_t CellMineField(int32_t x, int32_t y) const;
  // The cells such a card covers, as offsets from its anchor, both ends
  // included.
  virtual void Footprint(int32_t type, int32_t& x0, int32_t& x1, int32_t& y0, int32_t& y1) const;
  // The field position of such a card anchored at the cell.
  virtual RVO::Vector2 MakeCellPosSnap(int32_t type, IntVector2 cell) const;
  // Every cell such a card of `team` anchored at (x, y) covers is inside
  // the grid, passes `revealed` and accepts it: a unit (type 0) as a
  // character, a building as buildable (a wall's two outer columns weigh
  // less; every cell of a mine lies in the first cell's mine field).
  template <class Revealed>
  bool FootprintAccepts(const DominationData& grid, int32_t team, int32_t type, int32_t x, int32_t y, bool air_unit,
                        Revealed&& revealed) const;

 protected:
  MatchBrain* brain_;
};

template <class Revealed>
bool AIInput::FootprintAccepts(const DominationData& grid, int32_t team, int32_t type, int32_t x, int32_t y,
                               bool air_unit, Revealed&& revealed) const {
  int32_t x0 = 0, x1 = 0, y0 = 0, y1 = 0;
  Footprint(type, x0, x1, y0, y1);
  int32_t mine_field = -1;
  for (int32_t px = x + x0; px <= x + x1; ++px) {
    for (int32_t py = y + y0; py <= y + y1; ++py) {
      if (!grid.IsInside(px, py) || !revealed(px, py)) return false;
      if (type == 0) {
        if (!CellAcceptsUnit(px, py, air_unit)) return false;
        continue;
      }
      const int32_t weight = type == Const::DominationType_Wall && (px - x == 2 || px - x == -2) ? 1 : 2;
      if (!CellAcceptsBuilding(px, py, team, type, weight, mine_field)) return false;
      if (type == Const::DominationType_Mine && mine_field == -1) mine_field = CellMineField(px, py);
    }
  }
  return true;
}
