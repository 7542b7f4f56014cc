/*
 * Adds a new card to the deck in one go once room and mana allow. The actor row for the wanted id
 * supplies the unlock cost, while the item that is added comes from the owner's deck list. The row
 * is remembered between steps, and the deck limit is read from the match configuration at Reset.
 */
#include "ai/commands/AICommand_Unlock_Unit.h"

#include "ai/brain/AIInput.h"
#include "engine/log/Log.h"
#include "ai/brain/MatchBrain_AI.h"
#include "match/cards/MatchCardDeck.h"
#include "match/session/MatchSides.h"
#include "refdata/constants/ConstKeys.h"
#include "refdata/actors/RefActor.h"
#include "refdata/match/RefMatchConfig.h"

void AICommand_Unlock_Unit::Reset(MatchBrain_AI* owner) {
  AICommand::Reset(owner);
  _deck_size = AIConst::ToInt(RefMatchConfig::GetValue(Const::MatchConfig_DeckCount));
  _ref_id = 0;
  _ref = nullptr;
}

const RefActor* AICommand_Unlock_Unit::RefOfParam() {
  if (_param == nullptr) return nullptr;
  // The row is fetched again when the parameter names another id, so a reused command does not
  // check the cost of the previous card.
  if (_ref == nullptr || _ref_id != _param->i_value) {
    _ref_id = _param->i_value;
    _ref = RefActor::GetActor(_ref_id, match_sides::IsChallengeMode());
  }
  return _ref;
}

bool AICommand_Unlock_Unit::IsFullSlot() const {
  // No deck counts as full. That keeps _can_execute false, so doStep gets to its direct uses of
  // _card_deck only when a deck exists.
  return _card_deck == nullptr || _card_deck->unlocked_count() >= _deck_size;
}

bool AICommand_Unlock_Unit::IsAlreadyUnit() const {
  return _card_deck != nullptr && _param != nullptr && _card_deck->FindCard(_param->i_value) != nullptr;
}

void AICommand_Unlock_Unit::CheckExecuteCondition() {
  const RefActor* row = RefOfParam();
  _can_execute = row != nullptr && !IsFullSlot() && CheckMana(row->unlock_cost);
}

bool AICommand_Unlock_Unit::doStep() {
  if (_param == nullptr) return true;
  if (RefOfParam() == nullptr) {
    // A card without a row can never be added: give the slot back.
    engine::LogError("ai command card has no row : {}", _param->i_value);
    return true;
  }
  CheckExecuteCondition();
  if (!_can_execute) return false;
  if (IsAlreadyUnit()) {
    engine::LogWarning("ai command card is already added : {}", _param->i_value);
    return false;
  }
  const BattleCardItem* item = MatchCardDeck::FindBattleCardItem(_owner->deck_list(), _param->i_value);
  int32_t slot = _card_deck->FindFirstEmptyDeck();
  // With no matching item in the deck list, or no empty slot (-1), nothing is sent and the command
  // still ends.
  if (item != nullptr && slot != -1) _owner->input().AddDeckItem(slot, *item);
  return true;
}
