#pragma once
// The candidate pick of a target search: the enemies (then the neutrals)
// whose centre lies within the search circle, in list order, each with the
// distance BaseActor::InCircle reports. The same list as the field's centre
// pick; it only skips the exact distance (two divisions and a square root)
// of candidates that a few integer operations already place outside the
// circle, so a search over a crowded field visits most enemies cheaply.

#include <cstdint>

#include "foundation/IntFloat.h"
#include "foundation/rvo/Vector2.h"

class Field;
class PickActorDataList;

class TargetPick {
 public:
  // What decides "certainly outside" for one circle radius, worked out once
  // per search from the radius and the cell height.
  struct Bound {
    bool valid = false;
    // Any summed square (as InCircle sums them) from this on is a miss.
    int64_t outside_square = 0;
    // 1e4 / raw axis aspect: an x offset in cell proportions; 0 leaves x to InCircle.
    double x_scale = 0.0;
  };

  static Bound MakeBound(IntFloat circle_radius);
  // True only when InCircle(center, radius) is false for an actor whose
  // centre is `offset` away from center; false means "ask InCircle".
  static bool CertainlyOutside(RVO::Vector2 offset, const Bound& bound);

  // Field::PickEnemyActors without the actor radius: the other team's list,
  // then the neutral list, filtered for air and ground units.
  static void PickEnemyActors(const Field& field, RVO::Vector2 center, IntFloat radius, int team_type,
                              bool include_air_unit, bool include_ground_unit, PickActorDataList& actor_list);
};
