/*
 * Works through a parameter list, at most one entry per step, keeping its place in
 * _cur_spawn_index and a countdown in _delay. Setting a new list restarts both. Each entry is
 * resolved, checked against the mana and handed to SpawnEntry before the index moves on.
 */
#include "ai/commands/AICommand_Spawn_Unit_Multi.h"

#include "ai/brain/AIInput.h"
#include "foundation/util/Util.h"
#include "match/territory/DominationData.h"
#include "ai/brain/MatchBrain_AI.h"
#include "match/cards/MatchCard.h"
#include "match/cards/MatchCardDeck.h"
#include "refdata/actors/RefActor.h"

void AICommand_Spawn_Unit_Multi::SetParamList(ParamList* param_list) {
  AICommand::SetParamList(param_list);
  _cur_spawn_index = 0;
  _delay = 0;
}

bool AICommand_Spawn_Unit_Multi::doStep() {
  CheckExecuteCondition();
  size_t count = _param_list != nullptr ? _param_list->size() : 0;
  if (static_cast<size_t>(_cur_spawn_index) >= count) return true;
  // A delay of 3 makes the next three steps only count down; the fourth plays the entry.
  if (_delay >= 1) {
    --_delay;
    return false;
  }
  const AICommand_Param& entry = *(*_param_list)[static_cast<size_t>(_cur_spawn_index)];
  MatchCard* card = CardOfSlot(entry.i_value);
  // An entry without a card or row is passed over, so it cannot block the rest of the list.
  if (card != nullptr && card->ref_card() != nullptr) {
    // Short of mana: the same entry is tried again next step.
    if (!CheckMana(card->ref_card()->single_training_cost())) return false;
    SpawnEntry(*card, entry);
  }
  ++_cur_spawn_index;
  // Ends in the same step as the last entry, and keeps the lookup below inside the list.
  if (static_cast<size_t>(_cur_spawn_index) >= count) return true;
  bool same_card = (*_param_list)[static_cast<size_t>(_cur_spawn_index)]->i_value == entry.i_value;
  _delay = same_card ? Util::IntRandom(0, 1) : Util::IntRandom(3, 5);
  return false;
}

void AICommand_Spawn_Unit_Multi::SpawnEntry(MatchCard& card, const AICommand_Param& entry) {
  if (_domination == nullptr) return;
  RVO::Vector2 pos(IntFloat(entry.p_value.x), IntFloat(entry.p_value.y));
  IntVector2 cell = _domination->MakeCellPos(pos);
  const RefActor* row = card.ref_card();
  if (card.is_spell()) {
    // A spell's count argument names its slot, as the card hand's does.
    _owner->input().SpawnCard(card, cell, card.index(), pos, pos);
    return;
  }
  // A refused position loses only this entry: doStep moves on and does not try it again.
  if (!_owner->SnapToSafeDomination(row->domination_type, row->is_air_unit, cell, pos)) return;
  _owner->input().SpawnCard(card, cell, 1, pos, pos);
}
