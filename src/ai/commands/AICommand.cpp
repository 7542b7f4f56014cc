/*
 * Keeps a command's link to its owner, deck and territory, and owns its parameters. Setting a
 * record or a list first releases whatever was held, so a command has one or the other.
 */
#include "ai/commands/AICommand.h"

#include "foundation/pools/ListCache.h"
#include "ai/brain/MatchBrain_AI.h"
#include "match/cards/MatchCard.h"
#include "match/cards/MatchCardDeck.h"
#include "match/cards/MatchCard_Hero.h"
#include "match/session/MatchManager.h"

AICommand::~AICommand() { ReleaseParam(); }

void AICommand::Reset(MatchBrain_AI* owner) {
  _owner = owner;
  _card_deck = owner != nullptr ? owner->card_deck() : nullptr;
  MatchManager* m = MatchManager::instance();
  _domination = m != nullptr ? &m->domination() : nullptr;
}

// The records go back before the list that holds them, and clearing both pointers makes a repeated
// call harmless.
void AICommand::ReleaseParam() {
  AICommand_Param::Release(_param);
  _param = nullptr;
  if (_param_list != nullptr) {
    for (AICommand_Param* p : *_param_list) AICommand_Param::Release(p);
    ListCache<AICommand_Param*>::Push(_param_list);
    _param_list = nullptr;
  }
}

void AICommand::SetParam(AICommand_Param* param) {
  // The old record is released first, so param must not be the one already held.
  ReleaseParam();
  _param = param;
}

void AICommand::SetParamList(ParamList* param_list) {
  ReleaseParam();
  _param_list = param_list;
}

bool AICommand::CheckMana(int32_t cost) const {
  return _owner != nullptr && _owner->mana() >= static_cast<float>(cost);
}

MatchCard* AICommand::CardOfSlot(int32_t slot_index) const {
  if (_card_deck == nullptr) return nullptr;
  if (slot_index == -1) return _card_deck->hero();
  return _card_deck->card(slot_index);
}
