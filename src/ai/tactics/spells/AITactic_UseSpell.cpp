/*
 * Chooses a spell and its aim in AnalyzeCustom and turns them into a command in MakeCommand, with
 * _pick_spell and _target_cell carrying the result from one to the other. A spell set through
 * SetReserveSpell goes before the tactic's own choice. The reservation ends when the analysis
 * finds the card locked or cooling down, or when MakeCommand uses it.
 */
#include "ai/tactics/spells/AITactic_UseSpell.h"

#include "actors/BaseActor.h"
#include "ai/AIConst.h"
#include "ai/analysis/AIFieldStatus.h"
#include "ai/commands/AICommand.h"
#include "ai/tactics/fight/AISquad.h"
#include "foundation/random/SharedRandom.h"
#include "ai/brain/MatchBrain_AI.h"
#include "match/cards/MatchCardDeck.h"
#include "match/cards/MatchCard_Spell.h"
#include "refdata/constants/ConstCodes.h"
#include "refdata/actors/RefActor.h"

void AITactic_UseSpell::Init(MatchBrain_AI* owner) {
  AITactic::Init(owner);
  _pick_spell = nullptr;
  _reserved_spell = nullptr;
  _target_cell = nullptr;
}

bool AITactic_UseSpell::AnalyzeCustom() {
  if (_reserved_spell != nullptr) {
    // A reserved card that is not ready gives up its reservation at once instead of waiting, so a
    // graph has to reserve it again.
    if (_reserved_spell->unlock_remain_frame() > 0 || _reserved_spell->remain_cool_time_second() > 0) {
      _reserved_spell = nullptr;
      return false;
    }
    _pick_spell = _reserved_spell;
  } else {
    _pick_spell = PickAttackSpell(tier(), 0);
    if (_pick_spell == nullptr) return false;
    AIFieldStatus_Cell* cell = _ai_field_status->GetCell_EnemyUnitInField();
    if (cell == nullptr || cell->enemy_units().empty()) return false;
    _target_cell = cell;
  }
  const RefActor* row = _pick_spell->ref_card();
  // Too little mana fails the analysis but keeps a reservation, so the same spell is tried again
  // next time.
  if (row == nullptr || mana() < static_cast<float>(row->training_cost)) return false;
  _desirity = AIConst::Desirity_High;
  return true;
}

MatchCard* AITactic_UseSpell::PickAttackSpell(int32_t tier, int32_t mana_max) {
  (void)tier, (void)mana_max;
  MatchCard* choice = nullptr;
  for (const auto& slot : _owner->card_deck()->cards()) {
    MatchCard* card = slot.get();
    if (card == nullptr || card->unlock_remain_frame() >= 1) continue;
    int32_t id = card->ref_id();
    // The test takes the whole span of ids from blade wind to poison, both ends included, so it
    // relies on the attack spells' ids lying together.
    if (id < Const::ActorID_Spell_BladeWind || id > Const::ActorID_Spell_Poison) continue;
    auto* spell = dynamic_cast<MatchCard_Spell*>(card);
    // There is no break, so a later slot replaces an earlier one: with ready spells in slots 1 and
    // 3, slot 3 is chosen.
    if (spell != nullptr && spell->remain_cool_time_second() < 1) choice = card;
  }
  return choice;
}

IntVector2 AITactic_UseSpell::FindSpellUseTarget() const {
  return _target_cell != nullptr ? AISquad::MeanPosition(_target_cell->enemy_units()) : IntVector2();
}

AICommand* AITactic_UseSpell::MakeCommand() {
  AICommand* command = _owner->command(AIConst::CommandType_Use_Spell);
  IntVector2 target;
  if (_reserved_spell != nullptr) {
    if (_reserved_spell->ref_id() == Const::ActorID_Spell_Seer) {
      BaseActor* hall = _enemy_brain != nullptr ? _enemy_brain->town_hall_actor() : nullptr;
      if (hall == nullptr) {
        _reserved_spell = nullptr;
        return nullptr;
      }
      target = AISquad::ToFieldUnits(hall->Position());
      // Somewhere on the hall's own side: up to 60 units left or right, up
      // to 39 towards the computer.
      target.x += SharedRandom::Range(-60, 61);
      // The sign points the offset to the computer's side: with a sign of -1 and a draw of 20, a
      // hall at y 100 gives an aim at y 80.
      target.y += _owner->home_y_sign() * SharedRandom::Range(0, 40);
    } else {
      // A reservation of another spell aims at the enemies of the last
      // analysed cell, else at those of the busiest cell; with none, no cast.
      if (_target_cell == nullptr) _target_cell = _ai_field_status->GetCell_EnemyUnitInField();
      // The cell may come from an earlier analysis, so its unit list is checked again before a
      // mean is taken from it.
      if (_target_cell == nullptr || _target_cell->enemy_units().empty()) {
        _reserved_spell = nullptr;
        return nullptr;
      }
      target = FindSpellUseTarget();
    }
    // The reservation is good for one command; the card itself stays in _pick_spell, which the
    // parameter below reads.
    _reserved_spell = nullptr;
  } else {
    target = FindSpellUseTarget();
  }
  if (_pick_spell == nullptr || command == nullptr) return nullptr;
  command->SetParam(AICommand_Param::Create(_pick_spell->index(), target.x, target.y));
  return command;
}

void AITactic_UseSpell::SetReserveSpell(int32_t ref_id) {
  for (const auto& slot : _owner->card_deck()->cards()) {
    MatchCard* card = slot.get();
    if (card == nullptr || card->ref_id() != ref_id) continue;
    _reserved_spell = dynamic_cast<MatchCard_Spell*>(card);
    return;
  }
}
