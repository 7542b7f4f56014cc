/*
 * Resolves the parameter's slot to a card, waits until that card may be played, then turns the
 * field position into a territory cell and sends the spawn to the owner's input. The resolved card
 * is remembered between steps and shared by the condition check and doStep, so both judge the same
 * card.
 */
#include "ai/commands/AICommand_Spawn_Unit.h"

#include "ai/brain/AIInput.h"
#include "match/territory/DominationData.h"
#include "ai/brain/MatchBrain_AI.h"
#include "match/cards/MatchCard.h"
#include "match/cards/MatchCardDeck.h"
#include "match/cards/MatchCard_Hero.h"
#include "refdata/actors/RefActor.h"

void AICommand_Spawn_Unit::Reset(MatchBrain_AI* owner) {
  AICommand::Reset(owner);
  _card = nullptr;
  _card_slot = 0;
}

MatchCard* AICommand_Spawn_Unit::CachedCard() {
  if (_param == nullptr) return nullptr;
  // Slot 0 is also the starting value of _card_slot, so the null test is what forces the first
  // lookup. A slot that gave no card is asked for again on each call.
  if (_card == nullptr || _card_slot != _param->i_value) {
    _card_slot = _param->i_value;
    _card = CardOfSlot(_card_slot);
  }
  return _card;
}

void AICommand_Spawn_Unit::CheckExecuteCondition() {
  MatchCard* card = CachedCard();
  _can_execute = false;
  if (card == nullptr || card->ref_card() == nullptr) return;
  // The hero and cards with a nonzero amount in the deck pass without a mana check; other cards
  // need the cost of one unit.
  _can_execute =
      card == _card_deck->hero() || card->amount_in_deck() != 0 || CheckMana(card->ref_card()->single_training_cost());
}

bool AICommand_Spawn_Unit::doStep() {
  // An empty slot can never be played: give the slot back.
  if (CachedCard() == nullptr || _card->ref_card() == nullptr || _domination == nullptr) return true;
  CheckExecuteCondition();
  if (!_can_execute) return false;
  RVO::Vector2 pos(IntFloat(_param->p_value.x), IntFloat(_param->p_value.y));
  IntVector2 cell = _domination->MakeCellPos(pos);
  const RefActor* row = _card->ref_card();
  if (!_owner->SnapToSafeDomination(row->domination_type, row->is_air_unit, cell, pos)) return true;
  _owner->input().SpawnCard(*_card, cell, 1, pos, pos);
  return true;
}
