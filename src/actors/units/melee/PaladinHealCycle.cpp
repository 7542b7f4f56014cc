/*
 * Keeps each team's check progress and the shared list of heroes in reach in plain vectors,
 * searched from the front.
 */
#include "actors/units/melee/PaladinHealCycle.h"

#include <algorithm>

#include "actors/projectiles/ProjectileContext.h"

BaseActor* PaladinHealCycle::HeroRef::live() const { return ProjectileContext::StillThere(actor, team_type, id); }

PaladinHealCycle::Team& PaladinHealCycle::team(int team_type) {
  for (Team& t : _teams) {
    if (t.team_type == team_type) return t;
  }
  // Growing the vector may move the teams, so a reference got earlier for another team must not be
  // used after this.
  _teams.push_back(Team{team_type, 0, 0, {}});
  return _teams.back();
}

bool PaladinHealCycle::InCircleHas(const InCircle& entry) const {
  return std::find(_in_circle.begin(), _in_circle.end(), entry) != _in_circle.end();
}

void PaladinHealCycle::Reset() {
  _teams.clear();
  _in_circle.clear();
}

bool PaladinHealCycle::empty() const { return _teams.empty() && _in_circle.empty(); }
