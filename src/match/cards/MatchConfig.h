#pragma once
// Prices, unlock times and league thresholds of the random cards of each
// tier. Casual matches (casual and private casual) take their own table for
// even-numbered slots; the cost only when the match's casual mode is 1.

#include <cstdint>

class MatchConfig {
 public:
  // Mana cost (the value truncated); 0 for a tier outside 1..3.
  static int32_t getRandomCardCost(int32_t match_type, int32_t slot_index, int32_t tier, int32_t casual_mode_type);
  // Unlock time in seconds; 0 for a tier outside 1..3.
  static float getRandomCardTime(int32_t match_type, int32_t slot_index, int32_t tier);
  // The league from which the card is available (truncated).
  static int32_t getRandomCardLeague(int32_t match_type, int32_t slot_index, int32_t tier);
  static bool canUseRandomCard(int32_t match_type, int32_t slot_index, int32_t tier, int32_t max_league_id);
};
