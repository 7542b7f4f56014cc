#include "actors/TargetPick.h"

#include <cmath>

#include "actors/BaseActor.h"
#include "actors/PickActorData.h"
#include "actors/PickActorDataList.h"
#include "field/Field.h"

namespace {

// Components up to this size square without overflow, and the sum of two
// such squares stays exact in a double (below 2^53).
constexpr int64_t kMaxComponent = 3'000'000'000;
// An x after the aspect division below this squares without wrapping, with
// room for the double's rounding of the estimate.
constexpr double kMaxSquared = 2.9e9;

// The field's pick filter: pickable, and of a kind (air or ground) asked for.
bool PassesFilter(const BaseActor& actor, bool include_air_unit, bool include_ground_unit) {
  if (!actor.can_pick()) return false;
  return actor.is_air_unit() ? include_air_unit : include_ground_unit;
}

void PickFrom(const Field::ActorList& list, RVO::Vector2 center, IntFloat radius, const TargetPick::Bound& bound,
              bool include_air_unit, bool include_ground_unit, PickActorDataList& actor_list) {
  for (BaseActor* actor : list) {
    // The two tests are pure, so their order changes nothing; the cheap one first.
    if (TargetPick::CertainlyOutside(actor->target_pos - center, bound)) continue;
    if (!PassesFilter(*actor, include_air_unit, include_ground_unit)) continue;
    IntFloat dist;
    if (actor->InCircle(center, radius, dist)) actor_list.Add(PickActorData::Create(actor, dist));
  }
}

}  // namespace

// InCircle's distance is trunc(r * 1e4 / g) with r = trunc(sqrt(S / 1e4) *
// 1e4), S the summed truncated squares and g the raw cell height. It exceeds
// the raw radius R exactly when r >= ceil((R + 1) * g / 1e4) =: r_min. A sum
// with S * 1e4 >= (r_min + 1)^2 gives a square root at least r_min + 1 less
// the double's relative error (about 1e-15), so r >= r_min: a certain miss.
// The one unit of slack dwarfs the rounding for every r_min allowed here.
TargetPick::Bound TargetPick::MakeBound(IntFloat circle_radius) {
  Bound bound;
  const int64_t g = BaseActor::_grid_size.y.value;
  const int64_t r = circle_radius.value;
  if (g <= 0 || g >= kMaxComponent || r < 0 || r >= kMaxComponent) return bound;
  const int64_t r_min = ((r + 1) * g + IntFloat::precision - 1) / IntFloat::precision;
  if (r_min >= kMaxComponent) return bound;
  const int64_t t = (r_min + 1) * (r_min + 1);
  bound.outside_square = (t + IntFloat::precision - 1) / IntFloat::precision;
  // Only an aspect that keeps the x offset within bounds (never below one
  // ten-thousandth) takes the short way; others are left to InCircle.
  const int64_t aspect = Pathfind::NavMesh2D_Agent::_axis_aspect.value;
  bound.x_scale = aspect >= IntFloat::precision / 100 ? IntFloat::precision_f / static_cast<double>(aspect) : 0.0;
  bound.valid = true;
  return bound;
}

bool TargetPick::CertainlyOutside(RVO::Vector2 offset, const Bound& bound) {
  if (!bound.valid || bound.x_scale == 0.0) return false;
  const int64_t dx = offset.x.value;
  const int64_t dy = offset.y.value;
  if (dy >= kMaxComponent || dy <= -kMaxComponent || dx >= kMaxComponent || dx <= -kMaxComponent) return false;
  // InCircle divides the x offset by the axis aspect and truncates, so
  // |dx| * 1e4 / aspect - 1 <= |x| <= |dx| * 1e4 / aspect. Where x could
  // square past 64 bits, InCircle's own (wrapped) sum decides: not here.
  const double x_exact = std::fabs(static_cast<double>(dx)) * bound.x_scale;
  if (x_exact >= kMaxSquared) return false;
  const int64_t sy = dy * dy / IntFloat::precision;
  if (sy >= bound.outside_square) return true;
  // The bound from below spares the division; the rounding of these few
  // double operations stays far inside the two units of slack.
  const double x_low = x_exact - 1.0;
  if (x_low <= 0.0) return false;
  return static_cast<double>(sy) + x_low * x_low * IntFloat::inv_precision_f - 2.0 >=
         static_cast<double>(bound.outside_square);
}

void TargetPick::PickEnemyActors(const Field& field, RVO::Vector2 center, IntFloat radius, int team_type,
                                 bool include_air_unit, bool include_ground_unit, PickActorDataList& actor_list) {
  const Bound bound = MakeBound(radius);
  PickFrom(field.GetOpponentActorList(team_type), center, radius, bound, include_air_unit, include_ground_unit,
           actor_list);
  PickFrom(field.GetActorList(2), center, radius, bound, include_air_unit, include_ground_unit, actor_list);
}
