/*
 * Creates the grid and fog up front, so their accessors always have an object.
 */
#include "match/MatchManager.h"

MatchManager::MatchManager()
    : _domination(std::make_unique<DominationData>()), _match_fog(std::make_unique<MatchFog>()) {}

MatchManager::~MatchManager() {
  // A different live session stays registered.
  if (_instance == this) _instance = nullptr;
}
