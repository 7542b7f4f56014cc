/*
 * Rates and builds the cast of the scan card. Init looks the card up once and reads the
 * configuration switch. Analyze then rates the tactic high when the card can be used and
 * unrevealed enemy units remain, and MakeCommand aims at the enemy hall and packs the card's index
 * and position into a command.
 */
#include "ai/tactics/spells/AITactic_Scout.h"

#include "ai/AIConst.h"
#include "ai/analysis/AIFieldStatus.h"
#include "ai/commands/AICommand.h"
#include "actors/BaseActor.h"
#include "foundation/pools/ListCache.h"
#include "ai/brain/MatchBrain_AI.h"
#include "match/cards/MatchCardDeck.h"
#include "match/cards/MatchCard_Spell.h"
#include "match/session/MatchSides.h"
#include "refdata/constants/ConstCodes.h"
#include "refdata/config/RefClientConfig.h"

void AITactic_Scout::Init(MatchBrain_AI* owner) {
  AITactic::Init(owner);
  MatchCardDeck* deck = owner != nullptr ? owner->card_deck() : nullptr;
  // A missing deck, a missing card or a card that is no spell all leave null here, which Analyze
  // and MakeCommand both test.
  _scout_spell_card =
      deck != nullptr ? dynamic_cast<MatchCard_Spell*>(deck->FindCard(Const::ActorID_Spell_Seer)) : nullptr;
  _can_scout = AIConst::ToInt(RefClientConfig::GetFloat("trainning_league_can_use_scan")) != 0;
}

void AITactic_Scout::Analyze() {
  Reset();
  if (match_sides::Is3v3MapStyle()) return;
  if (now() < _cool_down_frame) return;
  if (_scout_spell_card == nullptr) {
    _cool_down_frame = now() + 10;
    return;
  }
  if (_scout_spell_card->CanUse() && _ai_field_status->enemy_unrevealed_unit_count() > 0) {
    _desirity = AIConst::Desirity_High;
  }
  _cool_down_frame = now() + 5;
}

AICommand* AITactic_Scout::MakeCommand() {
  // FindSpawnPosition comes last because it writes _spell_use_pos, which the parameter below
  // reads.
  if (!_can_scout || _scout_spell_card == nullptr || !FindSpawnPosition()) return nullptr;
  AICommand* command = _owner->command(AIConst::CommandType_Spawn_Unit_Multi);
  if (command == nullptr) return nullptr;
  auto* list = ListCache<AICommand_Param*>::Pop();
  list->push_back(AICommand_Param::Create(_scout_spell_card->index(), _spell_use_pos.x, _spell_use_pos.y));
  command->SetParamList(list);
  return command;
}

bool AITactic_Scout::FindSpawnPosition() {
  BaseActor* hall = _enemy_brain != nullptr ? _enemy_brain->town_hall_actor() : nullptr;
  if (hall == nullptr) return false;
  RVO::Vector2 pos = hall->Position();
  // The casts cut towards zero: 12.9 becomes 12 and -12.9 becomes -12.
  _spell_use_pos = IntVector2(static_cast<int>(pos.x), static_cast<int>(pos.y));
  return true;
}
