/*
 * Makes a single attempt at the next town hall tier: doStep runs the check once, sends the upgrade
 * if it passed, and ends either way. Both costs are read from the match configuration at Reset.
 */
#include "ai/commands/AICommand_Upgrade_TownHall.h"

#include "ai/brain/AIInput.h"
#include "ai/brain/MatchBrain_AI.h"
#include "refdata/constants/ConstKeys.h"
#include "refdata/match/RefMatchConfig.h"

void AICommand_Upgrade_TownHall::Reset(MatchBrain_AI* owner) {
  AICommand::Reset(owner);
  _tier2_cost = AIConst::ToInt(RefMatchConfig::GetValue(Const::MatchConfig_Upgrade_Tier2_Cost));
  _tier3_cost = AIConst::ToInt(RefMatchConfig::GetValue(Const::MatchConfig_Upgrade_Tier3_Cost));
}

void AICommand_Upgrade_TownHall::CheckExecuteCondition() {
  _can_execute = false;
  if (_owner == nullptr) return;
  int32_t tier = _owner->tier();
  if (tier == 3 || !_owner->input().UpgradeTownHallUnlocked() || _owner->input().TownHallUpgrading()) return;
  if (_owner->builder_remain() <= 0) return;
  // Tier 3 has already left above, so tier 1 is checked against the tier 2 cost and tier 2 against
  // the tier 3 cost.
  _can_execute = CheckMana(tier == 1 ? _tier2_cost : _tier3_cost);
}

bool AICommand_Upgrade_TownHall::doStep() {
  CheckExecuteCondition();
  if (_can_execute) _owner->input().TownHallUpgrade();
  return true;
}
