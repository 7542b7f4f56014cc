#include "actors/TargetPick.h"

#include <array>
#include <bit>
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

// InCircle's summed square of an offset: the x offset divided by the axis
// aspect, each square truncated to four decimals, then summed. False where
// a square could pass 64 bits (InCircle's own wrapped sum decides there).
bool SummedSquare(RVO::Vector2 offset, int64_t& square) {
  const int64_t dy = offset.y.value;
  if (offset.x.value >= kMaxComponent || offset.x.value <= -kMaxComponent || dy >= kMaxComponent ||
      dy <= -kMaxComponent) {
    return false;
  }
  const int64_t x = (offset.x / Pathfind::NavMesh2D_Agent::_axis_aspect).value;
  if (x >= kMaxComponent || x <= -kMaxComponent) return false;
  square = x * x / IntFloat::precision + dy * dy / IntFloat::precision;
  return true;
}

struct Search {
  RVO::Vector2 center;
  IntFloat radius;
  TargetPick::Bound bound;
  bool by_square = false;
  int64_t inside_square = -1;
  bool include_air_unit = false;
  bool include_ground_unit = false;
};

// `position` is the actor's own.
void PickOne(BaseActor* actor, RVO::Vector2 position, const Search& s, PickActorDataList& actor_list) {
  // The tests are pure, so their order changes nothing; the cheap one first.
  const RVO::Vector2 offset = position - s.center;
  if (TargetPick::CertainlyOutside(offset, s.bound)) return;
  if (!PassesFilter(*actor, s.include_air_unit, s.include_ground_unit)) return;
  int64_t square = 0;
  if (s.by_square && SummedSquare(offset, square)) {
    if (square <= s.inside_square) actor_list.Add(PickActorData::CreatePending(actor, square));
    return;
  }
  IntFloat dist;
  if (actor->InCircle(s.center, s.radius, dist)) actor_list.Add(PickActorData::Create(actor, dist));
}

// One team list in list order: only the grid's candidates where it gives
// them (every actor the circle holds is among them), else the whole list.
void PickFrom(const Field& field, int team_index, const Search& s, PickActorDataList& actor_list) {
  const Field::ActorList& list = field.GetActorList(team_index);
  const TeamGrid::Candidates candidates = field.TeamCandidates(team_index, s.center, s.radius);
  if (candidates.words == nullptr) {
    for (BaseActor* actor : list) PickOne(actor, actor->Position(), s, actor_list);
    return;
  }
  // The grid's copy of the positions: a candidate of the buckets far outside
  // the circle is dropped without a read of the actor itself.
  const std::vector<uint64_t>& words = *candidates.words;
  for (size_t w = 0; w < words.size(); ++w) {
    for (uint64_t bits = words[w]; bits != 0; bits &= bits - 1) {
      const size_t i = w * 64 + static_cast<size_t>(std::countr_zero(bits));
      PickOne(list[i], candidates.positions[i], s, actor_list);
    }
  }
}

// The largest square inside a radius, worked out once per radius and cell
// height and kept per thread (searches of one kind of unit share a radius).
struct InsideSquareEntry {
  int64_t radius = -1;
  int64_t cell = -1;
  bool valid = false;
  int64_t square = -1;
};
thread_local std::array<InsideSquareEntry, 4> inside_square_cache;
thread_local size_t inside_square_next = 0;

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

IntFloat TargetPick::DistanceOfSquare(int64_t square) {
  return IntFloat::makeNew(RVO::vector2_detail::SqrtRaw(square)) / BaseActor::_grid_size.y;
}

// The distance never falls as the square grows (a square root, a product
// and a truncation, each non-decreasing), so the squares inside the radius
// are exactly those up to the largest one inside. An estimate from the
// radius is corrected by the distance itself, a step at a time, until the
// square is inside and the next one is not.
bool TargetPick::InsideSquare(IntFloat circle_radius, int64_t& square) {
  const int64_t g = BaseActor::_grid_size.y.value;
  const int64_t r = circle_radius.value;
  for (const InsideSquareEntry& e : inside_square_cache) {
    if (e.radius == r && e.cell == g) {
      square = e.square;
      return e.valid;
    }
  }
  InsideSquareEntry entry;
  entry.radius = r;
  entry.cell = g;
  // A length L is inside when L * 1e4 < (r + 1) * g, and the root of a
  // square S reaches L + 1 from S >= (L + 1)^2 / 1e4 on; lengths this short
  // keep their squares far below where the root or the sums lose exactness.
  constexpr int64_t kMaxRadiusLength = 1'000'000'000;
  if (g > 0 && r >= 0 && r < kMaxComponent && g < kMaxComponent) {
    const int64_t length = ((r + 1) * g - 1) / IntFloat::precision;
    if (length < kMaxRadiusLength) {
      int64_t s = ((length + 1) * (length + 1) - 1) / IntFloat::precision;
      int steps = 0;
      while (s >= 0 && DistanceOfSquare(s) > circle_radius && steps < 64) --s, ++steps;
      while (DistanceOfSquare(s + 1) <= circle_radius && steps < 64) ++s, ++steps;
      entry.valid = steps < 64;
      entry.square = s;
    }
  }
  inside_square_cache[inside_square_next] = entry;
  inside_square_next = (inside_square_next + 1) % inside_square_cache.size();
  square = entry.square;
  return entry.valid;
}

void TargetPick::PickEnemyActors(const Field& field, RVO::Vector2 center, IntFloat radius, int team_type,
                                 bool include_air_unit, bool include_ground_unit, PickActorDataList& actor_list) {
  Search s;
  s.center = center;
  s.radius = radius;
  s.bound = MakeBound(radius);
  s.by_square = InsideSquare(radius, s.inside_square);
  s.include_air_unit = include_air_unit;
  s.include_ground_unit = include_ground_unit;
  PickFrom(field, Field::getOpponentTeamType(team_type), s, actor_list);
  PickFrom(field, 2, s, actor_list);
}
