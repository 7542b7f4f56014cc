/*
 * Makes one table lookup and formats its hit points, then its attack power, as text; a missing row
 * gives an empty list, so callers get both stats or none.
 */
#include "ui/battle/boards/CardStatBuilder.h"

#include "foundation/util/NumberFormat.h"
#include "refdata/actors/RefActor.h"
#include "refdata/actors/RefActorBasePower.h"

namespace CardStatBuilder {

std::vector<CardStat> Build(const RefActor& row, int32_t tier, int32_t level, bool challenge) {
  const RefActorBasePower* power = RefActorBasePower::Get(row, tier, level, challenge);
  if (power == nullptr) return {};
  return {{CardStat::Type::Hp, NumberFormat::Format(static_cast<float>(power->hp), "N0")},
          {CardStat::Type::Ap, NumberFormat::Format(static_cast<float>(power->attack_power), "N0")}};
}

}  // namespace CardStatBuilder
