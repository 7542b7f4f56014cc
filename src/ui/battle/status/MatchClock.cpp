/*
 * Turns match seconds, challenge frames and hall hit points into the short texts and percentages
 * of the status bar, clamping negative input to zero.
 */
#include "ui/battle/status/MatchClock.h"

#include <cmath>

#include <fmt/format.h>

namespace match_clock {

std::string RemainTimeText(int32_t seconds) {
  // 125 seconds gives "2:05".
  const int32_t r = seconds < 0 ? 0 : seconds;
  return fmt::format("{}:{:02}", r / 60, r % 60);
}

std::string ChallengeTimeText(int32_t frame) {
  const int32_t f = frame < 0 ? 0 : frame;
  // Frame 754 is 1 minute and 75 - 60 = 15 seconds, so "1:15.", and ChallengeTenthText adds the 4.
  const int32_t minutes = f / 600;
  return fmt::format("{}:{:02}.", minutes, f / 10 - minutes * 60);
}

std::string ChallengeTenthText(int32_t frame) { return fmt::format("{}", (frame < 0 ? 0 : frame) % 10); }

float HallPercent(float hp, float hp_max) {
  // The negated comparisons also send NaN to 0.
  if (!(hp_max > 0.0f) || !(hp > 0.0f)) return 0.0f;
  // Ties go to the even digit, as the bar has always rounded.
  const double ratio = std::nearbyint(static_cast<double>(hp) / hp_max * 10000.0) / 10000.0;
  const float percent = static_cast<float>(ratio * 100.0);
  // 1 of 30000 rounds to 0 and is raised to 0.1.
  return percent < 0.05f ? 0.1f : percent;
}

std::string PercentText(float percent) {
  if (!(percent > 0.0f)) return "0.0";
  return fmt::format("{:.1f}", percent);
}

}  // namespace match_clock
