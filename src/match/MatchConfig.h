#pragma once
// Unlock rules of the cards picked at random: casual matches take their
// own times for even-numbered slots.

#include <cstdint>

class MatchConfig {
 public:
  // Unlock time in seconds for tier 1..3; 0 for any other tier.
  static float getRandomCardTime(int32_t match_type, int32_t slot_index, int32_t tier);
};
