#include "ai/tactics/construction/AITactic_UpgradeTownHall.h"

#include "actors/buildings/TownHall.h"
#include "ai/AIConst.h"
#include "ai/analysis/AIFieldStatus.h"
#include "foundation/FrameTime.h"
#include "foundation/util/Util.h"
#include "ai/brain/MatchBrain_AI.h"
#include "match/session/MatchSides.h"
#include "refdata/match/RefMatchConfig.h"

void AITactic_UpgradeTownHall::Init(MatchBrain_AI* owner) {
  AITactic::Init(owner);
  _upgrade_cost_tier2 = AIConst::ToInt(RefMatchConfig::GetValue(Util::MakeHashCode("match.upgrade.tier2.cost")));
  _upgrade_cost_tier3 = AIConst::ToInt(RefMatchConfig::GetValue(Util::MakeHashCode("match.upgrade.tier3.cost")));
}

void AITactic_UpgradeTownHall::Analyze() {
  Reset();
  if (_custom_mode) return;
  if (match_sides::Is3v3MapStyle()) return;
  if (_upgrade_cost_tier2 == 0 && _upgrade_cost_tier3 == 0) return;
  if (tier() >= 3 || !_owner->Check_UpgradeTownHall_UnlockCondition()) return;
  if (now() < _cool_down_frame) return;
  auto* hall = dynamic_cast<TownHall*>(_owner->town_hall_actor());
  if (hall != nullptr && hall->is_upgrading()) {
    // The remaining whole seconds, rounded up, wait as that many frames.
    _cool_down_frame = now() + (hall->upgrade_remain_frame() + 9) / 10;
    return;
  }
  int32_t cost = tier() == 1 ? _upgrade_cost_tier2 : _upgrade_cost_tier3;
  int32_t margin = tier() == 1 ? 30 : 50;
  int32_t m_int = int_mana();
  if (m_int < cost) return;
  // The margin is waited for only where the hall's refill can bring it:
  // when the refill pays the cost but stops below cost + margin (it refills
  // to 50 at tier 1 against 30 + 30 on the sample data), the cap is the
  // most the mana reaches without mines, so the upgrade is wanted there.
  const int32_t cap = AIConst::ToInt(_owner->mana_max());
  const bool cap_below_margin = cost <= cap && cap < cost + margin;
  const bool wanted = m_int > cost + margin || (cap_below_margin && m_int >= cap);
  _desirity = wanted ? AIConst::Desirity_High : AIConst::Desirity_Low;
}

bool AITactic_UpgradeTownHall::AnalyzeCustom() {
  bool ready = (tier() == 1 && mana() >= static_cast<float>(_upgrade_cost_tier2)) ||
               (tier() == 2 && mana() >= static_cast<float>(_upgrade_cost_tier3));
  if (ready) {
    _desirity = AIConst::Desirity_High;
  } else if (_ai_field_status->enemy_target_our_building()) {
    return false;
  } else {
    _desirity = AIConst::Desirity_None;
  }
  _custom_mode = true;
  return true;
}

AICommand* AITactic_UpgradeTownHall::MakeCommand() {
  AICommand* command = _owner->command(AIConst::CommandType_Upgrade_TownHall);
  _cool_down_frame = FrameTime::FutureFrameRound(1.5f);
  return command;
}
