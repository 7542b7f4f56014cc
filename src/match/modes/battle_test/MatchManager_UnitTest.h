#pragma once
// The creator of the battle-test match, for tests only: both members play
// MatchBrain_UnitTest (so events 10 and 11 are understood on both sides),
// member 0 is the local player, and the match runs offline.

#include "match/session/MatchManager.h"

class MatchManager_UnitTest : public MatchManager {
 public:
  // Replaces any session by a battle-test session.
  static MatchManager_UnitTest* InitSingleton_UnitTest();

 protected:
  MatchBrain* CreatePlayerBrain(const MatchStartMember& member) override;
  bool checkOfflineMode() const override { return true; }
};
