#pragma once
// The kinds of match the card hand tells apart, and the kind of the match
// now (0 before one).

#include <cstdint>

#include "match/session/MatchManager.h"

namespace hand_match {

inline constexpr int32_t kRanked = 1;
inline constexpr int32_t kCasual = 2;
inline constexpr int32_t kTutorial = 3;
inline constexpr int32_t kTraining = 4;
inline constexpr int32_t kPrivateCasual = 7;
inline constexpr int32_t kChallenge = 8;
inline constexpr int32_t kSingle = 9;
inline constexpr int32_t kTeam = 12;
// A team match's hand keeps this many deck slots.
inline constexpr int32_t kTeamDeckSlots = 4;

inline int32_t Type() {
  const MatchManager* match = MatchManager::instance();
  return match != nullptr ? match->match_type() : 0;
}

inline bool Challenge() { return Type() == kChallenge; }

}  // namespace hand_match
