/*
 * Runs graph mode's unlock cycle: AnalyzeCustom keeps a chosen card or asks the subclass for one,
 * and MakeCommand turns it into a command. The choice stays in _unlock_target_unit until Reset or
 * a new choice replaces it.
 */
#include "ai/tactics/unlock/AITactic_Unlock.h"

#include "ai/AIConst.h"
#include "ai/brain/MatchBrain_AI.h"
#include "ai/commands/AICommand.h"
#include "foundation/FrameTime.h"
#include "match/cards/MatchCardDeck.h"
#include "refdata/actors/RefActor.h"

void AITactic_Unlock::Reset() {
  AITactic::Reset();
  _unlock_target_unit = nullptr;
}

bool AITactic_Unlock::AnalyzeCustom() {
  _custom_mode = true;
  if (_unlock_target_unit == nullptr) {
    // Waiting out the cool-down returns true with _desirity untouched; only a failed choice
    // returns false.
    if (now() < _cool_down_frame) return true;
    if (!ChooseForGraph()) {
      _cool_down_frame = FrameTime::FutureFrameRound(1.0f);
      return false;
    }
  }
  _desirity = AIConst::Desirity_High;
  return true;
}

AICommand* AITactic_Unlock::MakeCommand() {
  if (_unlock_target_unit == nullptr) return nullptr;
  AICommand* command = _owner->command(AIConst::CommandType_Unlock_Unit);
  if (command == nullptr) return nullptr;
  command->SetParam(AICommand_Param::Create(_unlock_target_unit->id));
  HandOnBuildOrder(*command);
  _cool_down_frame = FrameTime::FutureFrameRound(1.0f);
  return command;
}

bool AITactic_Unlock::InDeck(int32_t ref_id) const {
  MatchCardDeck* deck = _owner->card_deck();
  return deck != nullptr && deck->FindCard(ref_id) != nullptr;
}
