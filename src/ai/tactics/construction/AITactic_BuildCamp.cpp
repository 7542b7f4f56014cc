/*
 * Decides when a camp is wanted, chooses its cell and turns that into a build command. Analyze
 * follows build-order steps first and falls back to population room; AnalyzeCustom is the graph
 * route and looks only at mana, attacks and the next mine. Both leave a rating and a target for
 * MakeCommand, which searches a cell itself if none is set. Because Analyze starts by clearing the
 * target, a cell given through set_target_position has to arrive after it and before MakeCommand.
 */
#include "ai/tactics/construction/AITactic_BuildCamp.h"

#include "actors/buildings/Camp.h"
#include "ai/AIConst.h"
#include "ai/analysis/AIFieldStatus.h"
#include "ai/commands/AICommand.h"
#include "ai/tactics/construction/AITacticSearch.h"
#include "foundation/FrameTime.h"
#include "foundation/util/Util.h"
#include "match/territory/DominationData.h"
#include "ai/brain/MatchBrain_AI.h"
#include "match/cards/MatchCardDeck.h"
#include "match/session/MatchSides.h"
#include "refdata/constants/Const.h"
#include "refdata/bots/RefBotBuildOrder.h"
#include "refdata/actors/RefActor.h"
#include "refdata/RefDataManager.h"
#include "refdata/match/RefMatchConfig.h"

void AITactic_BuildCamp::Init(MatchBrain_AI* owner) {
  AITactic::Init(owner);
  _match_camp_population = RefMatchConfig::GetValueIntFloat(Util::MakeHashCode("population.camp"));
  _match_max_population = RefMatchConfig::GetValueIntFloat(Util::MakeHashCode("population.max"));
  const RefActor* camp = RefDataManager::GetRefData<RefActor>(Const::ActorID_Camp);
  // Without reference data the cost is 0, so the mana gates pass as soon as mana is not negative.
  _camp_cost = camp != nullptr ? camp->training_cost : 0;
}

void AITactic_BuildCamp::Reset() {
  AITactic::Reset();
  _target_position = IntVector2();
}

bool AITactic_BuildCamp::checkNearByEnemy() {
  return AITacticSearch::ArmedEnemyNear(*_owner, _target_position);
}

void AITactic_BuildCamp::Analyze() {
  Reset();
  if (match_sides::Is3v3MapStyle()) return;
  if (now() < _cool_down_frame || mana() < static_cast<float>(_camp_cost)) return;
  if (!TakeNewPictures()) return;
  CheckBotBuildOrder(AIConst::BotBuildOrderType_BuildCamp);
  switch (_check_build_order_result) {
    case CheckBuildOrderResult::Exist_But_NotMine:
    case CheckBuildOrderResult::Exist_But_Wait:
      return;
    case CheckBuildOrderResult::Exist_DoNow:
      _desirity = AIConst::Desirity_High;
      // Any other param1 leaves the target at (0, 0), so MakeCommand falls back to
      // FindBestCampPosition. This path skips the enemy check below and relies on the one in
      // MakeCommand.
      if (_current_build_order->param1 == 1) _target_position = FindBestCampPosition_For_Mine();
      if (_current_build_order->param1 == 2) _target_position = FindBestCampPosition_For_EnhancedMine();
      return;
    case CheckBuildOrderResult::No_Order:
      break;
  }
  MatchCardDeck* deck = _owner->card_deck();
  if (deck == nullptr || deck->population_max() == _match_max_population) return;
  // Camps still being built count with the room they will add.
  IntFloat room = deck->population_max() - deck->population();
  for (const Camp* camp : _ai_field_status->ally_camp_list()) {
    if (camp->is_activating()) room += _match_camp_population;
  }
  // If a camp adds 10, room below 10 rates High, from 10 to below 20 Low, and 20 or more wants no
  // camp.
  if (room < _match_camp_population) {
    _desirity = AIConst::Desirity_High;
  } else if (room < _match_camp_population * IntFloat::two) {
    _desirity = AIConst::Desirity_Low;
  } else {
    return;
  }
  _target_position = FindBestCampPosition();
  if (checkNearByEnemy()) {
    _desirity = AIConst::Desirity_None;
    _cool_down_frame = FrameTime::FutureFrameRound(1.0f);
  }
}

bool AITactic_BuildCamp::AnalyzeCustom() {
  if (mana() >= static_cast<float>(_camp_cost)) {
    _target_position = FindBestCampPosition_For_Mine();
    _desirity = AIConst::Desirity_High;
    return true;
  }
  if (_ai_field_status->enemy_target_our_building()) return false;
  _desirity = AIConst::Desirity_None;
  return true;
}

IntVector2 AITactic_BuildCamp::FindBestCampPosition_For_Mine() {
  const auto& free = _ai_field_status->empty_mine_position_list();
  // Tested before the fixed cell, so with no free mine position even the first camp gets (0, 0).
  if (free.empty()) return IntVector2();
  // Nothing of its own stands yet: the first camp goes to a fixed cell.
  if (_ai_field_status->ally_camp_count() == 0 && _ai_field_status->ally_mine_count() == 0) return IntVector2(3, 38);
  IntVector2 found;
  AITacticSearch::GreatestY(free, found, [](IntVector2) { return true; });
  return found;
}

IntVector2 AITactic_BuildCamp::FindBestCampPosition_For_EnhancedMine() {
  IntVector2 found;
  AITacticSearch::GreatestY(_ai_field_status->empty_enhanced_mine_position_list(), found,
                            [](IntVector2) { return true; });
  return found;
}

IntVector2 AITactic_BuildCamp::FindBestCampPosition() {
  // Stays 100 when no cell holds a building; the search below then starts at row 100 and finds
  // nothing in a shorter grid.
  int32_t first_row = 100;
  for (const AIFieldStatus_Cell& cell : _ai_field_status->cells()) {
    if (!cell.ally_buildings().empty() && cell.index_y() < first_row) first_row = cell.index_y();
  }
  DominationData* domination = _owner->domination();
  if (domination == nullptr) return IntVector2();
  for (int32_t row = first_row; row < _ai_field_status->cell_count_y(); ++row) {
    AIFieldStatus_Cell* middle = _ai_field_status->GetCell(1, row);
    if (middle == nullptr) continue;
    RVO::Vector2 pos = middle->pos();
    // The status grid and the territory grid number their cells separately, so the middle cell's
    // field position is converted before the camp test.
    IntVector2 cell = domination->MakeCellPos(pos);
    if (_owner->SnapToSafeDomination(Const::DominationType_Camp, false, cell, pos)) return cell;
  }
  return IntVector2();
}

AICommand* AITactic_BuildCamp::MakeCommand() {
  if (_target_position == IntVector2()) _target_position = FindBestCampPosition();
  if (_target_position == IntVector2()) return nullptr;
  AICommand* command = nullptr;
  // Asked here as well because a target from a build-order step, the setter or the search above
  // has not been checked by Analyze.
  if (!checkNearByEnemy()) {
    command = _owner->command(AIConst::CommandType_Build_Camp);
    if (command != nullptr) {
      command->SetParam(AICommand_Param::Create(_target_position));
      HandOnBuildOrder(*command);
    }
  }
  // Also set when an enemy blocks the cell or no command is available, which spaces out Analyze's
  // retries; a failed position search returns earlier and sets none.
  _cool_down_frame = FrameTime::FutureFrameRound(1.0f);
  return command;
}
