#include "actors/targeting/TargetPick.h"

#include <algorithm>
#include <array>
#include <bit>
#include <climits>
#include <cmath>
#include <vector>

#include "actors/BaseActor.h"
#include "actors/targeting/PickActorData.h"
#include "actors/targeting/PickActorDataList.h"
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

// Where the picks go: the pick list, its entries' distances left to be
// worked out from their squares where that is how they were measured.
struct ListSink {
  PickActorDataList& list;
  void BySquare(BaseActor* actor, int64_t square) { list.Add(PickActorData::CreatePending(actor, square)); }
  void ByDistance(BaseActor* actor, IntFloat distance) { list.Add(PickActorData::Create(actor, distance)); }
};
// Or the plain entries, each with its distance.
struct PlainSink {
  std::vector<TargetPick::Plain>& picks;
  void BySquare(BaseActor* actor, int64_t square) { picks.push_back({actor, TargetPick::DistanceOfSquare(square)}); }
  void ByDistance(BaseActor* actor, IntFloat distance) { picks.push_back({actor, distance}); }
};

// `position` is the actor's own.
template <class Sink>
void PickOne(BaseActor* actor, RVO::Vector2 position, const Search& s, Sink& sink) {
  // The tests are pure, so their order changes nothing; the cheap one first.
  const RVO::Vector2 offset = position - s.center;
  if (TargetPick::CertainlyOutside(offset, s.bound)) return;
  if (!PassesFilter(*actor, s.include_air_unit, s.include_ground_unit)) return;
  int64_t square = 0;
  if (s.by_square && SummedSquare(offset, square)) {
    if (square <= s.inside_square) sink.BySquare(actor, square);
    return;
  }
  IntFloat dist;
  if (actor->InCircle(s.center, s.radius, dist)) sink.ByDistance(actor, dist);
}

// One team list in list order: only the grid's candidates where it gives
// them (every actor the circle holds is among them), else the whole list.
template <class Sink>
void PickFrom(const Field& field, int team_index, const Search& s, Sink& sink) {
  const Field::ActorList& list = field.GetActorList(team_index);
  const TeamGrid::Candidates candidates = field.TeamCandidates(team_index, s.center, s.radius);
  if (candidates.words == nullptr) {
    for (BaseActor* actor : list) PickOne(actor, actor->Position(), s, sink);
    return;
  }
  // The grid's copy of the positions: a candidate of the buckets far outside
  // the circle is dropped without a read of the actor itself.
  const std::vector<uint64_t>& words = *candidates.words;
  for (size_t w = 0; w < words.size(); ++w) {
    for (uint64_t bits = words[w]; bits != 0; bits &= bits - 1) {
      const size_t i = w * 64 + static_cast<size_t>(std::countr_zero(bits));
      PickOne(list[i], candidates.positions[i], s, sink);
    }
  }
}

// The nearest pick so far: an actor's place in the pick order (the
// opponents' list before the neutrals', then the list index), its summed
// square and its distance. `limit` is the largest square whose distance is
// at most the best's (inside_square while there is none): an actor with a
// larger square can be neither nearer nor as near.
struct Best {
  BaseActor* actor = nullptr;
  int list = 0;
  size_t index = 0;
  int64_t square = 0;
  IntFloat distance;
  int64_t limit = -1;
  bool Before(int other_list, size_t other_index) const {
    return list != other_list ? list < other_list : index < other_index;
  }
};

bool LargestSquareWithin(IntFloat circle_radius, int64_t& square);

// Offers one actor, with its summed square, to the nearest search: PickOne's
// tests, then the order of the pick list's nearest (the first of the least
// distance).
void OfferSquare(BaseActor* actor, RVO::Vector2 offset, int64_t square, int list, size_t index, const Search& s,
                 Best& best) {
  if (square > best.limit) return;
  if (best.actor != nullptr) {
    const bool earlier = !best.Before(list, index);
    if (square == best.square) {
      if (!earlier) return;
    } else if (square > best.square) {
      if (!earlier || TargetPick::DistanceOfSquare(square) != best.distance) return;
    } else if (!earlier && TargetPick::DistanceOfSquare(square) == best.distance) {
      return;
    }
  }
  if (TargetPick::CertainlyOutside(offset, s.bound)) return;
  if (!PassesFilter(*actor, s.include_air_unit, s.include_ground_unit)) return;
  const IntFloat distance = TargetPick::DistanceOfSquare(square);
  int64_t limit = s.inside_square;
  if (best.actor == nullptr || distance != best.distance) {
    if (!LargestSquareWithin(distance, limit) || limit > s.inside_square) limit = s.inside_square;
  } else {
    limit = best.limit;
  }
  best = {actor, list, index, square, distance, limit};
}

// The x part of a summed square for an x offset of `dx` raw units (0 <= dx
// < 3e9 / 1e4 * aspect): |dx| * 1e4 / aspect truncated, as InCircle
// divides, found from a double estimate and corrected a step at a time.
int64_t XPart(int64_t dx, int64_t aspect, double inv_aspect) {
  const int64_t n = dx * IntFloat::precision;  // below 2^53: exact in a double
  auto q = static_cast<int64_t>(static_cast<double>(n) * inv_aspect);
  while (q > 0 && q * aspect > n) --q;
  while ((q + 1) * aspect <= n) ++q;
  return q * q / IntFloat::precision;
}

int64_t YPart(int64_t dy) { return dy * dy / IntFloat::precision; }

// How far a coordinate lies outside [low, low + size).
int64_t Gap(int64_t v, int64_t low, int64_t size) {
  if (v < low) return low - v;
  if (v >= low + size) return v - (low + size - 1);
  return 0;
}

constexpr int64_t kMostBucketsAcross = 64;

// One team list's part of the nearest search. A summed square is the sum
// of an x part and a y part, each non-decreasing in its offset's size, so
// the parts of the least offsets from the centre to a bucket's column and
// row bound every square in it from below. The buckets at ring k or beyond
// lie in a column or a row at least k from the centre's, which bounds them
// all. Within the grid every offset is far below where the parts could
// overflow (TeamGrid::Area).
bool NearestFrom(const Field& field, int team_index, int list, const Search& s, Best& best) {
  const Field::ActorList& actors = field.GetActorList(team_index);
  if (actors.empty()) return true;
  const TeamGrid::Area a = field.TeamArea(team_index, s.center, s.radius);
  const int64_t aspect = Pathfind::NavMesh2D_Agent::_axis_aspect.value;
  if (!a.usable || a.c1 - a.c0 >= kMostBucketsAcross || a.r1 - a.r0 >= kMostBucketsAcross || aspect <= 0) {
    for (size_t i = 0; i < actors.size(); ++i) {
      const RVO::Vector2 offset = actors[i]->Position() - s.center;
      int64_t square = 0;
      if (!SummedSquare(offset, square)) return false;
      OfferSquare(actors[i], offset, square, list, i, s, best);
    }
    return true;
  }
  for (size_t f = 0; f < a.far_count; ++f) {
    const auto i = static_cast<size_t>(a.far[f]);
    const RVO::Vector2 offset = a.positions[i] - s.center;
    int64_t square = 0;
    if (!SummedSquare(offset, square)) return false;
    OfferSquare(actors[i], offset, square, list, i, s, best);
  }
  if (a.count == 0) return true;
  const double inv_aspect = 1.0 / static_cast<double>(aspect);
  const int64_t x = s.center.x.value, y = s.center.y.value;
  // Only the box's columns and rows are filled and read.
  std::array<int64_t, kMostBucketsAcross> x_parts;
  std::array<int64_t, kMostBucketsAcross> y_parts;
  for (int64_t c = a.c0; c <= a.c1; ++c) {
    x_parts[static_cast<size_t>(c - a.c0)] = XPart(Gap(x, a.origin_x + c * a.bucket_w, a.bucket_w), aspect, inv_aspect);
  }
  for (int64_t r = a.r0; r <= a.r1; ++r) {
    y_parts[static_cast<size_t>(r - a.r0)] = YPart(Gap(y, a.origin_y + r * a.bucket_h, a.bucket_h));
  }
  const auto x_part = [&](int64_t c) { return x_parts[static_cast<size_t>(c - a.c0)]; };
  const auto y_part = [&](int64_t r) { return y_parts[static_cast<size_t>(r - a.r0)]; };
  const auto bucket = [&](int64_t column, int64_t row) {
    if (x_part(column) + y_part(row) > best.limit) return;
    const auto b = static_cast<size_t>(row * a.columns + column);
    for (int32_t e = a.starts[b]; e < a.starts[b + 1]; ++e) {
      const auto i = static_cast<size_t>(a.entries[static_cast<size_t>(e)]);
      const RVO::Vector2 p = a.positions[i];
      const int64_t dy = p.y.value - y;
      const int64_t y_square = YPart(dy);
      if (y_square > best.limit) continue;
      const int64_t dx = p.x.value - x;
      const int64_t square = XPart(dx < 0 ? -dx : dx, aspect, inv_aspect) + y_square;
      if (square > best.limit) continue;
      OfferSquare(actors[i], p - s.center, square, list, i, s, best);
    }
  };
  const int64_t cc = a.center_column, cr = a.center_row;
  for (int64_t k = 0;; ++k) {
    if (k > 0) {
      int64_t least = INT64_MAX;
      if (cc + k <= a.c1) least = std::min(least, x_part(cc + k));
      if (cc - k >= a.c0) least = std::min(least, x_part(cc - k));
      if (cr + k <= a.r1) least = std::min(least, y_part(cr + k));
      if (cr - k >= a.r0) least = std::min(least, y_part(cr - k));
      if (least == INT64_MAX || least > best.limit) return true;
    }
    for (int64_t row = std::max(a.r0, cr - k); row <= std::min(a.r1, cr + k); ++row) {
      if (row == cr - k || row == cr + k) {
        for (int64_t column = std::max(a.c0, cc - k); column <= std::min(a.c1, cc + k); ++column) bucket(column, row);
        continue;
      }
      if (cc - k >= a.c0) bucket(cc - k, row);
      if (cc + k <= a.c1) bucket(cc + k, row);
    }
  }
}

// One team list's part of PickEnemyDistancesByBucket: every bucket of the
// box whose least square (as NearestFrom bounds it) is inside the circle,
// each of its entries measured by its summed square, and the far entries.
bool PlacedFrom(const Field& field, int team_index, uint64_t list, const Search& s,
                std::vector<TargetPick::Placed>& picks) {
  const Field::ActorList& actors = field.GetActorList(team_index);
  if (actors.empty()) return true;
  const TeamGrid::Area a = field.TeamArea(team_index, s.center, s.radius);
  const int64_t aspect = Pathfind::NavMesh2D_Agent::_axis_aspect.value;
  if (!a.usable || a.c1 - a.c0 >= kMostBucketsAcross || a.r1 - a.r0 >= kMostBucketsAcross || aspect <= 0) {
    return false;
  }
  const size_t before = picks.size();
  const auto place = [&](size_t i, int64_t square) {
    BaseActor* actor = actors[i];
    if (!PassesFilter(*actor, s.include_air_unit, s.include_ground_unit)) return;
    picks.push_back({actor, TargetPick::DistanceOfSquare(square), list << 32 | static_cast<uint64_t>(i)});
  };
  for (size_t f = 0; f < a.far_count; ++f) {
    const auto i = static_cast<size_t>(a.far[f]);
    int64_t square = 0;
    if (!SummedSquare(a.positions[i] - s.center, square)) {
      picks.resize(before);
      return false;
    }
    if (square <= s.inside_square) place(i, square);
  }
  if (a.count == 0) return true;
  const double inv_aspect = 1.0 / static_cast<double>(aspect);
  const int64_t x = s.center.x.value, y = s.center.y.value;
  std::array<int64_t, kMostBucketsAcross> x_parts;
  for (int64_t c = a.c0; c <= a.c1; ++c) {
    x_parts[static_cast<size_t>(c - a.c0)] = XPart(Gap(x, a.origin_x + c * a.bucket_w, a.bucket_w), aspect, inv_aspect);
  }
  for (int64_t row = a.r0; row <= a.r1; ++row) {
    const int64_t y_least = YPart(Gap(y, a.origin_y + row * a.bucket_h, a.bucket_h));
    if (y_least > s.inside_square) continue;
    for (int64_t column = a.c0; column <= a.c1; ++column) {
      if (x_parts[static_cast<size_t>(column - a.c0)] + y_least > s.inside_square) continue;
      const auto b = static_cast<size_t>(row * a.columns + column);
      for (int32_t e = a.starts[b]; e < a.starts[b + 1]; ++e) {
        const auto i = static_cast<size_t>(a.entries[static_cast<size_t>(e)]);
        const RVO::Vector2 p = a.positions[i];
        const int64_t y_square = YPart(p.y.value - y);
        if (y_square > s.inside_square) continue;
        const int64_t dx = p.x.value - x;
        const int64_t square = XPart(dx < 0 ? -dx : dx, aspect, inv_aspect) + y_square;
        if (square <= s.inside_square) place(i, square);
      }
    }
  }
  return true;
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

// A length L is inside when L * 1e4 < (r + 1) * g, and the root of a
// square S reaches L + 1 from S >= (L + 1)^2 / 1e4 on; lengths this short
// keep their squares far below where the root or the sums lose exactness.
bool LargestSquareWithin(IntFloat circle_radius, int64_t& square) {
  const int64_t g = BaseActor::_grid_size.y.value;
  const int64_t r = circle_radius.value;
  square = -1;
  constexpr int64_t kMaxRadiusLength = 1'000'000'000;
  if (g <= 0 || r < 0 || r >= kMaxComponent || g >= kMaxComponent) return false;
  const int64_t length = ((r + 1) * g - 1) / IntFloat::precision;
  if (length >= kMaxRadiusLength) return false;
  int64_t s = ((length + 1) * (length + 1) - 1) / IntFloat::precision;
  int steps = 0;
  while (s >= 0 && TargetPick::DistanceOfSquare(s) > circle_radius && steps < 64) --s, ++steps;
  while (TargetPick::DistanceOfSquare(s + 1) <= circle_radius && steps < 64) ++s, ++steps;
  square = s;
  return steps < 64;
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
  entry.valid = LargestSquareWithin(circle_radius, entry.square);
  inside_square_cache[inside_square_next] = entry;
  inside_square_next = (inside_square_next + 1) % inside_square_cache.size();
  square = entry.square;
  return entry.valid;
}

// One search's circle and filters, shared by the three ways of picking.
static Search MakeSearch(RVO::Vector2 center, IntFloat radius, bool include_air_unit, bool include_ground_unit) {
  Search s;
  s.center = center;
  s.radius = radius;
  s.bound = TargetPick::MakeBound(radius);
  s.by_square = TargetPick::InsideSquare(radius, s.inside_square);
  s.include_air_unit = include_air_unit;
  s.include_ground_unit = include_ground_unit;
  return s;
}

void TargetPick::PickEnemyActors(const Field& field, RVO::Vector2 center, IntFloat radius, int team_type,
                                 bool include_air_unit, bool include_ground_unit, PickActorDataList& actor_list) {
  const Search s = MakeSearch(center, radius, include_air_unit, include_ground_unit);
  ListSink sink{actor_list};
  PickFrom(field, Field::getOpponentTeamType(team_type), s, sink);
  PickFrom(field, 2, s, sink);
}

void TargetPick::PickEnemyDistances(const Field& field, RVO::Vector2 center, IntFloat radius, int team_type,
                                    bool include_air_unit, bool include_ground_unit, std::vector<Plain>& picks) {
  const Search s = MakeSearch(center, radius, include_air_unit, include_ground_unit);
  PlainSink sink{picks};
  PickFrom(field, Field::getOpponentTeamType(team_type), s, sink);
  PickFrom(field, 2, s, sink);
}

bool TargetPick::PickEnemyDistancesByBucket(const Field& field, RVO::Vector2 center, IntFloat radius, int team_type,
                                            bool include_air_unit, bool include_ground_unit,
                                            std::vector<Placed>& picks) {
  const Search s = MakeSearch(center, radius, include_air_unit, include_ground_unit);
  if (!s.by_square) return false;
  const size_t before = picks.size();
  if (PlacedFrom(field, Field::getOpponentTeamType(team_type), 0, s, picks) && PlacedFrom(field, 2, 1, s, picks)) {
    return true;
  }
  picks.resize(before);
  return false;
}

TargetPick::Nearest TargetPick::NearestEnemy(const Field& field, RVO::Vector2 center, IntFloat radius,
                                             int team_type, bool include_air_unit, bool include_ground_unit) {
  const Search s = MakeSearch(center, radius, include_air_unit, include_ground_unit);
  if (!s.by_square) return {};
  Best best;
  best.limit = s.inside_square;
  if (!NearestFrom(field, Field::getOpponentTeamType(team_type), 0, s, best)) return {};
  if (!NearestFrom(field, 2, 1, s, best)) return {};
  return {true, best.actor};
}
