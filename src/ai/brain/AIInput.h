#pragma once
// Where the computer player's requests meet its member's input operations
// and the territory rules: the commands ask through here and nothing else,
// so the AI can only do what a human player's hand can.

#include <cstdint>

#include "foundation/FloatVector.h"
#include "foundation/IntVector2.h"
#include "foundation/rvo/Vector2.h"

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

 protected:
  MatchBrain* brain_;
};
