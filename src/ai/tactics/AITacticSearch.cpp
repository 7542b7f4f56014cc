#include "ai/tactics/AITacticSearch.h"

#include "actors/BaseActor.h"
#include "actors/PickActorDataList.h"
#include "field/Field.h"
#include "match/DominationData.h"
#include "match/MatchBrain_AI.h"

namespace AITacticSearch {

bool ArmedEnemyNear(MatchBrain_AI& owner, IntVector2 cell, PickActorDataList& scratch) {
  scratch.Reset();
  Field* field = Field::instance();
  DominationData* domination = owner.domination();
  if (field == nullptr || domination == nullptr) return false;
  RVO::Vector2 centre = domination->MakeCellPos(cell);
  field->PickEnemyActors(centre, IntFloat(15), owner.team_type(), false, true, true, scratch);
  bool armed = false;
  for (const PickActorData* pick : scratch.actor_list) {
    if (pick->actor != nullptr && pick->actor->attack_power() > IntFloat::zero) {
      armed = true;
      break;
    }
  }
  // The entries go back to their pool at once: a tactic that kept them until
  // its next look would hold a crowd's worth, and other searches would
  // grow the pool to cover them.
  scratch.Reset();
  return armed;
}

}  // namespace AITacticSearch
