#pragma once
// What replaying one stored challenge match showed: whether it loaded, how
// far it went, its final state hash, and whether the player's town hall
// fell while more than three seconds of the recording were left (the
// recorded result does not reproduce). A worker process writes it as one
// line; the audit reads that line back.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

struct ReplayVerdict {
  // Seconds of the recording that may be left when the hall falls.
  static constexpr int32_t kAllowedRemainSeconds = 3;

  bool loaded = false;
  std::string error;  // why it did not load or finish; empty when it did
  int32_t frames = 0;
  uint64_t hash = 0;
  bool hall_fell = false;
  int32_t remain_at_fall = -1;  // whole seconds, rounded up
  bool flagged = false;
  int32_t elapsed_sec = 0;      // the recording's length

  static bool Flags(bool hall_fell, int32_t remain_seconds) {
    return hall_fell && remain_seconds > kAllowedRemainSeconds;
  }

  // One line, "verdict key=value ...", the error last.
  std::string ToLine() const;
  // None for a line that is not a whole verdict.
  static std::optional<ReplayVerdict> FromLine(std::string_view line);
};
