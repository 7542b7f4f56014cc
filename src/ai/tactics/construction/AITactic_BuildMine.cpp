/*
 * Picks the cell for the next mine and rates how much it is wanted. Analyze takes the rating from
 * a due build-order step or, without one, from mine counts, mana and attacks; then it searches a
 * buildable position, and CheckNeedCamp, which reads the flag that search sets, names one for a
 * camp if it failed. An armed enemy near the target cancels the rating last, once the target is
 * known. AnalyzeCustom is the shorter graph route, and MakeCommand sends the target the analysis
 * left.
 */
#include "ai/tactics/construction/AITactic_BuildMine.h"

#include <vector>

#include "actors/BaseActor.h"
#include "actors/buildings/Mine.h"
#include "ai/AIConst.h"
#include "ai/analysis/AIFieldStatus.h"
#include "ai/commands/AICommand.h"
#include "ai/tactics/construction/AITacticSearch.h"
#include "foundation/FrameTime.h"
#include "ai/brain/MatchBrain_AI.h"
#include "match/session/MatchSides.h"
#include "refdata/constants/Const.h"
#include "refdata/bots/RefBotBuildOrder.h"
#include "refdata/actors/RefActor.h"
#include "refdata/RefDataManager.h"

void AITactic_BuildMine::Init(MatchBrain_AI* owner) {
  AITactic::Init(owner);
  const RefActor* mine = RefDataManager::GetRefData<RefActor>(Const::ActorID_Mine);
  const RefActor* camp = RefDataManager::GetRefData<RefActor>(Const::ActorID_Camp);
  _mine_cost = mine != nullptr ? mine->training_cost : 0;
  _camp_domination_range = camp != nullptr ? static_cast<int>(camp->domination_range) : 0;
}

// The target survives, so after Analyze it belongs to the current look only if one of the two
// flags is set.
void AITactic_BuildMine::Reset() {
  AITactic::Reset();
  _has_valid_mine_position = false;
  _need_camp = false;
}

bool AITactic_BuildMine::CanBuildMine(IntVector2 p) {
  return _owner->CanSpawn(Const::DominationType_Mine, p.x, p.y, false);
}

bool AITactic_BuildMine::checkNearByEnemy() {
  return AITacticSearch::ArmedEnemyNear(*_owner, _target_mine_position);
}

void AITactic_BuildMine::Analyze() {
  Reset();
  if (match_sides::Is3v3MapStyle()) return;
  if (now() < _cool_down_frame) return;
  if (!TakeNewPictures()) return;
  CheckBotBuildOrder(AIConst::BotBuildOrderType_BuildMine);
  if (_check_build_order_result == CheckBuildOrderResult::Exist_But_NotMine ||
      _check_build_order_result == CheckBuildOrderResult::Exist_But_Wait) {
    return;
  }
  // Enhanced positions are in this list too, so an empty list rules out both kinds.
  if (_ai_field_status->empty_mine_position_list().empty()) return;
  if (_check_build_order_result == CheckBuildOrderResult::Exist_DoNow) {
    _desirity = AIConst::Desirity_High;
    // Here a param1 of 1 asks for an enhanced position; in the camp steps 1 is the plain mine
    // search and 2 the enhanced one.
    if (_current_build_order->param1 == 1) {
      FindBestMinePosition_Enhanced();
    } else {
      FindBestMinePosition_Normal();
    }
  } else {
    if (mana() < static_cast<float>(_mine_cost)) return;
    int32_t mines = _ai_field_status->ally_mine_count();
    bool attacked = _ai_field_status->enemy_target_our_building();
    // Having no mine, or fewer than the enemy, is urgent without any spare mana; only an attack
    // lowers it.
    if (mines < 1 || mines < _ai_field_status->enemy_mine_count()) {
      _desirity = attacked ? AIConst::Desirity_Low : AIConst::Desirity_High;
    } else {
      bool room = tier() == 1 ? mines <= 1 : mines <= 3;
      bool rich = mana() > 2.0f * static_cast<float>(_mine_cost);
      // At cost 50 in tier 1, with one mine each and no attack, mana 101 gives High and 100 gives
      // Low. With two mines the tier 1 room is used up, so the rating is Low at any mana unless
      // the enemy has more mines.
      _desirity = !attacked && rich && room ? AIConst::Desirity_High : AIConst::Desirity_Low;
    }
    FindBestMinePosition_Normal();
  }
  CheckNeedCamp();
  if (_desirity != AIConst::Desirity_None && checkNearByEnemy()) {
    _desirity = AIConst::Desirity_None;
    _cool_down_frame = FrameTime::FutureFrameRound(4.0f);
  }
}

void AITactic_BuildMine::FindBestMinePosition_Normal() {
  IntVector2 found;
  // Flag and target change together, and only on success: with rows 40 and 30 free but only 30
  // buildable, 30 is taken.
  if (AITacticSearch::GreatestY(_ai_field_status->empty_mine_position_list(), found,
                                [this](IntVector2 p) { return CanBuildMine(p); })) {
    _has_valid_mine_position = true;
    _target_mine_position = found;
  }
}

void AITactic_BuildMine::FindBestMinePosition_Enhanced() {
  IntVector2 found;
  if (AITacticSearch::GreatestY(_ai_field_status->empty_enhanced_mine_position_list(), found,
                                [this](IntVector2 p) { return CanBuildMine(p); })) {
    _has_valid_mine_position = true;
    _target_mine_position = found;
  }
}

void AITactic_BuildMine::CheckNeedCamp() {
  if (_has_valid_mine_position) return;
  // A camp under construction may open a position by itself, so no second camp is asked for and
  // the next look waits.
  if (_ai_field_status->ally_camp_activating()) {
    _cool_down_frame = FrameTime::FutureFrameRound(1.0f);
    return;
  }
  IntVector2 found;
  if (AITacticSearch::GreatestY(_ai_field_status->empty_mine_position_list(), found,
                                [](IntVector2) { return true; })) {
    _target_mine_position = found;
    _need_camp = true;
  }
}

AICommand* AITactic_BuildMine::MakeCommand() {
  AICommand* command = _owner->command(AIConst::CommandType_Build_Mine);
  if (command == nullptr) return nullptr;
  command->SetParam(AICommand_Param::Create(_target_mine_position));
  HandOnBuildOrder(*command);
  _cool_down_frame = FrameTime::FutureFrameRound(1.0f);
  return command;
}

bool AITactic_BuildMine::AnalyzeCustom() {
  if (mana() >= static_cast<float>(_mine_cost)) {
    // The first three mines take the best buildable position of either kind; from the fourth on
    // only enhanced ones are searched.
    if (_owner->mine_count() < 3) {
      FindBestMinePosition_Normal();
    } else {
      FindBestMinePosition_Enhanced();
    }
    _desirity = AIConst::Desirity_High;
    return true;
  }
  if (_ai_field_status->enemy_target_our_building()) return false;
  _desirity = AIConst::Desirity_None;
  return true;
}

int32_t AITactic_BuildMine::GetImmediatelyBuildMineCount() {
  int32_t count = 0;
  for (IntVector2 p : _ai_field_status->empty_mine_position_list()) count += CanBuildMine(p) ? 1 : 0;
  for (IntVector2 p : _ai_field_status->empty_enhanced_mine_position_list()) count += CanBuildMine(p) ? 1 : 0;
  return count;
}

int32_t AITactic_BuildMine::GetOptimumBuildMineCount() {
  int32_t count = 0;
  for (IntVector2 p : _ai_field_status->empty_mine_position_list()) count += CanBuildMine(p) ? 1 : 0;
  const BaseActor* hall = _owner->town_hall_actor();
  for (IntVector2 p : _ai_field_status->empty_enhanced_mine_position_list()) {
    bool counts = CanBuildMine(p);
    if (!counts && hall != nullptr) {
      // Ranges of 6 for the hall and 4 for a camp make a reach of 10: distance 10 counts, 11 does
      // not.
      int32_t reach = static_cast<int>(hall->domination_range()) + _camp_domination_range;
      counts = IntVector2::Distance(hall->CellPosition(), p) <= reach;
    }
    // Mines are tried only while the position does not count yet, so it adds at most 1 in this
    // loop however many mines reach it.
    for (const Mine* mine : _owner->mine_actor_list()) {
      if (counts) break;
      int32_t reach = static_cast<int>(mine->domination_range()) + _camp_domination_range;
      counts = IntVector2::Distance(mine->CellPosition(), p) <= reach;
    }
    count += counts ? 1 : 0;
  }
  return count;
}
