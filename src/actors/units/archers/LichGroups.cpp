/*
 * Holds members in joining order and defers removals to Purge, so a loop over the members is not
 * disturbed when a lich dies inside it.
 */
#include "actors/units/archers/LichGroups.h"

#include <algorithm>

void LichGroups::Group::Purge() {
  for (Lich* gone : leaving) {
    auto it = std::find(members.begin(), members.end(), gone);
    // A second note for the same lich finds nothing and is skipped.
    if (it != members.end()) members.erase(it);
  }
  leaving.clear();
}

void LichGroups::Group::NoteLeaving(Lich* lich, bool unless_noted) {
  if (unless_noted && std::find(leaving.begin(), leaving.end(), lich) != leaving.end()) return;
  leaving.push_back(lich);
}

LichGroups::Group* LichGroups::team(int team_type) {
  // Also keeps a negative team type from becoming a huge index in the cast.
  if (team_type != 0 && team_type != 1) return nullptr;
  return &_teams[static_cast<size_t>(team_type)];
}

void LichGroups::Reset() {
  for (Group& g : _teams) {
    g.members.clear();
    g.leaving.clear();
  }
}

bool LichGroups::empty() const {
  return std::all_of(_teams.begin(), _teams.end(),
                     [](const Group& g) { return g.members.empty() && g.leaving.empty(); });
}
