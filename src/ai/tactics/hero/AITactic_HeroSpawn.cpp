/*
 * Turns a due hero step of the build order into a spawn command with a single entry. Analyze only
 * checks that the step is due and the hero available; the place is worked out in MakeCommand
 * through BuildSpawnHero. A failure there shows as an empty list, which yields no command.
 */
#include "ai/tactics/hero/AITactic_HeroSpawn.h"

#include "ai/AIDebugLog.h"
#include "ai/AIConst.h"
#include "ai/analysis/AIFieldStatus.h"
#include "ai/commands/AICommand.h"
#include "ai/tactics/fight/AISquad.h"
#include "engine/log/Log.h"
#include "foundation/pools/ListCache.h"
#include "match/territory/DominationData.h"
#include "ai/brain/MatchBrain_AI.h"
#include "match/cards/MatchCard_Hero.h"
#include "refdata/bots/RefBotBuildOrder.h"

void AITactic_HeroSpawn::Analyze() {
  Reset();
  if (now() < _cool_down_frame) return;
  CheckBotBuildOrder(AIConst::BotBuildOrderType_HeroSpawn);
  if (_check_build_order_result == CheckBuildOrderResult::Exist_DoNow && hero_on_deck_alive()) {
    _desirity = AIConst::Desirity_High;
  }
}

AICommand* AITactic_HeroSpawn::MakeCommand() {
  auto* list = ListCache<AICommand_Param*>::Pop();
  BuildSpawnHero(*list);
  AICommand* command = _owner->command(AIConst::CommandType_Spawn_Unit_Multi);
  // The pooled list has to go back on this path, since no command takes it over.
  if (list->empty() || command == nullptr) {
    // The step stays pending: tried again next AI step.
    AIDebugLog::Write("can't spawn hero");
    ListCache<AICommand_Param*>::Push(list);
    return nullptr;
  }
  command->SetParamList(list);
  // The step is handed on only here, after the list is known to hold the hero.
  HandOnBuildOrder(*command);
  return command;
}

void AITactic_HeroSpawn::BuildSpawnHero(ParamList& list) {
  MatchCard_Hero* hero = owner_hero();
  const RefBotBuildOrder* entry = served_build_order();
  DominationData* domination = _owner->domination();
  // The conditions are checked again because this method reads the step and the territory
  // directly; returning early leaves the list empty.
  if (!hero_on_deck_alive() || entry == nullptr || domination == nullptr) return;
  IntVector2 pos;
  switch (entry->param1) {
    case 0: {
      AIFieldStatus_Cell* cell = SelectTargetCell();
      if (cell == nullptr) {
        AIDebugLog::Write("select target cell is null");
        return;
      }
      // The cell's own position is the starting value for the search on the next line.
      pos = AISquad::ToFieldUnits(cell->pos());
      if (!AISquad::FindBestSpawnPosition(*_owner, *_ai_field_status, *cell, pos)) {
        AIDebugLog::Write("find best spawn position fail");
        return;
      }
      break;
    }
    case 1:
      // Cases 1 and 2 use fixed territory cells and search for no better place, so the field
      // analysis has no say in them.
      pos = AISquad::ToFieldUnits(domination->MakeCellPos(0, 42));
      break;
    case 2:
      pos = AISquad::ToFieldUnits(domination->MakeCellPos(24, 42));
      break;
    default:
      AIDebugLog::Write("invalid hero spawn param : {}", entry->param1);
      return;
  }
  list.push_back(AICommand_Param::Create(hero->index(), pos.x, pos.y));
}

AIFieldStatus_Cell* AITactic_HeroSpawn::SelectTargetCell() {
  // The row farthest from the computer's side first.
  auto depth = [&](const AIFieldStatus_Cell& cell) {
    return AISquad::RowFromFront(*_owner, *_ai_field_status, cell.index_y());
  };
  AIFieldStatus_Cell* best = nullptr;
  for (AIFieldStatus_Cell& cell : _ai_field_status->cells()) {
    // A smaller depth wins outright, and building counts matter only within one row. Given depth 0
    // with 3 buildings, depth 0 with 1 and depth 1 with none, the second is chosen. On a full tie
    // the earlier cell stays, and null comes back only when there are no cells.
    if (best == nullptr || depth(cell) < depth(*best) ||
        (depth(cell) == depth(*best) && cell.enemy_buildings().size() < best->enemy_buildings().size())) {
      best = &cell;
    }
  }
  return best;
}
