#pragma once
// The field's team lists bucketed by position, so that a circle search
// visits only the actors that can lie inside it, still in list order.
//
// A search asks for the candidates of one team list around a centre: the
// answer is a set of list indices (a bit per index, read in ascending order),
// a superset of every actor whose centre BaseActor::InCircle places inside
// the circle. The caller runs its own exact tests on each candidate, so the
// picks, their distances and their order are those of a walk over the whole
// list. Where the bound cannot be proven for the inputs (a degenerate cell
// size, a centre or radius far beyond any field, a circle covering the
// whole grid), and on a field of a few dozen actors, where a walk is
// cheaper than the buckets, the answer is "walk the whole list".
//
// The buckets are rebuilt on the first search after any change of a team
// list (the field's team revision), of any agent's position
// (NavMesh2D_Agent::position_revision) or of the cell geometry; within a
// frame's actor step nothing moves, so they are built once per frame.

#include <array>
#include <cstdint>
#include <vector>

#include "foundation/maths/IntFloat.h"
#include "foundation/rvo/Vector2.h"

class BaseActor;

class TeamGrid {
 public:
  using ActorList = std::vector<BaseActor*>;

  // Candidate indices of one list: bit i of word i / 64 for list index i,
  // and every listed actor's position by list index, as it stood when the
  // buckets were built (it has not changed since: a move rebuilds them), so
  // a search can drop far candidates without reading the actors.
  struct Candidates {
    const std::vector<uint64_t>* words = nullptr;  // none: walk the whole list
    const RVO::Vector2* positions = nullptr;
  };

  // The buckets of one list that may hold an actor of a circle, for a
  // search that visits them itself (in rings of growing distance, say).
  // Bucket (column, row) holds the list indices entries[starts[b]] up to
  // entries[starts[b + 1]], ascending, b = row * columns + column; its
  // actors' x lie in [origin_x + column * bucket_w, origin_x + (column + 1)
  // * bucket_w), their y likewise. The far indices are candidates of every
  // search. The centre's bucket lies within the bucket range.
  struct Area {
    bool usable = false;  // false: walk the whole list
    const int32_t* starts = nullptr;
    const int32_t* entries = nullptr;
    const RVO::Vector2* positions = nullptr;  // by list index, as in Candidates
    const int32_t* far = nullptr;
    size_t far_count = 0;
    int64_t c0 = 0, c1 = 0, r0 = 0, r1 = 0;  // the bucket range, inclusive
    int64_t center_column = 0, center_row = 0;
    int64_t columns = 0;
    int32_t count = 0;  // entries of the buckets in the range, the far ones not counted
    int64_t origin_x = 0, origin_y = 0, bucket_w = 1, bucket_h = 1;
  };

  // The candidates of `list` (the field's list of team index `team_index`,
  // whose contents are named by `lists_revision`) for a circle of `radius`
  // cells around `center`.
  Candidates Find(const std::array<const ActorList*, 3>& lists, uint64_t lists_revision, int team_index,
                  RVO::Vector2 center, IntFloat radius);
  // The same circle's buckets.
  Area FindArea(const std::array<const ActorList*, 3>& lists, uint64_t lists_revision, int team_index,
                RVO::Vector2 center, IntFloat radius);

  // Room for the largest grid and for each list up to its capacity, so that
  // no build allocates while the lists stay within it. Done when the field
  // is set up (a build also does it first, for lists grown since).
  void Reserve(const std::array<const ActorList*, 3>& lists);

  // Buckets built since the grid was made (for tests and profiles).
  long builds() const { return builds_; }

 private:
  struct Key {
    uint64_t lists = 0;
    uint64_t positions = 0;
    int64_t cell_x = 0;
    int64_t cell_y = 0;
    int64_t aspect = 0;
    bool operator==(const Key&) const = default;
  };
  struct Team {
    std::vector<int32_t> starts;   // per bucket, its first entry; one more at the end
    std::vector<int32_t> entries;  // list indices, bucket by bucket, ascending within a bucket
    std::vector<int32_t> far;      // indices of actors beyond the bucketed area: always candidates
    std::vector<int32_t> table;    // entries up to each (row, column), one row and column more
    std::vector<RVO::Vector2> positions;  // by list index
    size_t size = 0;               // the list's length when built
  };

  void Build(const std::array<const ActorList*, 3>& lists, const Key& key);
  int64_t Column(int64_t x) const;
  int64_t Row(int64_t y) const;

  bool built_ = false;
  Key key_;
  // False when the cell geometry gives no provable bound: every search walks its list.
  bool usable_ = false;
  int64_t origin_x_ = 0, origin_y_ = 0;
  int64_t bucket_w_ = 1, bucket_h_ = 1;
  double inv_bucket_w_ = 1.0, inv_bucket_h_ = 1.0;
  int64_t columns_ = 0, rows_ = 0;
  std::array<Team, 3> teams_;
  std::vector<int32_t> count_scratch_;
  std::vector<int32_t> bucket_scratch_;  // by list index, the bucket of the team being built
  std::vector<uint64_t> words_;
  long builds_ = 0;
};
