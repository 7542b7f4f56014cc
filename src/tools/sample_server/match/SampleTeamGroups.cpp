/*
 * Makes one greedy pass over the sizes without ever moving a placed party: {2, 2, 1, 1} puts
 * parties 0 and 2 on team 0 and parties 1 and 3 on team 1, then returns early.
 */
#include "tools/sample_server/match/SampleTeamGroups.h"

namespace sample_team_groups {

std::optional<std::vector<Pick>> Group(const std::vector<size_t>& sizes, bool fill) {
  std::vector<Pick> picks;
  size_t players[2] = {0, 0};
  for (size_t i = 0; i < sizes.size(); ++i) {
    const size_t n = sizes[i];
    if (n == 0 || n > kTeamSize) continue;
    const int fewer = players[1] < players[0] ? 1 : 0;
    int team = -1;
    if (players[fewer] + n <= kTeamSize) {
      team = fewer;
    } else if (players[1 - fewer] + n <= kTeamSize) {
      team = 1 - fewer;
    }
    if (team < 0) continue;
    players[team] += n;
    picks.push_back(Pick{i, team});
    if (players[0] == kTeamSize && players[1] == kTeamSize) return picks;
  }
  // A short match needs party 0 among the picks, since `fill` speaks of its wait.
  if (fill && !picks.empty() && picks.front().party == 0) return picks;
  return std::nullopt;
}

}  // namespace sample_team_groups
