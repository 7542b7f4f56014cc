/*
 * Reads the skill level's rate once and applies it to the five counts separately.
 */
#include "ui/screens/collection/research/ExtensionCardPackResult.h"

#include "refdata/constants/GameConstShop.h"
#include "refdata/shop/RefCardPackResult.h"
#include "userdata/managers/skills/SkillExtensionClass.h"

namespace ExtensionCardPackResult {

int32_t getTotalFixedValue(const RefCardPackResult& row, int32_t skill_level) {
  const float rate =
      SkillExtensionClass::getSkillLevel_ValueRate(GameConst::Skill::ID::skill_id_match_card_pack, skill_level);
  int32_t total = 0;
  for (float count : {row.normal_count, row.rare_count, row.unique_count, row.legend_count, row.hero_count}) {
    // The cast drops each fraction before adding: at rate 1.5, counts of 1 and 1 give 2, not 3.
    total += static_cast<int32_t>(count * rate);
  }
  return total;
}

}  // namespace ExtensionCardPackResult
