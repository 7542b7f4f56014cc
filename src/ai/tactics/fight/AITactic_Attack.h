#pragma once
// What the two attacks (the regular offense and the graphs' early rush)
// share: a target cell holding the human's buildings, a spawn position in
// front of it inside the computer's territory, the squad's spawn entries
// and the hero joining them. Each attack builds its own squad.

#include <cstdint>
#include <vector>

#include "ai/commands/AICommand_Param.h"
#include "ai/tactics/AITactic.h"
#include "foundation/maths/IntVector2.h"

class AIFieldStatus_Cell;
class MatchCard;

class AITactic_Attack : public AITactic {
 public:
  using ParamList = std::vector<AICommand_Param*>;
  using CardPickerFunction = MatchCard* (AITactic_Attack::*)(int32_t tier, int32_t mana_max);

  // The cell of the human's buildings nearest the human's edge (row 0),
  // outside the middle column, the one with fewer buildings within a row;
  // a random corner of row 0 when there is none.
  AIFieldStatus_Cell* SelectTargetCell();

  int32_t power_in_barracks = 0;
  int32_t power_in_build = 0;
  int32_t power_total = 0;
  int32_t attack_min_mana_tier1 = 0;
  int32_t attack_min_mana = 0;
  int32_t attack_cool_down_frame = 0;
  int32_t attack_mana_ratio = 0;
  int32_t attack_max_unit_count = 0;
  int32_t attack_max_unit_count_total = 0;

  IntVector2 target_pos() const { return _target_pos; }

  // The card pickers: of the affordable unlocked cards up to `tier`, a
  // melee card that lives more than three attack cycles, a ranged card, a
  // splash card (each the highest tier, then the lowest slot), or the
  // cheapest card.
  virtual MatchCard* PickTanker(int32_t tier, int32_t mana_max);
  virtual MatchCard* PickRangeDealer(int32_t tier, int32_t mana_max);
  virtual MatchCard* PickMultiDealer(int32_t tier, int32_t mana_max);
  virtual MatchCard* PickAny(int32_t tier, int32_t mana_max);

 protected:
  virtual void BuildOffenseSquard(ParamList& list) = 0;
  virtual int32_t Pick_n_BuildSpawn(ParamList& list, int32_t tier, int32_t mana_max, CardPickerFunction picker);
  virtual void BuildSpawnHero(ParamList& list);
  virtual int32_t BuildSpawn(ParamList& list, MatchCard& card, int32_t mana);

  // The shared steps of both commands: with `side_offset` the spawn point
  // first moves sideways (DrawOffsetX); `always_hero` sends the hero even
  // with an empty squad, else it joins a squad (half of the time at the
  // entry level).
  AICommand* MakeAttackCommand(bool side_offset, bool always_hero);
  // The mana for the squad: int(mana), the hero's price held back.
  int32_t ManaBeforeHero() const;
  // The sideways move of the spawn point, in field units.
  virtual int32_t DrawOffsetX(const AIFieldStatus_Cell& cell) = 0;

  IntVector2 _target_pos;
};
