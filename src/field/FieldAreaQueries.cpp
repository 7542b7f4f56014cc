// The area queries of the battlefield: target picks in circles and rotated
// rectangles, area hits with their damage rings and mass budget, and
// reachability. They read the team lists and never change the field. Every
// candidate is visited in list order (opponents first, then neutrals) and
// every tie is broken by that order, so all clients pick alike.

#include "actors/BaseActor.h"
#include "actors/buildings/Building.h"
#include "match/territory/DominationCell.h"
#include "field/Field.h"
#include "field/navigation/NavMesh2D.h"
#include "field/navigation/NavMesh2D_Triangle.h"
#include "foundation/pools/ListCache.h"
#include "foundation/rvo/RVOMath.h"
#include "match/territory/DominationData.h"
#include "match/fog/MatchFog.h"
#include "match/session/MatchSides.h"
#include "refdata/actors/RefActor.h"
#include "refdata/actors/RefRangeHit.h"

PickActorDataList Field::potential_actor_list;

namespace {

// Types from 100 on give each victim its own row, in the order found.
constexpr int kFirstPerVictimType = 100;
// Actors this heavy neither use up an area hit's mass budget nor get a share.
constexpr int kMassIgnoringBudget = 20000;
// A ring bound of −1 stands for every remaining distance.
constexpr IntFloat kOpenRing = IntFloat::minus_one;

IntFloat RingDamageRatio(const std::vector<const RefRangeHit*>& rows, IntFloat ratio) {
  for (const RefRangeHit* row : rows) {
    // Strict: a ratio on a ring's bound falls into the next ring.
    if (row->range_ratio == kOpenRing || row->range_ratio > ratio) return row->damage_ratio;
  }
  return IntFloat::one;
}

// A stable insertion sort: candidate lists are short, and a library stable
// sort may take a buffer from the heap on every call.
void SortNearestFirst(std::vector<RangeHitData>& list) {
  CompareRangeHitData nearer;
  for (size_t i = 1; i < list.size(); ++i) {
    RangeHitData item = list[i];
    size_t j = i;
    while (j > 0 && nearer(item, list[j - 1])) {
      list[j] = list[j - 1];
      --j;
    }
    list[j] = item;
  }
}

}  // namespace

bool Field::PassesFilter(const BaseActor& actor, bool include_air_unit, bool include_ground_unit) {
  if (!actor.can_pick()) return false;
  return actor.is_air_unit() ? include_air_unit : include_ground_unit;
}

void Field::PickEnemyActors(RVO::Vector2 center, IntFloat radius, int team_type, bool include_actor_radius,
                            bool include_air_unit, bool include_ground_unit, PickActorDataList& actor_list) const {
  PickEnemyActors(center, radius, team_type, GetOpponentActorList(team_type), include_actor_radius,
                  include_air_unit, include_ground_unit, actor_list);
  PickEnemyActors(center, radius, team_type, _team_actors[2], include_actor_radius, include_air_unit,
                  include_ground_unit, actor_list);
}

void Field::PickEnemyActors(RVO::Vector2 center, IntFloat radius, int picker_team_type,
                            const ActorList& target_actor_list, bool include_actor_radius, bool include_air_unit,
                            bool include_ground_unit, PickActorDataList& actor_list) const {
  (void)picker_team_type;
  for (BaseActor* actor : target_actor_list) {
    if (!PassesFilter(*actor, include_air_unit, include_ground_unit)) continue;
    IntFloat dist;
    bool hit = include_actor_radius ? actor->OverlapCircle(center, radius, dist)
                                    : actor->InCircle(center, radius, dist);
    if (hit) actor_list.Add(PickActorData::Create(actor, dist));
  }
}

void Field::PickEnemyActors_Box(RVO::Vector2 start, RVO::Vector2 end, IntFloat thickness, int team_type,
                                bool include_air_unit, bool include_ground_unit,
                                PickActorDataList& actor_list) const {
  PickEnemyActors_Box(start, end, thickness, team_type, GetOpponentActorList(team_type), include_air_unit,
                      include_ground_unit, actor_list);
  PickEnemyActors_Box(start, end, thickness, team_type, _team_actors[2], include_air_unit, include_ground_unit,
                      actor_list);
}

void Field::PickEnemyActors_Box(RVO::Vector2 start, RVO::Vector2 end, IntFloat thickness, int picker_team_type,
                                const ActorList& target_actor_list, bool include_air_unit,
                                bool include_ground_unit, PickActorDataList& actor_list) const {
  (void)picker_team_type;
  // The rectangle runs from start to end and is `thickness` cells wide.
  const RVO::Vector2 dir = end - start;
  const RVO::Vector2 center = (start + end) * IntFloat::half;
  const IntFloat length = dir.magnitude();
  const RVO::Vector2 n = RVO::RVOMath::normalize(dir);
  const IntFloat angle = -RVO::RVOMath::Atan2(n.y, n.x);
  const RVO::Vector2 extent(length * IntFloat::half, thickness * BaseActor::_grid_size.y * IntFloat::half);
  for (BaseActor* actor : target_actor_list) {
    if (!PassesFilter(*actor, include_air_unit, include_ground_unit)) continue;
    IntFloat dist;
    if (actor->OverlapBox(center, angle, extent, dist)) actor_list.Add(PickActorData::Create(actor, dist));
  }
}

void Field::PickRangeHitActors(RVO::Vector2 position, IntFloat radius, int range_hit_type, int range_hit_mass,
                               int team_type, bool can_attack_air_unit, bool can_attack_ground_unit,
                               std::vector<RangeHitData>& range_hit_data) const {
  potential_actor_list.Reset();
  PickEnemyActors(position, radius, team_type, true, can_attack_air_unit, can_attack_ground_unit,
                  potential_actor_list);
  PostProcess_RangeHitData(radius, range_hit_type, range_hit_mass, potential_actor_list, range_hit_data);
}

void Field::PickRangeHitActors_Box(RVO::Vector2 start, RVO::Vector2 end, IntFloat radius, IntFloat thickness,
                                   int range_hit_type, int range_hit_mass, int team_type, bool can_attack_air_unit,
                                   bool can_attack_ground_unit, std::vector<RangeHitData>& range_hit_data) const {
  potential_actor_list.Reset();
  PickEnemyActors_Box(start, end, thickness, team_type, can_attack_air_unit, can_attack_ground_unit,
                      potential_actor_list);
  PostProcess_RangeHitData(radius, range_hit_type, range_hit_mass, potential_actor_list, range_hit_data);
}

void Field::PostProcess_RangeHitData(IntFloat radius, int range_hit_type, int range_hit_mass,
                                     const PickActorDataList& candidates,
                                     std::vector<RangeHitData>& range_hit_data) {
  const std::vector<const RefRangeHit*>* rows =
      RefRangeHit::GetRangeHit(range_hit_type, match_sides::IsChallengeMode());
  // A type without rows (already logged) hits nobody rather than guessing.
  if (rows == nullptr || rows->empty()) return;

  PooledList<RangeHitData> found;
  const auto& picks = candidates.actor_list;
  for (size_t i = 0; i < picks.size(); ++i) {
    const IntFloat ratio = picks[i]->distance / radius;
    IntFloat damage;
    if (range_hit_type < kFirstPerVictimType) {
      damage = RingDamageRatio(*rows, ratio);
    } else {
      // The row follows the candidate's place in the search, not its distance.
      damage = (i < rows->size() ? (*rows)[i] : rows->back())->damage_ratio;
    }
    found->emplace_back(picks[i]->actor, ratio, damage);
  }
  SortNearestFirst(*found);

  // The nearest take the hit until their mass uses up the budget; the one
  // that uses it up takes a share; the rest are not hit.
  int budget = range_hit_mass;
  for (const RangeHitData& entry : *found) {
    IntFloat damage = entry.damage_ratio;
    if (budget == 0) {
      damage = IntFloat::zero;
    } else {
      const RefActor* ref = entry.actor->ref_data();
      const int mass = ref != nullptr ? ref->mass : 0;
      if (mass < kMassIgnoringBudget) {
        if (budget < mass) {
          damage = damage * IntFloat(static_cast<float>(budget) / static_cast<float>(mass));
          budget = 0;
        } else {
          budget -= mass;
        }
      }
    }
    if (damage != IntFloat::zero) range_hit_data.emplace_back(entry.actor, entry.distance_ratio, damage);
  }
}

bool Field::checkVisible(int picker_team_type, RVO::Vector2 center, int layer, const BaseActor* target_actor,
                         int check_visible_type) const {
  if (target_actor == nullptr || _match_fog == nullptr) return false;
  const RVO::Vector2 target = target_actor->Position();
  if (check_visible_type == 2 && _match_fog->IsRevealed(picker_team_type, target)) return true;
  if (_match_fog->checkVisible(picker_team_type, center, target)) return true;
  return _domination != nullptr && _domination->getFieldLayer(target) < layer;
}

bool Field::canFindPath(BaseActor* start, BaseActor* target) {
  if (target == nullptr || start == nullptr) return false;
  // Air units and buildings do not walk the mesh.
  if (start->is_air_unit() || start->is_building()) return true;
  NavMesh2D& mesh = nav_mesh();
  NavMesh2D_Triangle* start_tri = nullptr;
  RVO::Vector2 closest;
  if (!mesh.FindClosestSafePosition(start->Position(), start_tri, closest) || start_tri == nullptr) return false;

  NavMesh2D_Triangle* target_tri = nullptr;
  if (auto* building = dynamic_cast<Building*>(target)) {
    bool decided = false;
    for (const DominationCell* cell : building->stepable_cell_list()) {
      if (cell == nullptr || cell->weight != 0) continue;
      if (mesh.FindClosestSafePosition(cell->field_pos, target_tri, closest)) {
        decided = true;
        break;
      }
    }
    if (!decided || target_tri == nullptr) return false;
  } else if (!mesh.FindClosestSafePosition(target->Position(), target_tri, closest) || target_tri == nullptr) {
    return false;
  }
  return start_tri->SectionID() == target_tri->SectionID();
}
