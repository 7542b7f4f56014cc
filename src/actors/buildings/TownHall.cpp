#include "actors/buildings/TownHall.h"

#include "match/MatchBrain.h"
#include "match/MatchManager.h"

TownHall* TownHall::getTeamMainTownHall(int team_type) {
  MatchManager* match = MatchManager::instance();
  if (match == nullptr) return nullptr;
  for (MatchBrain* brain : match->brains()) {
    if (brain == nullptr || brain->team_type() != team_type) continue;
    if (auto* hall = dynamic_cast<TownHall*>(brain->town_hall_actor())) return hall;
  }
  return nullptr;
}
