/*
 * Picks a rarity's count from a pack row, scales it by the research rate on request, and sums the
 * whole parts of the five.
 */
#include "ui/screens/cardpacks/ExtensionCardPackResult.h"

#include "refdata/shop/RefCardPackResult.h"
#include "userdata/managers/skills/SkillExtensionClass.h"

namespace ExtensionCardPackResult {

namespace {
// The research that raises pack contents.
constexpr int32_t kPackSkill = 1;
}  // namespace

float getResultValue(const RefCardPackResult& result, int32_t rarity, bool calc_skill, int32_t level) {
  float count = 0.0f;
  switch (rarity) {
    case 1: count = result.normal_count; break;
    case 2: count = result.rare_count; break;
    case 3: count = result.unique_count; break;
    case 4: count = result.legend_count; break;
    case 5: count = result.hero_count; break;
    default: return 0.0f;
  }
  // Scaling comes before any cut, so 1.5 at a rate of 2 makes 3 sure items instead of 1.
  if (calc_skill) count *= SkillExtensionClass::getSkillLevel_ValueRate(kPackSkill, level);
  return count;
}

int getTotalFixedValue(const RefCardPackResult& result, bool calc_skill, int32_t level) {
  int total = 0;
  // Fractions of different rarities never add up to an item: 1.5 and 1.5 total 2.
  for (int32_t rarity = 1; rarity <= 5; ++rarity) total += static_cast<int>(getResultValue(result, rarity, calc_skill, level));
  return total;
}

}  // namespace ExtensionCardPackResult
