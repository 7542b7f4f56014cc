#pragma once
// What a card-pack row promises: the count of each rarity (the integer part
// sure, the fraction the chance of one more), optionally raised by the
// player's research, and the sure total.

#include <cstdint>

class RefCardPackResult;

namespace ExtensionCardPackResult {

// 1 normal .. 5 hero; any other rarity 0.
float getResultValue(const RefCardPackResult& result, int32_t rarity, bool calc_skill, int32_t level);
int getTotalFixedValue(const RefCardPackResult& result, bool calc_skill, int32_t level);

}  // namespace ExtensionCardPackResult
