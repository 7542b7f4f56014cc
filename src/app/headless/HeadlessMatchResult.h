#pragma once
// How a headless match ended: the winning side (or a draw), why, and at
// which frame.

#include <cstdint>
#include <string>

class HeadlessMatch;

struct HeadlessMatchResult {
  // The winning team (0 the player, 1 the computer), or -1 for a draw or a
  // match the runner stopped.
  int32_t winner_team = -1;
  std::string reason;
  int32_t final_frame = 0;
  // The match reached an end of its own (false when the frame limit
  // stopped it).
  bool ended = false;
};

HeadlessMatchResult ResultOf(const HeadlessMatch& match);
