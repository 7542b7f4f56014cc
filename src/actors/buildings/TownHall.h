#pragma once
// The town hall: the building a match is won or lost by. What units need of
// it so far: its class (melee units may strike it through a blocked line),
// whether it is upgrading its tier, and which one is a team's main hall.

#include "actors/buildings/Building.h"

class TownHall : public Building {
 public:
  bool is_upgrading = false;

  // sudden death (match end): the building rules fill it in.
  virtual void StartSuddenDeathMode() {}

  // The hall of the first member of that team that has one; none without a match.
  static TownHall* getTeamMainTownHall(int team_type);
};
