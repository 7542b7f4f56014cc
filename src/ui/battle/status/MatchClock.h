#pragma once
// How the bar across the top of the battle writes its numbers: the
// remaining match time, the elapsed time of a challenge run and the town
// halls' hit points in sudden death. Pure functions, so the rules are
// tested without a screen.

#include <cstdint>
#include <string>

namespace match_clock {

// Under this many seconds left the timer turns urgent.
constexpr int32_t kHurryBelow = 61;

// "M:SS" for whole seconds left; negative counts as 0.
std::string RemainTimeText(int32_t seconds);
inline bool IsHurry(int32_t seconds) { return seconds < kHurryBelow; }

// Challenge frames are tenths of a second: "M:SS." and the tenth digit.
std::string ChallengeTimeText(int32_t frame);
std::string ChallengeTenthText(int32_t frame);

// A town hall's hit points in percent, rounded to two decimals; a standing
// hall never reads 0 (below 0.05 it reads 0.1). 0 for a missing or empty
// maximum.
float HallPercent(float hp, float hp_max);
// One decimal; "0.0" for a destroyed hall.
std::string PercentText(float percent);

}  // namespace match_clock
