#include "match/brain/MatchBrain.h"
#include "match/session/MatchManager.h"

// In member-id order, so the halls take the same ids on every client.
void MatchManager::SpawnTownHalls() {
  for (MatchBrain* brain : _brains) {
    if (brain != nullptr) brain->SpawnTownHall();
  }
}
