#pragma once
// A card pack's card total at a research level of the match card-pack skill:
// each of its five result counts scaled by that level's rate, truncated, and
// summed.

#include <cstdint>

class RefCardPackResult;

namespace ExtensionCardPackResult {

int32_t getTotalFixedValue(const RefCardPackResult& row, int32_t skill_level);

}  // namespace ExtensionCardPackResult
