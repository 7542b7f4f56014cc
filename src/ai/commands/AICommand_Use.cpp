// The two commands that need no placement rules: a spell cast and an
// emotion.
#include "ai/brain/AIInput.h"
#include "ai/commands/AICommand_Use_Emoticon.h"
#include "ai/commands/AICommand_Use_Spell.h"
#include "foundation/random/SharedRandom.h"
#include "match/territory/DominationData.h"
#include "ai/brain/MatchBrain_AI.h"
#include "match/cards/MatchCardDeck.h"
#include "match/cards/MatchCard_Spell.h"
#include "refdata/actors/RefActor.h"

MatchCard_Spell* AICommand_Use_Spell::SpellOfParam() const {
  if (_param == nullptr || _card_deck == nullptr) return nullptr;
  // The cast gives null for an empty slot and for a card that is not a spell, so one null test
  // covers both.
  return dynamic_cast<MatchCard_Spell*>(_card_deck->card(_param->i_value));
}

void AICommand_Use_Spell::CheckExecuteCondition() {
  MatchCard_Spell* spell = SpellOfParam();
  _can_execute = spell != nullptr && spell->ref_card() != nullptr && spell->CanUse() &&
                 CheckMana(spell->ref_card()->single_training_cost());
}

bool AICommand_Use_Spell::doStep() {
  CheckExecuteCondition();
  if (!_can_execute || _domination == nullptr) return false;
  // Cannot be null here: the check just above passed on the same parameter and deck.
  MatchCard_Spell* spell = SpellOfParam();
  RVO::Vector2 pos(IntFloat(_param->p_value.x), IntFloat(_param->p_value.y));
  IntVector2 cell = _domination->MakeCellPos(pos);
  // For a spell the third argument carries the card's slot index, not a number of units.
  _owner->input().SpawnCard(*spell, cell, spell->index(), pos, pos);
  return true;
}

bool AICommand_Use_Emoticon::doStep() {
  if (_param == nullptr || _owner == nullptr) return true;
  // The computer's own brain sends: it never speaks in another member's name.
  AIInput& input = _owner->input();
  // Any nonzero i_value picks from the installed emoticons, sent with 2 as first argument; basic
  // emotions go out with 1. With no list or an empty one the command ends silently.
  if (_param->i_value != 0) {
    if (_usable_emoticons == nullptr || _usable_emoticons->empty()) return true;
    int count = static_cast<int>(_usable_emoticons->size());
    // The upper bound is exclusive: three emoticons give an index from 0 to 2.
    input.SendEmotion(2, (*_usable_emoticons)[static_cast<size_t>(SharedRandom::Range(0, count))]);
    return true;
  }
  int32_t sub = _param->i_value2;
  // Values outside 0 to 6 send nothing, and the command still ends.
  if (sub > 6 || sub < 0) return true;
  input.SendEmotion(1, sub == 0 ? SharedRandom::Range(1, 7) : sub);
  return true;
}
