/*
 * Asks for the return command by one of two routes: a due build order step, where the skill is not
 * looked at, or a graph request, where its cool time decides.
 */
#include "ai/tactics/hero/AITactic_Return.h"

#include "ai/AIConst.h"
#include "ai/commands/AICommand.h"
#include "ai/brain/MatchBrain_AI.h"
#include "match/cards/MatchCard_Hero.h"
#include "match/cards/MatchHeroSkill.h"
#include "refdata/constants/ConstCodes.h"

void AITactic_Return::Analyze() {
  Reset();
  CheckBotBuildOrder(AIConst::BotBuildOrderType_Return);
  if (_check_build_order_result == CheckBuildOrderResult::Exist_DoNow) _desirity = AIConst::Desirity_High;
}

bool AITactic_Return::AnalyzeCustom() {
  MatchCard_Hero* hero = owner_hero();
  MatchHeroSkill* skill = hero != nullptr ? hero->skill(Const::HeroSkillType_Return) : nullptr;
  // A missing hero or skill counts as not ready, so the rating stays at none.
  bool ready = skill != nullptr && skill->remain_cool_time_second() < 1;
  _desirity = ready ? AIConst::Desirity_High : AIConst::Desirity_None;
  return true;
}

AICommand* AITactic_Return::MakeCommand() {
  AICommand* command = _owner->command(AIConst::CommandType_Return);
  if (command == nullptr) return nullptr;
  // The command checks the skill and the return cost itself.
  command->SetParam(nullptr);
  // Comes after the null check, so a step is not handed on without a command.
  HandOnBuildOrder(*command);
  return command;
}
