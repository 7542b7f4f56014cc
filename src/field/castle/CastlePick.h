#pragma once
// Which of the castle's characters a press takes when several stand under
// it: a flier before anyone on the ground (it is drawn above them), then
// the one drawn in front (the higher sort order). Equals keep the order
// the castle holds its characters in, so a press always takes the same one.

#include <algorithm>
#include <vector>

struct CastlePickCandidate {
  int member_id = 0;
  bool air = false;
  int sort_order = 0;
};

namespace CastlePick {

// Below zero when `a` is taken before `b`, above zero after, zero for equals.
inline int CompareActorPick(const CastlePickCandidate& a, const CastlePickCandidate& b) {
  if (a.air != b.air) return a.air ? -1 : 1;
  if (a.sort_order != b.sort_order) return a.sort_order > b.sort_order ? -1 : 1;
  return 0;
}

// The member taken of `candidates` (reordered), or 0 without any.
inline int First(std::vector<CastlePickCandidate>& candidates) {
  std::stable_sort(candidates.begin(), candidates.end(),
                   [](const CastlePickCandidate& a, const CastlePickCandidate& b) { return CompareActorPick(a, b) < 0; });
  return candidates.empty() ? 0 : candidates.front().member_id;
}

}  // namespace CastlePick
