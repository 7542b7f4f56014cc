/*
 * Chooses a mine for a graph and builds it in one or two commands. AnalyzeCustom turns free
 * positions into candidates ranked by camp steps and draws one from the best; MakeCommand then
 * sends the mine, or a camp towards it if the cell cannot take a mine yet. In the second case the
 * choice is kept as a reservation and a timed entry is queued with the owner. While the
 * reservation exists, AnalyzeCustom returns to it instead of choosing anew, until MakeCommand can
 * place the mine.
 */
#include "ai/tactics/construction/AITactic_BuildMine_ForLogic.h"

#include <algorithm>
#include <cmath>

#include "actors/BaseActor.h"
#include "actors/buildings/Camp.h"
#include "ai/AIConst.h"
#include "ai/analysis/AIFieldStatus.h"
#include "ai/commands/AICommand.h"
#include "ai/tactics/construction/AITacticSearch.h"
#include "field/Field.h"
#include "foundation/FrameTime.h"
#include "foundation/random/SharedRandom.h"
#include "foundation/util/StableSort.h"
#include "match/territory/DominationData.h"
#include "ai/brain/MatchBrain_AI.h"
#include "match/session/MatchSides.h"
#include "refdata/constants/Const.h"
#include "refdata/actors/RefActor.h"
#include "refdata/RefDataManager.h"

void AITactic_BuildMine_ForLogic::Init(MatchBrain_AI* owner) {
  AITactic::Init(owner);
  const RefActor* mine = RefDataManager::GetRefData<RefActor>(Const::ActorID_Mine);
  const RefActor* camp = RefDataManager::GetRefData<RefActor>(Const::ActorID_Camp);
  _mine_cost = mine != nullptr ? mine->training_cost : 0;
  // Doubled here, this is the distance that MakeCandidate counts as one camp step.
  _unit_spawn_range = camp != nullptr ? 2.0f * static_cast<float>(camp->unit_spawn_range) : 0.0f;
  _camp_build_frame = camp != nullptr ? FrameTime::TimeToFrame(camp->training_time) : 0;
  _target_mine.reset();
  _reserved_target_mine.reset();
}

// The chosen and reserved mines are kept, because AnalyzeCustom resets first and would otherwise
// forget the mine a camp is being built for.
void AITactic_BuildMine_ForLogic::Reset() {
  AITactic::Reset();
  _has_valid_mine_position = false;
}

bool AITactic_BuildMine_ForLogic::checkNearByEnemy() {
  return AITacticSearch::ArmedEnemyNear(*_owner, _target_mine_position);
}

bool AITactic_BuildMine_ForLogic::MakeCandidate(EmptyMineType type, IntVector2 p, EmptyMineInfo& info) {
  const BaseActor* hall = _owner->town_hall_actor();
  if (hall == nullptr) return false;
  info = EmptyMineInfo{type, 0, IntVector2::Distance(p, hall->CellPosition()), p, hall->CellPosition()};
  // Buildable now: priority stays 0 and the hall stays as the nearest anchor, without a look at
  // the camps.
  if (_owner->CanSpawn(Const::DominationType_Mine, p.x, p.y, false)) return true;
  if (Field* field = Field::instance()) {
    for (const BaseActor* actor : field->GetActorList(_owner->team_type())) {
      const auto* camp = dynamic_cast<const Camp*>(actor);
      if (camp == nullptr) continue;
      int32_t d = IntVector2::Distance(p, camp->CellPosition());
      // The hall's distance is the starting value, so a camp takes over only when strictly nearer.
      if (d < info.distance_near_camp) {
        info.distance_near_camp = d;
        info.pos_near_camp = camp->CellPosition();
      }
    }
  }
  // One camp step covers `_unit_spawn_range` cells; an enhanced position
  // needs one step less. A range of 0 saturates to the most steps.
  int32_t steps = AIConst::ToInt(std::ceil(static_cast<float>(info.distance_near_camp) / _unit_spawn_range));
  // With 12 cells a step, distance 30 gives 3 steps, or 2 if enhanced. At distance 12 an enhanced
  // position gets 0 and ties with those buildable now.
  info.priority = type == EmptyMineType::Enhanced ? std::max(0, steps - 1) : steps;
  return true;
}

bool AITactic_BuildMine_ForLogic::AnalyzeCustom() {
  Reset();
  if (match_sides::Is3v3MapStyle()) return false;
  if (now() < _cool_down_frame || _ai_field_status->enemy_target_our_building()) return false;
  if (mana() < static_cast<float>(_mine_cost)) {
    _desirity = AIConst::Desirity_None;
    return true;
  }
  if (_reserved_target_mine.has_value()) {
    _target_mine_position = _reserved_target_mine->pos;
    _target_mine = _reserved_target_mine;
    // The reservation outlives this, so the same mine is tried again after the cool-down.
    if (checkNearByEnemy()) {
      _desirity = AIConst::Desirity_None;
      _cool_down_frame = FrameTime::FutureFrameRound(4.0f);
    } else {
      _desirity = AIConst::Desirity_High;
    }
    return true;
  }
  _list_cur_empty_mine.clear();
  EmptyMineInfo info;
  for (IntVector2 p : _ai_field_status->empty_enhanced_mine_position_list()) {
    if (p.y >= kFirstOwnRow && MakeCandidate(EmptyMineType::Enhanced, p, info)) _list_cur_empty_mine.push_back(info);
  }
  for (IntVector2 p : _ai_field_status->empty_normal_mine_position_list()) {
    if (p.y >= kFirstOwnRow && MakeCandidate(EmptyMineType::Normal, p, info)) _list_cur_empty_mine.push_back(info);
  }
  if (_list_cur_empty_mine.empty()) return false;
  // Equal priorities keep their order, enhanced ahead of normal, so a drawn index means the same
  // record whenever the lists are the same.
  StableSortInPlace(_list_cur_empty_mine.begin(), _list_cur_empty_mine.end(),
                    [](const EmptyMineInfo& a, const EmptyMineInfo& b) { return CompareMinePos(a, b) < 0; });
  _list_top_pri.clear();
  for (const EmptyMineInfo& c : _list_cur_empty_mine) {
    // Priorities 0, 0 and 1 leave two records to draw from; the front one matches itself, so the
    // list is not empty.
    if (c.priority == _list_cur_empty_mine.front().priority) _list_top_pri.push_back(c);
  }
  _target_mine = _list_top_pri[static_cast<size_t>(SharedRandom::Range(0, static_cast<int>(_list_top_pri.size())))];
  _target_mine_position = _target_mine->pos;
  _desirity = AIConst::Desirity_High;
  return true;
}

AICommand* AITactic_BuildMine_ForLogic::MakeCommand() {
  AICommand* command = nullptr;
  if (_owner->CanSpawn(Const::DominationType_Mine, _target_mine_position.x, _target_mine_position.y, false)) {
    command = _owner->command(AIConst::CommandType_Build_Mine);
    if (command != nullptr) command->SetParam(AICommand_Param::Create(_target_mine_position));
    _reserved_target_mine.reset();
  } else {
    command = _owner->command(AIConst::CommandType_Build_Camp);
    _reserved_target_mine = _target_mine;
    IntVector2 target = _target_mine_position;
    IntVector2 probe = target;
    DominationData* domination = _owner->domination();
    RVO::Vector2 field_pos = domination != nullptr ? domination->MakeCellPos(probe) : RVO::Vector2();
    if (_target_mine.has_value() &&
        !_owner->SnapToSafeDomination(Const::DominationType_Camp, false, probe, field_pos)) {
      // Not a safe camp cell: halfway from the nearest camp (or the hall).
      IntVector2 near = _target_mine->pos_near_camp;
      // From (4, 40) to (9, 25) gives (6, 33): integer division drops the fraction, which keeps
      // the cell slightly nearer the anchor.
      target = IntVector2(near.x + (target.x - near.x) / 2, near.y + (target.y - near.y) / 2);
    }
    if (command != nullptr) command->SetParam(AICommand_Param::Create(target));
    // Due one frame after the build time: ordered at frame 1000 with 300 frames to build, the
    // entry carries 1301.
    _owner->ai_reserve_tactics().push_back({now() + _camp_build_frame + 1, this, _logic_owner});
  }
  _cool_down_frame = FrameTime::FutureFrameRound(1.0f);
  return command;
}
