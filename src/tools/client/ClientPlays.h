#pragma once
// The player's plays of a battle by kind, read from the match's log of the
// player's applied events, and the one line each match end prints in both
// modes: the result, the frames and the plays, so that a run can be judged
// from its output.

#include <cstdint>
#include <string>
#include <vector>

#include "net/wire/PlayEvent.h"

class MatchBrain;

struct ClientPlays {
  int32_t unlocks = 0;
  int32_t units = 0;
  int32_t buildings = 0;
  int32_t spells = 0;
  int32_t hero = 0;
  int32_t skills = 0;
  int32_t upgrades = 0;

  // The events one member's side applied, its cards' kinds read from its
  // deck (a spawn of a card it does not hold counts as nothing).
  static ClientPlays Count(const MatchBrain& player, const std::vector<PlayEvent>& events);
  // The player's side of the running match's log; none without a log.
  static ClientPlays OfRunningMatch(const MatchBrain& player);

  int32_t total() const { return unlocks + units + buildings + spells + hero + skills + upgrades; }
  // "1 unlock, 3 units, 2 buildings, 0 spells, 1 hero, 2 skills, 0 upgrades".
  std::string Text() const;
};

// "battle: end: Victory (ended), 1234 frames; plays: ..." for a match's
// outcome line as ClientMatch::ResultText gives it.
std::string MatchEndLine(const std::string& outcome, const std::string& reason, int32_t frames,
                         const ClientPlays& plays);
