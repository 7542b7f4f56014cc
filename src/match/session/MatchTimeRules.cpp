/*
 * Reads the two phase lengths from the match configuration, checks them in seconds and turns them
 * into frames. The first one refused ends the reading with its reason in the error text.
 */
#include "match/session/MatchTimeRules.h"

#include <cmath>

#include <fmt/format.h>

#include "foundation/FrameTime.h"
#include "refdata/constants/ConstKeys.h"
#include "refdata/RefDataManager.h"
#include "refdata/match/RefMatchConfig.h"

namespace {

// The phase's length in seconds, or nothing with why it is refused.
std::optional<float> PhaseSeconds(int32_t key, const char* key_text, std::string& error) {
  // The table is tested before the key, and both before the value is read.
  if (!RefDataManager::ContainsRefData<RefMatchConfig>() || !RefDataManager::ContainsRefData<RefMatchConfig>(key)) {
    error = fmt::format("match rules refused : \"{}\" is missing", key_text);
    return std::nullopt;
  }
  const float seconds = RefMatchConfig::GetValue(key);
  // Written as a negated comparison so that NaN is refused along with zero and negative lengths.
  if (!(seconds > 0.0f) || seconds > MatchTimeRules::kLongestPhaseSeconds) {
    error = fmt::format("match rules refused : \"{}\" is {} seconds; it must be above 0 and at most {}", key_text,
                        seconds, MatchTimeRules::kLongestPhaseSeconds);
    return std::nullopt;
  }
  return seconds;
}

}  // namespace

std::optional<MatchTimeRules> ReadMatchTimeRules(float frame_interval, std::string& error) {
  const std::optional<float> match = PhaseSeconds(Const::MatchConfig_MatchTime, "match_time", error);
  if (!match) return std::nullopt;
  const std::optional<float> sudden =
      PhaseSeconds(Const::MatchConfig_MatchTime_SuddenDeath, "match_time.sudden_death", error);
  if (!sudden) return std::nullopt;
  MatchTimeRules rules;
  // The same conversions the match makes of them.
  rules.match_frames = FrameTime::TimeToFrameAt(*match, frame_interval);
  rules.sudden_death_frames = FrameTime::TimeToFrameRoundAt(*sudden, frame_interval);
  // A positive length can still round to no frames: at 0.05 seconds a frame, 0.01 seconds is 0.2
  // of a frame and becomes 0.
  if (rules.sudden_death_frames <= 0) {
    error = fmt::format("match rules refused : \"match_time.sudden_death\" is {} seconds, less than a frame", *sudden);
    return std::nullopt;
  }
  return rules;
}
