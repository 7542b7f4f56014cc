#include "field/lookup/TeamGrid.h"

#include <algorithm>
#include <cmath>

#include "actors/BaseActor.h"

namespace {

// Positions within this many raw units of the origin (a thousand field
// units, past any map) are bucketed; offsets between two of them stay far
// below where InCircle's squares could wrap, so its distance never falls
// below the true length by more than a few units. Actors beyond it are
// candidates of every search.
constexpr int64_t kNear = 10'000'000;
// Radii (raw) up to ten thousand cells take the grid; larger ones walk.
constexpr int64_t kMaxRadius = 100'000'000;
// Cell sizes (raw) the grid takes: from a hundredth of a field unit up to
// ten thousand units.
constexpr int64_t kMinCell = 100;
constexpr int64_t kMaxCell = 100'000'000;
// A bucket is this many cells on each side (a search of five cells' sight
// meets a few buckets), and a grid has at most this many along an axis.
constexpr int64_t kBucketCells = 4;
constexpr int64_t kMaxBuckets = 64;
// Slack (raw units) for the truncations of InCircle's squares, root and
// aspect division, with ample room.
constexpr int64_t kSlack = 256;
// Below this many actors on the field every search walks its lists.
constexpr size_t kMinActors = 64;

bool Near(RVO::Vector2 p) {
  return p.x.value > -kNear && p.x.value < kNear && p.y.value > -kNear && p.y.value < kNear;
}

// floor(a / b) for b > 0 and |a| far below 2^53: a double estimate,
// corrected a step at a time, in place of a division.
int64_t FloorDiv(int64_t a, int64_t b, double inv_b) {
  auto q = static_cast<int64_t>(static_cast<double>(a) * inv_b);
  while (q * b > a) --q;
  while ((q + 1) * b <= a) ++q;
  return q;
}

}  // namespace

int64_t TeamGrid::Column(int64_t x) const {
  return std::clamp<int64_t>(FloorDiv(x - origin_x_, bucket_w_, inv_bucket_w_), 0, columns_ - 1);
}

int64_t TeamGrid::Row(int64_t y) const {
  return std::clamp<int64_t>(FloorDiv(y - origin_y_, bucket_h_, inv_bucket_h_), 0, rows_ - 1);
}

void TeamGrid::Reserve(const std::array<const ActorList*, 3>& lists) {
  constexpr auto kMostBuckets = static_cast<size_t>(kMaxBuckets * kMaxBuckets) + 1;
  count_scratch_.reserve(kMostBuckets);
  // A candidate bitmap for every list: a first search past the nearest may
  // come long after the buckets.
  for (const ActorList* list : lists) words_.reserve(std::max<size_t>((list->capacity() + 63) / 64, 64));
  size_t longest = 0;
  for (size_t t = 0; t < lists.size(); ++t) {
    const size_t room = lists[t]->capacity();
    longest = std::max(longest, room);
    Team& team = teams_[t];
    team.positions.reserve(room);
    team.starts.reserve(kMostBuckets);
    team.entries.reserve(room);
    team.far.reserve(room);
    team.table.reserve(static_cast<size_t>((kMaxBuckets + 1) * (kMaxBuckets + 1)));
  }
  bucket_scratch_.reserve(longest);
}

void TeamGrid::Build(const std::array<const ActorList*, 3>& lists, const Key& key) {
  Reserve(lists);
  built_ = true;
  key_ = key;
  ++builds_;
  usable_ = key.cell_x >= kMinCell && key.cell_x <= kMaxCell && key.cell_y >= kMinCell && key.cell_y <= kMaxCell &&
            key.aspect >= kMinCell && key.aspect <= kMaxCell;
  int64_t min_x = 0, max_x = 0, min_y = 0, max_y = 0;
  bool any = false;
  // Each actor is read once: its position is copied here, and the buckets
  // below are sorted from the copies.
  for (size_t t = 0; t < lists.size(); ++t) {
    const ActorList& list = *lists[t];
    std::vector<RVO::Vector2>& positions = teams_[t].positions;
    positions.resize(list.size());
    for (size_t i = 0; i < list.size(); ++i) {
      const RVO::Vector2 p = list[i]->Position();
      positions[i] = p;
      if (!Near(p)) continue;
      if (!any) {
        min_x = max_x = p.x.value;
        min_y = max_y = p.y.value;
        any = true;
      }
      min_x = std::min(min_x, p.x.value), max_x = std::max(max_x, p.x.value);
      min_y = std::min(min_y, p.y.value), max_y = std::max(max_y, p.y.value);
    }
  }
  origin_x_ = min_x, origin_y_ = min_y;
  bucket_w_ = std::max<int64_t>(1, std::max(kBucketCells * key.cell_x, (max_x - min_x) / (kMaxBuckets - 1) + 1));
  bucket_h_ = std::max<int64_t>(1, std::max(kBucketCells * key.cell_y, (max_y - min_y) / (kMaxBuckets - 1) + 1));
  columns_ = (max_x - min_x) / bucket_w_ + 1;
  rows_ = (max_y - min_y) / bucket_h_ + 1;
  inv_bucket_w_ = 1.0 / static_cast<double>(bucket_w_);
  inv_bucket_h_ = 1.0 / static_cast<double>(bucket_h_);
  const size_t buckets = static_cast<size_t>(columns_ * rows_);
  for (size_t t = 0; t < lists.size(); ++t) {
    const ActorList& list = *lists[t];
    Team& team = teams_[t];
    team.size = list.size();
    team.far.clear();
    // A counting sort by bucket, walking the list in order: each bucket's
    // indices come out ascending.
    count_scratch_.assign(buckets + 1, 0);
    team.entries.resize(list.size());
    // Each position's bucket is worked out once (two divisions) and kept
    // for the placing pass; -1 marks an actor beyond the bucketed area.
    bucket_scratch_.resize(list.size());
    for (size_t i = 0; i < list.size(); ++i) {
      const RVO::Vector2 p = team.positions[i];
      if (!Near(p)) {
        bucket_scratch_[i] = -1;
        continue;
      }
      const auto b = static_cast<int32_t>(Row(p.y.value) * columns_ + Column(p.x.value));
      bucket_scratch_[i] = b;
      ++count_scratch_[static_cast<size_t>(b) + 1];
    }
    // Entries of the buckets up to each column and row, for counts over a box.
    const auto stride = static_cast<size_t>(columns_ + 1);
    team.table.assign(stride * static_cast<size_t>(rows_ + 1), 0);
    for (size_t r = 0; r < static_cast<size_t>(rows_); ++r) {
      int32_t row_sum = 0;
      for (size_t c = 0; c < static_cast<size_t>(columns_); ++c) {
        row_sum += count_scratch_[r * static_cast<size_t>(columns_) + c + 1];
        team.table[(r + 1) * stride + c + 1] = team.table[r * stride + c + 1] + row_sum;
      }
    }
    for (size_t b = 0; b < buckets; ++b) count_scratch_[b + 1] += count_scratch_[b];
    team.starts.assign(count_scratch_.begin(), count_scratch_.end());
    for (size_t i = 0; i < list.size(); ++i) {
      const int32_t b = bucket_scratch_[i];
      if (b < 0) {
        team.far.push_back(static_cast<int32_t>(i));
        continue;
      }
      team.entries[static_cast<size_t>(count_scratch_[static_cast<size_t>(b)]++)] = static_cast<int32_t>(i);
    }
  }
}

// An actor that InCircle places inside has a length L (InCircle's, raw)
// with L * 1e4 / cell_y < radius + 1. Its summed squares lose less than two
// units to truncation, so each offset component in cell proportions is at
// most L + 103 (the root of y^2 - 1e4 is at least |y| - 100 from |y| = 100
// on, and the root and its truncation lose two more). The x offset is the
// field offset divided by the aspect with truncation, so the field offset
// is below (|x| + 1) * aspect / 1e4. The box below adds further slack.
TeamGrid::Area TeamGrid::FindArea(const std::array<const ActorList*, 3>& lists, uint64_t lists_revision,
                                  int team_index, RVO::Vector2 center, IntFloat radius) {
  // Short lists are walked: a walk over them costs less than the buckets,
  // which are made anew each frame.
  if (lists[0]->size() + lists[1]->size() + lists[2]->size() < kMinActors) return {};
  const Key key{lists_revision, Pathfind::NavMesh2D_Agent::position_revision(), BaseActor::_grid_size.x.value,
                BaseActor::_grid_size.y.value, Pathfind::NavMesh2D_Agent::_axis_aspect.value};
  bool fresh = built_ && key == key_;
  for (size_t t = 0; fresh && t < lists.size(); ++t) fresh = teams_[t].size == lists[t]->size();
  if (!fresh) Build(lists, key);
  const int64_t r = radius.value;
  if (!usable_ || r < 0 || r > kMaxRadius || !Near(center)) return {};
  const int64_t length = ((r + 1) * key.cell_y + IntFloat::precision - 1) / IntFloat::precision;
  const int64_t half_y = length + 103 + kSlack;
  const double half_x_exact = static_cast<double>(length + 104) * static_cast<double>(key.aspect) /
                              IntFloat::precision_f;
  const int64_t half_x = half_x_exact < 4.0 * kNear ? static_cast<int64_t>(std::ceil(half_x_exact)) + kSlack
                                                     : 4 * kNear;
  Area area;
  area.c0 = Column(center.x.value - half_x), area.c1 = Column(center.x.value + half_x);
  area.r0 = Row(center.y.value - half_y), area.r1 = Row(center.y.value + half_y);
  if (area.c0 == 0 && area.r0 == 0 && area.c1 == columns_ - 1 && area.r1 == rows_ - 1) return {};
  const Team& team = teams_[static_cast<size_t>(team_index)];
  area.usable = true;
  area.starts = team.starts.data();
  area.entries = team.entries.data();
  area.positions = team.positions.data();
  area.far = team.far.data();
  area.far_count = team.far.size();
  area.center_column = Column(center.x.value);
  area.center_row = Row(center.y.value);
  area.columns = columns_;
  const auto stride = columns_ + 1;
  const auto at = [&](int64_t r, int64_t c) { return team.table[static_cast<size_t>(r * stride + c)]; };
  area.count = at(area.r1 + 1, area.c1 + 1) - at(area.r0, area.c1 + 1) - at(area.r1 + 1, area.c0) + at(area.r0, area.c0);
  area.origin_x = origin_x_, area.origin_y = origin_y_;
  area.bucket_w = bucket_w_, area.bucket_h = bucket_h_;
  return area;
}

TeamGrid::Candidates TeamGrid::Find(const std::array<const ActorList*, 3>& lists, uint64_t lists_revision,
                                    int team_index, RVO::Vector2 center, IntFloat radius) {
  const Area area = FindArea(lists, lists_revision, team_index, center, radius);
  if (!area.usable) return {};
  const size_t size = teams_[static_cast<size_t>(team_index)].size;
  words_.assign((size + 63) / 64, 0);
  for (int64_t row = area.r0; row <= area.r1; ++row) {
    const auto begin = static_cast<size_t>(row * columns_ + area.c0);
    const auto end = static_cast<size_t>(row * columns_ + area.c1 + 1);
    for (int32_t e = area.starts[begin]; e < area.starts[end]; ++e) {
      const auto i = static_cast<uint32_t>(area.entries[static_cast<size_t>(e)]);
      words_[i >> 6] |= uint64_t{1} << (i & 63);
    }
  }
  for (size_t f = 0; f < area.far_count; ++f) {
    const auto i = static_cast<uint32_t>(area.far[f]);
    words_[i >> 6] |= uint64_t{1} << (i & 63);
  }
  return {&words_, area.positions};
}
