/*
 * Sorts the actors handed to a cell into lists by side and kind, then turns those lists into one
 * danger score. Reset must come before a new round of RegisterActor calls, and Analyze once after
 * them, because both registering and scoring add to what is already there. The owner leads to the
 * computer's brain, which decides who is an enemy and whose fog applies.
 */
#include "ai/analysis/AIFieldStatus_Cell.h"

#include "actors/BaseActor.h"
#include "ai/AIReference.h"
#include "ai/analysis/AIFieldStatus.h"
#include "ai/brain/MatchBrain_AI.h"
#include "match/brain/MatchBrain.h"
#include "match/cards/MatchCard.h"
#include "match/fog/MatchFog.h"
#include "match/session/MatchManager.h"
#include "refdata/constants/ConstCodes.h"
#include "refdata/actors/RefActor.h"

void AIFieldStatus_Cell::Init(AIFieldStatus* owner, int32_t x, int32_t y, RVO::Vector2 pos) {
  _owner = owner;
  _pos = pos;
  _index_x = x;
  _index_y = y;
}

void AIFieldStatus_Cell::MakeRoom(size_t actors) {
  // Each list gets room for the full number, since all actors could stand in one cell and be of
  // one kind.
  for (auto* list : {&_enemy_units, &_enemy_buildings, &_enemy_defense_buildings, &_ally_units, &_ally_buildings}) {
    if (list->capacity() < actors) list->reserve(actors);
  }
}

void AIFieldStatus_Cell::Reset() {
  _enemy_target_our_building = false;
  _danger_score = 0;
  _enemy_units.clear();
  _enemy_buildings.clear();
  _enemy_defense_buildings.clear();
  _ally_units.clear();
  _ally_buildings.clear();
  _enemy_unit_types.fill(0);
  _ally_unit_types.fill(0);
}

void AIFieldStatus_Cell::CountType(std::array<int32_t, kTypeCount>& types, const BaseActor* actor) {
  const MatchCard* card = actor->match_card();
  if (card == nullptr) return;
  // Slot 7 lands in entry 8, the last one; slot 8 would give 9 and is left out.
  int32_t entry = card->index() + 1;
  // The hero card sits at slot -1; a slot beyond the array is not counted.
  if (entry >= 0 && entry < kTypeCount) ++types[static_cast<size_t>(entry)];
}

namespace {
bool AttacksBuilding(const BaseActor* actor) {
  const BaseActor* target = actor->attack_target();
  return target != nullptr && target->is_building();
}

// The computer sees a position through its own team's fog.
bool SeenByComputer(const MatchBrain_AI* computer, const BaseActor* actor) {
  MatchManager* m = MatchManager::instance();
  const int32_t team = computer != nullptr ? computer->sight_team() : -1;
  // Without a brain the team is -1, so nothing counts as seen and only attacking enemy units get
  // filed.
  if (m == nullptr || team < 0) return false;
  return m->match_fog().IsRevealed(team, actor->Position());
}
}  // namespace

void AIFieldStatus_Cell::RegisterActor(BaseActor* actor) {
  const MatchBrain_AI* computer = _owner != nullptr ? _owner->owner() : nullptr;
  bool enemy = computer != nullptr ? computer->IsEnemyActor(*actor) : actor->isMyTeam();
  if (actor->is_building()) {
    if (!enemy) {
      _ally_buildings.push_back(actor);
      return;
    }
    _enemy_buildings.push_back(actor);
    // An armed building other than the town hall is in both building lists; enemy buildings skip
    // the sight test that units face.
    if (actor->ref_id() != Const::ActorID_TownHall && actor->attack_power() > IntFloat::zero) {
      _enemy_defense_buildings.push_back(actor);
      CountType(_enemy_unit_types, actor);
      if (AttacksBuilding(actor)) _enemy_target_our_building = true;
    }
    return;
  }
  if (!enemy) {
    _ally_units.push_back(actor);
    CountType(_ally_unit_types, actor);
    return;
  }
  // An attacking enemy always shows itself; an idle one only in the
  // computer's sight.
  if (actor->attack_target() == nullptr && !SeenByComputer(computer, actor)) return;
  _enemy_units.push_back(actor);
  if (AttacksBuilding(actor)) _enemy_target_our_building = true;
  CountType(_enemy_unit_types, actor);
}

void AIFieldStatus_Cell::Analyze() {
  // Enemies worth 30 and 20, a defense building worth 10 and an ally worth 25 give 35; ally
  // buildings don't lower the score.
  for (const BaseActor* a : _enemy_units) _danger_score += AIReference::GetUnitScore(a);
  for (const BaseActor* a : _enemy_defense_buildings) _danger_score += AIReference::GetUnitScore(a);
  for (const BaseActor* a : _ally_units) _danger_score -= AIReference::GetUnitScore(a);
}
