#pragma once
// Casts an attack spell (blade wind, fire pillar, rock, poison) on the
// analysis cell with the most enemy units, or a spell a graph reserved
// (the scan, cast near the human's town hall). Graph mode only.

#include <cstdint>

#include "ai/tactics/AITactic.h"
#include "foundation/maths/IntVector2.h"

class AIFieldStatus_Cell;
class MatchCard;
class MatchCard_Spell;

class AITactic_UseSpell : public AITactic {
 public:
  void Init(MatchBrain_AI* owner) override;
  bool AnalyzeCustom() override;
  AICommand* MakeCommand() override;

  // Reserves the spell of the first deck slot holding that card; a slot
  // holding another kind of card clears the reservation, no slot keeps it.
  void SetReserveSpell(int32_t ref_id);
  MatchCard_Spell* reserved_spell() const { return _reserved_spell; }
  MatchCard* pick_spell() const { return _pick_spell; }
  AIFieldStatus_Cell* target_cell() const { return _target_cell; }

 protected:
  // The last ready attack spell of the deck's slots (the arguments do not
  // change the choice).
  virtual MatchCard* PickAttackSpell(int32_t tier, int32_t mana_max);
  // The mean position of the target cell's enemy units.
  IntVector2 FindSpellUseTarget() const;

  IntVector2 _target_pos;
  AIFieldStatus_Cell* _target_cell = nullptr;
  bool _enemy_squard_air_unit = false;
  MatchCard* _pick_spell = nullptr;
  MatchCard_Spell* _reserved_spell = nullptr;
};
