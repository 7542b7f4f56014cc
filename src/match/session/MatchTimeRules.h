#pragma once
// The match rules that bound a match's length: the regular time and the
// sudden death after it. The loop counts each phase down to 0 and ends it
// there, so a phase of no frames (a missing, zero or negative rule) would
// never end; such rules are refused where a match or a replay reads them.

#include <cstdint>
#include <optional>
#include <string>

struct MatchTimeRules {
  // Frames stepped past regular time and sudden death before a runner stops
  // a match whose town halls both still stand.
  static constexpr int32_t kEndGuardFrames = 1200;
  // The longest a phase may be: a day of match time.
  static constexpr float kLongestPhaseSeconds = 86400.0f;

  int32_t match_frames = 0;         // "match_time", rounded up
  int32_t sudden_death_frames = 0;  // "match_time.sudden_death", rounded

  // The longest match these rules let a runner play.
  int32_t longest_match_frames() const { return match_frames + sudden_death_frames + kEndGuardFrames; }
};

// The rules of the loaded match configuration at the given frame length, or
// nothing with the reason (naming the key) in `error`.
std::optional<MatchTimeRules> ReadMatchTimeRules(float frame_interval, std::string& error);
