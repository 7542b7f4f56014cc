// The computer player's step: refresh the picture, decide (build order or
// graphs), then step the commands in their slots.
#include "ai/commands/AICommand.h"
#include "ai/commands/AICommand_Unlock_Unit.h"
#include "ai/graph/AINodeLogic.h"
#include "ai/tactics/AITactic.h"
#include "ai/tactics/construction/AITactic_BuildCamp.h"
#include "ai/tactics/construction/AITactic_BuildMine.h"
#include "ai/tactics/AITactic_Delay.h"
#include "engine/log/Log.h"
#include "foundation/FrameTime.h"
#include "ai/brain/MatchBrain_AI.h"
#include "match/session/MatchManager.h"

void MatchBrain_AI::ProcessAI() {
  MatchManager* m = MatchManager::instance();
  if (m == nullptr || m->player() == nullptr) {
    // Every tactic weighs the human's brain; without one there is nobody to
    // play against.
    if (!_no_player_logged) engine::LogError("ai : no local player, no decisions are made");
    _no_player_logged = true;
    return;
  }
  GatherInformation();
  if (_battle_ai_config.has_value()) {
    if (!_ai_queue.empty() || is_ai_tactic_running() || !_ai_reserve_tactics.empty() || !_ai_delay_tactics.empty()) {
      // Once graphs drive the brain the build order is given up for good.
      _current_build_order = -1;
      ProcessDecide_AIData();
    }
    if ((_apply_mask & DefaultAITacticType::ai_tactic_hero_active_skill) == 0) {
      AITactic* skill = Tactic(AITacticHeroActiveSkill);
      skill->Analyze();
      if (skill->is_high()) {
        skill->set_logic_owner(nullptr);
        skill->set_apply_mask(DefaultAITacticType::ai_tactic_hero_active_skill);
        _ai_queue.push_back(skill);
        _apply_mask |= DefaultAITacticType::ai_tactic_hero_active_skill;
      }
    }
  } else {
    DecideCommand();
  }
  ProcessAICommand();
}

void MatchBrain_AI::GatherInformation() { _ai_field_status.Update(); }

void MatchBrain_AI::ProcessDecide_AIData() {
  for (auto it = _ai_reserve_tactics.begin(); it != _ai_reserve_tactics.end(); ++it) {
    if (it->process_frame < FrameTime::frame) {
      it->tactic->set_logic_owner(it->owner);
      _ai_queue.push_back(it->tactic);
      _ai_reserve_tactics.erase(it);
      break;
    }
  }
  for (auto it = _ai_delay_tactics.begin(); it != _ai_delay_tactics.end(); ++it) {
    if ((*it)->AnalyzeCustom()) {
      _ai_delay_tactics.erase(it);
      break;
    }
  }
  if ((_ai_queue.empty() && !is_ai_tactic_running()) || is_full_ai_command()) return;
  for (size_t j = 0; j < 2; ++j) {
    if (!_ai_queue.empty() && _cur_arr_ai_tactic[j] == nullptr) {
      _cur_arr_ai_tactic[j] = _ai_queue.front();
      _ai_queue.erase(_ai_queue.begin());
    }
    AITactic* t = _cur_arr_ai_tactic[j];
    if (t == nullptr) continue;
    if (!t->AnalyzeCustom()) {
      if (t->logic_owner() != nullptr) t->logic_owner()->CompleteCurProcess();
      _cur_arr_ai_tactic[j] = nullptr;
      _cur_arr_ai_command[j] = nullptr;
      return;
    }
    AICommand* made = nullptr;
    if (t->is_high()) {
      made = t->MakeCommand();
      if (t->logic_owner() != nullptr) {
        t->logic_owner()->CompleteCurProcess();
      } else {
        _apply_mask &= ~t->apply_mask();
      }
      _cur_arr_ai_tactic[j] = nullptr;
    }
    _cur_arr_ai_command[j] = made;
  }
}

void MatchBrain_AI::AnalyzeTactic() {
  for (const auto& t : _tactic_dic) t->Analyze();
}

// The mine tactic's command, or the camp a mine position needs first. The
// mine tactic then waits 10 frames: after a camp command in the first pass,
// in any case in the spare-mana pass.
AICommand* MatchBrain_AI::BuildMineOrCamp(bool always_cool_down) {
  AITactic_BuildMine* mine = ai_tactic_buildmine();
  if (mine->has_valid_mine_position()) return mine->MakeCommand();
  if (!mine->need_camp()) return nullptr;
  auto* camp = static_cast<AITactic_BuildCamp*>(Tactic(AITacticBuildCamp));
  camp->set_target_position(mine->target_mine_position());
  AICommand* c = camp->MakeCommand();
  if (c != nullptr || always_cool_down) mine->set_cool_down_frame(FrameTime::FutureFrameRound(1.0f));
  return c;
}

AICommand* MatchBrain_AI::HighTacticCommand() {
  // A high tactic that makes no command lets the next one try.
  for (AITacticType type : {AITacticScout, AITacticHeroActiveSkill, AITacticHeroSpawn, AITacticReturn}) {
    AITactic* t = Tactic(type);
    if (!t->is_high()) continue;
    if (AICommand* c = t->MakeCommand()) return c;
  }
  if (ai_tactic_buildmine()->is_high()) {
    if (AICommand* c = BuildMineOrCamp(false)) return c;
  }
  for (AITacticType type : {AITacticUnlockUnit, AITacticUpgradeTownHall, AITacticBuildCamp}) {
    AITactic* t = Tactic(type);
    if (!t->is_high()) continue;
    if (AICommand* c = t->MakeCommand()) return c;
  }
  AITactic* offense = Tactic(AITacticOffense);
  return offense->is_high() ? offense->MakeCommand() : nullptr;
}

AICommand* MatchBrain_AI::SpareManaCommand() {
  if (Tactic(AITacticDefense)->is_low()) {
    if (AICommand* c = Tactic(AITacticDefense)->MakeCommand()) return c;
  }
  if (ai_tactic_buildmine()->is_low()) {
    if (AICommand* c = BuildMineOrCamp(true)) return c;
  }
  for (AITacticType type : {AITacticUpgradeTownHall, AITacticOffense}) {
    AITactic* t = Tactic(type);
    if (!t->is_low()) continue;
    if (AICommand* c = t->MakeCommand()) return c;
  }
  return nullptr;
}

void MatchBrain_AI::DecideCommand() {
  AnalyzeTactic();
  AICommand* running = _cur_arr_ai_command[0];
  AITactic* defense = Tactic(AITacticDefense);
  AICommand* found = nullptr;
  // The defense reconfigures the multi-spawn command: one that runs in the
  // slot keeps it.
  bool multi_running = running != nullptr && running->command_type() == AIConst::CommandType_Spawn_Unit_Multi;
  if (defense->is_high() && !multi_running) found = defense->MakeCommand();
  if (found != nullptr) {
    // The command it displaces has not acted yet (a finished one leaves the
    // slot): its build-order entry is due again rather than lost.
    if (running != nullptr && _slot_build_order >= 0) _current_build_order = _slot_build_order;
    _slot_build_order = -1;
  } else {
    if (running != nullptr) return;
    const int32_t entry = _current_build_order;
    found = HighTacticCommand();
    if (found == nullptr && mana_ifloat() > IntFloat(100)) found = SpareManaCommand();
    // A tactic that serves the pending entry moves the build order on.
    _slot_build_order = found != nullptr && entry >= 0 && _current_build_order != entry ? entry : -1;
  }
  _cur_arr_ai_command[0] = found;
}

void MatchBrain_AI::ProcessAICommand() {
  for (AICommand*& slot : _cur_arr_ai_command) {
    if (slot == nullptr) continue;
    if (slot->doStep()) {
      slot = nullptr;
      continue;
    }
    int32_t type = slot->command_type();
    if (type == AIConst::CommandType_Unlock_Unit) {
      auto* unlock = static_cast<AICommand_Unlock_Unit*>(slot);
      if (unlock->IsFullSlot() || unlock->IsAlreadyUnit()) slot = nullptr;
    } else if (type == AIConst::CommandType_Return) {
      // A return is tried in one step only.
      slot = nullptr;
    }
  }
}
