#include "ai/tactics/construction/AITacticSearch.h"

#include "actors/BaseActor.h"
#include "field/Field.h"
#include "match/territory/DominationData.h"
#include "ai/brain/MatchBrain_AI.h"

namespace AITacticSearch {

namespace {

// The hits of Field::PickEnemyActors(centre, radius, team, false, true, true)
// in one list: pickable, of either kind, centre within the circle.
bool ArmedIn(const Field::ActorList& actors, RVO::Vector2 centre, IntFloat radius) {
  for (const BaseActor* actor : actors) {
    if (!actor->can_pick()) continue;
    IntFloat dist;
    if (actor->InCircle(centre, radius, dist) && actor->attack_power() > IntFloat::zero) return true;
  }
  return false;
}

}  // namespace

bool ArmedEnemyNear(MatchBrain_AI& owner, IntVector2 cell) {
  Field* field = Field::instance();
  DominationData* domination = owner.domination();
  if (field == nullptr || domination == nullptr) return false;
  // Only whether one is there counts: the lists are read in place instead of
  // drawing a pick entry from the shared pool for every enemy in the circle
  // (a crowd that outgrows the pool would make the look allocate).
  const RVO::Vector2 centre = domination->MakeCellPos(cell);
  const int team = owner.team_type();
  return ArmedIn(field->GetOpponentActorList(team), centre, IntFloat(15)) ||
         ArmedIn(field->GetActorList(2), centre, IntFloat(15));
}

}  // namespace AITacticSearch
