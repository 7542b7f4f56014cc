// The two building commands: a mine at its map position, a camp at the
// nearest cell the territory allows.
#include "ai/brain/AIInput.h"
#include "ai/commands/AICommand_Build_Camp.h"
#include "ai/commands/AICommand_Build_Mine.h"
#include "match/territory/DominationData.h"
#include "ai/brain/MatchBrain_AI.h"
#include "match/cards/MatchCard.h"
#include "match/cards/MatchCardDeck.h"
#include "match/session/MatchSides.h"
#include "refdata/constants/Const.h"
#include "refdata/constants/ConstCodes.h"
#include "refdata/actors/RefActor.h"

// The base reset comes first because the lookups below read the inherited _card_deck. Card and
// actor row are fetched once per reset and reused by every step. Without a deck the card stays
// null, which doStep treats as finished.
void AICommand_Build_Mine::Reset(MatchBrain_AI* owner) {
  AICommand::Reset(owner);
  _card = _card_deck != nullptr ? _card_deck->FindCard(Const::ActorID_Mine) : nullptr;
  _ref = RefActor::GetActor(Const::ActorID_Mine, match_sides::IsChallengeMode());
}

void AICommand_Build_Mine::CheckExecuteCondition() { _can_execute = _ref != nullptr && CheckMana(_ref->training_cost); }

bool AICommand_Build_Mine::doStep() {
  // Nothing to build with or nowhere named: done without acting rather
  // than holding the slot for ever.
  if (_card == nullptr || _param == nullptr || _domination == nullptr) return true;
  // Worked out again on each step, since the mana may have grown: false leaves the command
  // waiting, true ends it.
  CheckExecuteCondition();
  if (!_can_execute) return false;
  IntVector2 cell = _param->p_value;
  // A mine goes on exactly the named cell or not at all, so a refusal ends the command. The test
  // comes after the wait for mana and so judges the cell at the moment of building.
  if (!_owner->CanSpawn(Const::DominationType_Mine, cell.x, cell.y, false)) return true;
  RVO::Vector2 pos = _domination->MakeCellPos(cell.x, cell.y);
  _owner->input().SpawnCard(*_card, cell, 1, pos, pos);
  return true;
}

void AICommand_Build_Camp::Reset(MatchBrain_AI* owner) {
  AICommand::Reset(owner);
  _ref = RefActor::GetActor(Const::ActorID_Camp, match_sides::IsChallengeMode());
  _card = _card_deck != nullptr ? _card_deck->FindCard(Const::ActorID_Camp) : nullptr;
}

void AICommand_Build_Camp::CheckExecuteCondition() { _can_execute = _ref != nullptr && CheckMana(_ref->training_cost); }

bool AICommand_Build_Camp::doStep() {
  if (_card == nullptr || _param == nullptr) return true;
  CheckExecuteCondition();
  if (!_can_execute) return false;
  IntVector2 cell = _param->p_value;
  RVO::Vector2 pos;
  // The wanted cell goes in and pos is still blank; SpawnCard then uses both as this call leaves
  // them. _ref needs no null test here, because _can_execute is true only when the row exists.
  if (!_owner->SnapToSafeDomination(_ref->domination_type, false, cell, pos)) return true;
  _owner->input().SpawnCard(*_card, cell, 1, pos, pos);
  return true;
}
