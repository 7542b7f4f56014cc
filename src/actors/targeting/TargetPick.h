#pragma once
// The candidate pick of a target search: the enemies (then the neutrals)
// whose centre lies within the search circle, in list order, each with the
// distance BaseActor::InCircle reports. The same list as the field's centre
// pick, made cheaper in two ways: candidates that a few integer operations
// already place outside the circle are turned away at once, and the rest
// are measured by InCircle's summed square alone. The distance is a
// non-decreasing function of that square, so the circle test is one
// comparison with the largest square inside, and the distance (a square
// root and a division) is worked out only where the list's nearest or
// farthest entry could change, or when the entries are ranked.

#include <cstdint>
#include <vector>

#include "foundation/maths/IntFloat.h"
#include "foundation/rvo/Vector2.h"

class BaseActor;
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
  // The distance InCircle reports for a summed square.
  static IntFloat DistanceOfSquare(int64_t square);
  // The largest summed square whose distance is within circle_radius (-1
  // for none); false when the squares near the radius are too large to
  // take this way (InCircle then decides).
  static bool InsideSquare(IntFloat circle_radius, int64_t& square);
  // True only when InCircle(center, radius) is false for an actor whose
  // centre is `offset` away from center; false means "ask InCircle".
  static bool CertainlyOutside(RVO::Vector2 offset, const Bound& bound);

  // Field::PickEnemyActors without the actor radius: the other team's list,
  // then the neutral list, filtered for air and ground units.
  static void PickEnemyActors(const Field& field, RVO::Vector2 center, IntFloat radius, int team_type,
                              bool include_air_unit, bool include_ground_unit, PickActorDataList& actor_list);

  // The same picks in the same order, each with its distance, appended to
  // `picks`: for a caller that ranks them all and needs nothing else.
  struct Plain {
    BaseActor* actor = nullptr;
    IntFloat distance;
  };
  static void PickEnemyDistances(const Field& field, RVO::Vector2 center, IntFloat radius, int team_type,
                                 bool include_air_unit, bool include_ground_unit, std::vector<Plain>& picks);

  // The same picks, each with its place in the pick order (`order` ranks
  // them as the list of PickEnemyDistances does), appended in no set order:
  // read from the grid's buckets that can hold a point of the circle, not
  // from every candidate of its box. False where this way cannot be taken
  // (`picks` is then left as it was: PickEnemyDistances decides).
  struct Placed {
    BaseActor* actor = nullptr;
    IntFloat distance;
    uint64_t order = 0;
  };
  static bool PickEnemyDistancesByBucket(const Field& field, RVO::Vector2 center, IntFloat radius, int team_type,
                                         bool include_air_unit, bool include_ground_unit, std::vector<Placed>& picks);

  // The actor that PickEnemyActors with the same arguments keeps as its
  // nearest (min_actor: the first of the least distance in pick order),
  // found without listing the others: the grid's buckets are visited in
  // rings around the centre until no farther bucket can hold a nearer or
  // an equally near earlier actor. `answered` is false where this way
  // cannot be taken (PickEnemyActors then decides); an answer with no
  // actor means the pick is empty.
  struct Nearest {
    bool answered = false;
    BaseActor* actor = nullptr;
  };
  static Nearest NearestEnemy(const Field& field, RVO::Vector2 center, IntFloat radius, int team_type,
                              bool include_air_unit, bool include_ground_unit);
};
