// What entering a process node does: queue a tactic for the brain (which
// then completes the process), act at once, or stop the graph.
#include <algorithm>

#include "actors/BaseActor.h"
#include "ai/AIConst.h"
#include "ai/graph/AIGraphNumber.h"
#include "ai/graph/AIManager.h"
#include "ai/graph/AINodeLogic.h"
#include "ai/tactics/AITactic.h"
#include "ai/tactics/construction/AITactic_BuildMine_ForLogic.h"
#include "ai/tactics/AITactic_Delay.h"
#include "ai/tactics/unlock/AITactic_UnlockUnit.h"
#include "ai/tactics/spells/AITactic_UseSpell.h"
#include "engine/log/Log.h"
#include "field/Field.h"
#include "foundation/FrameTime.h"
#include "ai/brain/MatchBrain_AI.h"
#include "refdata/constants/ConstCodes.h"

namespace {

using Type = MatchBrain_AI::AITacticType;
using AIConst::ProcessType;

// Unreadable text is logged and becomes 0, so callers cannot tell it from a typed 0.
int32_t IntInput(const std::string& text) {
  std::optional<int32_t> v = AIGraphNumber::ParseInt(text);
  if (!v) engine::LogError("-- AIData ( Process ) Int - Parse Error !! {}", text);
  return v.value_or(0);
}

// Compares addresses, so it finds this very tactic object and not another one of the same kind.
template <class List, class T>
bool Holds(const List& list, const T* item) {
  return std::find(list.begin(), list.end(), item) != list.end();
}

// The shared instance of the kind, or a fresh one when the shared one is
// already waiting in the queue: two graphs may want the same kind at once.
AITactic* Queue(MatchBrain_AI& brain, AINodeLogic* owner, Type type, bool reset_shared = false) {
  AITactic* chosen = brain.tactic(type);
  if (Holds(brain.ai_queue(), chosen)) {
    chosen = brain.ai_manager().FreshTactic(brain, type);
  } else if (reset_shared) {
    chosen->Reset();
  }
  // Set on every use, because a shared tactic may last have worked for another graph.
  chosen->set_logic_owner(owner);
  // The queue holds the pointer itself, so callers can still set up the returned tactic
  // afterwards, as the register and spell cases do.
  brain.ai_queue().push_back(chosen);
  return chosen;
}

// Counts units of this brain alone, since the team list may also hold actors with another owner.
// Buildings, units that cannot return and units under a provocation buff are left out.
int32_t CountReturnable(MatchBrain_AI& brain) {
  Field* field = Field::instance();
  if (field == nullptr) return 0;
  int32_t count = 0;
  for (BaseActor* a : field->GetActorList(brain.team_type())) {
    if (a->is_building() || !a->can_return() || a->owner_brain() != &brain) continue;
    if (a->GetBuffCounts(Const::BuffType_Provocation) < 1) ++count;
  }
  return count;
}

bool BuildMineReserved(MatchBrain_AI& brain) {
  for (const auto& entry : brain.ai_reserve_tactics()) {
    if (dynamic_cast<AITactic_BuildMine_ForLogic*>(entry.tactic) != nullptr) return true;
  }
  return false;
}

}  // namespace

// Entered with _process_ing already true. A case that acts at once clears the flag itself; a
// queued tactic leaves it set until CompleteCurProcess is called. Without an owner the flag stays
// set and the graph waits on this node.
void AINodeLogic::RunProcess(AINodeInfo& info) {
  if (_owner_brain == nullptr) return;
  MatchBrain_AI& brain = *_owner_brain;
  const AINode& node = info.node;
  switch (static_cast<ProcessType>(node._selected_process)) {
    case ProcessType::EarlyRush:
      Queue(brain, this, MatchBrain_AI::AITacticEarlyRush);
      break;
    case ProcessType::BuildMine:
      if (BuildMineReserved(brain)) {
        // A mine build is already reserved, so no second one is queued and the graph is free to
        // move on.
        _process_ing = false;
      } else {
        Queue(brain, this, MatchBrain_AI::AITacticBuildMineLogic);
      }
      break;
    case ProcessType::BuildCamp:
      Queue(brain, this, MatchBrain_AI::AITacticBuildCamp);
      break;
    case ProcessType::UpgradeTier:
      Queue(brain, this, MatchBrain_AI::AITacticUpgradeTownHall);
      break;
    case ProcessType::RegisterCard: {
      AITactic* t = Queue(brain, this, MatchBrain_AI::AITacticUnlockUnit);
      int32_t n = IntInput(node._process_input);
      // With 0, which is also what unreadable text gives, no particular unit is set on the tactic.
      if (auto* unlock = dynamic_cast<AITactic_UnlockUnit*>(t); unlock != nullptr && n != 0) unlock->SetUnlockUnit(n, 0);
      break;
    }
    case ProcessType::RegisterUnitCard:
    case ProcessType::RegisterSpellCard: {
      AITactic* t = Queue(brain, this, MatchBrain_AI::AITacticUnlockUnit);
      // These are the card type numbers that the card count readings use: 2 for units, 4 for
      // spells.
      int32_t kind = node._selected_process == static_cast<int32_t>(ProcessType::RegisterUnitCard) ? 2 : 4;
      if (auto* unlock = dynamic_cast<AITactic_UnlockUnit*>(t)) unlock->SetUnlockUnit(IntInput(node._process_input), kind);
      break;
    }
    case ProcessType::ChangeAIState:
      brain.set_ai_state(static_cast<AIConst::AIState>(node._selected_ai_state));
      _process_ing = false;
      break;
    case ProcessType::ReturnUnit:
      // Set before the tactic is queued so that AI_Is_Unit_Return answers yes right away. With
      // nothing to return it is set to false, which also wipes an earlier true.
      brain.set_is_returning_ai_logic(CountReturnable(brain) > 0);
      Queue(brain, this, MatchBrain_AI::AITacticReturn);
      break;
    case ProcessType::CancelReturn:
      Queue(brain, this, MatchBrain_AI::AITacticCancelReturn);
      break;
    case ProcessType::DelayFrame: {
      auto* delay = dynamic_cast<AITactic_Delay*>(brain.tactic(MatchBrain_AI::AITacticDelay));
      // Delays wait in a list of their own, so that list is searched and not the queue. A shared
      // delay already waiting there belongs to some graph's running wait and must not be taken
      // over.
      if (delay == nullptr || Holds(brain.ai_delay_tactics(), delay)) {
        delay = static_cast<AITactic_Delay*>(brain.ai_manager().FreshTactic(brain, MatchBrain_AI::AITacticDelay));
      }
      std::optional<float> seconds = AIGraphNumber::ParseFloat(node._process_input);
      if (!seconds) engine::LogError("-- AIData ( _LoadAIData ) Double - Parse Error !! 2");
      delay->set_logic_owner(this);
      // The wait is kept in this graph as the frame on which it ends, not as a duration.
      // Unreadable text counts as 0 seconds.
      _delay_frame = FramesFromNow(FrameTime::TimeToFrame(seconds.value_or(0.0f)));
      brain.ai_delay_tactics().push_back(delay);
      break;
    }
    case ProcessType::NormalDefense:
      Queue(brain, this, MatchBrain_AI::AITacticDefense);
      break;
    case ProcessType::NormalOffense:
      Queue(brain, this, MatchBrain_AI::AITacticOffense);
      break;
    case ProcessType::UseSpell:
      Queue(brain, this, MatchBrain_AI::AITacticUseSpell);
      break;
    case ProcessType::UserSepllSeer: {
      AITactic* t = Queue(brain, this, MatchBrain_AI::AITacticUseSpell);
      if (auto* spell = dynamic_cast<AITactic_UseSpell*>(t)) spell->SetReserveSpell(Const::ActorID_Spell_Seer);
      break;
    }
    case ProcessType::ChangeConfig:
      // When the change is refused, the early return leaves _process_ing set and the graph stays
      // on this node.
      if (!brain.ai_manager().ChangeConfig(brain, IntInput(node._process_input))) return;
      brain.ai_manager().UpdateAIConfig();
      _process_ing = false;
      break;
    case ProcessType::Surrender:
      // Once the AI data is removed, only the local brain reference is used; the calls leading
      // here do not touch the graph again either.
      brain.ai_manager().RemoveAllAIdata();
      brain.TrySurrenderMatch();
      break;
    case ProcessType::RegisterCardLogic:
      // The only case that asks for a Reset of the shared tactic, so that it starts over and does
      // not carry on from its last run.
      Queue(brain, this, MatchBrain_AI::AITacticUnlockUnitLogic, true);
      break;
    case ProcessType::UseEmoticon: {
      AITactic* t = brain.tactic(MatchBrain_AI::AITacticUseEmoticon);
      t->set_logic_owner(this);
      brain.ai_queue().push_back(t);
      break;
    }
    default:
      // Select_Process and unknown kinds: the graph stays busy here.
      break;
  }
}
