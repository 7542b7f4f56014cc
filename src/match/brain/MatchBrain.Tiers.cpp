// The town-hall tier: the upgrade input, its application in the granted
// frame, and the bonuses of the new tier once the hall has finished.

#include <string>

#include "actors/BaseActor.h"
#include "actors/buildings/TownHall.h"
#include "engine/log/Log.h"
#include "field/Field.h"
#include "foundation/FrameTime.h"
#include "match/brain/MatchBrain.h"
#include "match/session/MatchManager.h"
#include "match/log/MatchPlayerLog.h"
#include "match/services/MatchPresentation.h"
#include "match/services/MatchProgression.h"
#include "match/services/MatchQuestEvents.h"
#include "net/wire/SyncConst.h"
#include "refdata/constants/Const.h"
#include "refdata/constants/ConstKeys.h"
#include "refdata/match/RefMatchConfig.h"

namespace {

int32_t ConfigInt(int32_t key) { return static_cast<int32_t>(RefMatchConfig::GetValue(key)); }

// Gives null both for a null actor and for an actor of another type, so callers test the result
// before use.
TownHall* Hall(BaseActor* actor) { return dynamic_cast<TownHall*>(actor); }

}  // namespace

// Tests the card threshold for the tier after the current one. Any tier other than 1 or 2 passes,
// so the cap at tier 3 has to be checked by the callers. With no deck the count is 0.
bool MatchBrain::Check_UpgradeTownHall_UnlockCondition() const {
  const int32_t unlocked = _card_deck != nullptr ? _card_deck->unlocked_count() : 0;
  if (_tier == 1) return unlocked >= ConfigInt(Const::MatchConfig_Upgrade_Tier2_Unlock_Condition);
  if (_tier == 2) return unlocked >= ConfigInt(Const::MatchConfig_Upgrade_Tier3_Unlock_Condition);
  return true;
}

// A result of 0 means there is nothing to pay, and the caller then skips its mana test.
int32_t MatchBrain::GetTownHallUpgradeCost() const {
  if (_tier == 1) return ConfigInt(Const::MatchConfig_Upgrade_Tier2_Cost);
  if (_tier == 2) return ConfigInt(Const::MatchConfig_Upgrade_Tier3_Cost);
  return 0;
}

// Checks the request and queues an event carrying the target tier; neither _tier nor _mana changes
// here. ProcessSync_Event_UpgradeTownHall repeats the checks, because mana or the hall's state can
// differ by the time the event is applied.
void MatchBrain::TryTownHallUpgrade() {
  if (isWaitSync()) {
    engine::Log("[TryTownHallUpgrade] wait sync : {0}", MatchManager::instance()->wait_sync_remain_frame());
    return;
  }
  TownHall* hall = Hall(_town_hall_actor);
  if ((hall != nullptr && hall->is_upgrading()) || _tier >= 3 || !Check_UpgradeTownHall_UnlockCondition()) return;
  if (_tier != 1 && _tier != 2) {
    engine::LogWarning("update townhall max");
    return;
  }
  const int32_t target = _tier + 1;
  const int32_t cost = GetTownHallUpgradeCost();
  // Mana is compared as a whole number, the same way as in the event handler, so both sides agree
  // on what is affordable.
  if (cost > 0 && static_cast<int>(_mana) < cost) {
    if (isPlayerBrain()) MatchPresentation::current().ShowNotice("ALARM_BATTLE_MANA");
    return;
  }
  Add_PlayEvent(SyncConst::Event_UpgradeTownHall, {target});
  MatchQuestEvents::OfPlayer(*this, PerformQuestEvent::UpgradeTownHall, _tier + 1);
}

// Only the next tier, up to 3, and only once the member has unlocked
// enough cards: a forged target would index the three-tier tables past
// their end or skip a tier for free.
int32_t MatchBrain::ProcessSync_Event_UpgradeTownHall(const PlayEvent& e) {
  const int32_t target = e.param_i;
  if (target != _tier + 1 || target > 3 || !Check_UpgradeTownHall_UnlockCondition()) {
    engine::LogWarning("upgrade town hall refused : tier {0} target {1}", _tier, target);
    return -1;
  }
  // From tier 1 the target is 2 and from tier 2 it is 3, so false selects the tier 3 settings.
  const bool tier2 = target == 2;
  const int32_t frames = FrameTime::TimeToFrameRound(
      RefMatchConfig::GetValue(tier2 ? Const::MatchConfig_Upgrade_Tier2_Time : Const::MatchConfig_Upgrade_Tier3_Time));
  const int32_t cost = ConfigInt(tier2 ? Const::MatchConfig_Upgrade_Tier2_Cost : Const::MatchConfig_Upgrade_Tier3_Cost);
  if (cost >= 1 && static_cast<int>(_mana) < cost) {
    engine::Log("not enough mana");
    return -1;
  }
  TownHall* hall = Hall(_town_hall_actor);
  // The hall is tested before any mana is consumed, so a refused upgrade costs nothing.
  if (hall == nullptr || hall->is_upgrading()) return -1;
  if (cost >= 1) ConsumeMana(Const::ManaConsumeType_Etc, cost);
  // _tier keeps its old value while the hall is upgrading; OnTownHallUpgraded raises it later.
  hall->StartCommand_Upgrade(frames, target);
  ++_revision;
  // Refused events have already returned -1, so just the accepted ones are recorded.
  MatchLog_RecordPlayEvent(e);
  return 0;
}

void MatchBrain::OnTownHallUpgraded(BaseActor* town_hall, int32_t target_tier) {
  (void)town_hall;
  // A repeated call for the same tier stops here, which keeps the records, bonuses and notices
  // from running twice.
  if (target_tier == _tier) return;
  _tier = target_tier;
  ++_revision;
  if (_player_match_log != nullptr) _player_match_log->Record_TierReached(target_tier, frame());  // match log summary
  if (target_tier == 2) _field_record.tier2_frame = frame();
  if (target_tier == 3) _field_record.tier3_frame = frame();
  // The values are assigned, not added: tier 3 replaces the tier 2 bonuses, so its settings must
  // hold full totals. The current _mana is left as it is.
  if (target_tier == 2 || target_tier == 3) {
    const bool t2 = target_tier == 2;
    _mana_max = RefMatchConfig::GetValueIntFloat(t2 ? Const::MatchConfig_Upgrade_Tier2_Mana
                                                    : Const::MatchConfig_Upgrade_Tier3_Mana);
    _hp_bonus = RefMatchConfig::GetValueIntFloat(t2 ? Const::MatchConfig_Upgrade_Tier2_HpBonus
                                                    : Const::MatchConfig_Upgrade_Tier3_HpBonus);
    _attack_power_bonus = RefMatchConfig::GetValueIntFloat(t2 ? Const::MatchConfig_Upgrade_Tier2_AttackPowerBonus
                                                              : Const::MatchConfig_Upgrade_Tier3_AttackPowerBonus);
  }
  // The deck, the card builder and the team's actors are told last, when _tier and the bonuses
  // already hold their new values.
  if (_card_deck != nullptr) _card_deck->OnTownHallUpgraded();
  _card_builder.OnTownHallUpgraded();
  if (Field* field = Field::instance()) {
    for (BaseActor* actor : field->GetActorList(_team_type)) {
      if (actor != nullptr) actor->OnTownHallUpgraded();
    }
  }
  MatchManager* m = MatchManager::instance();
  // Tier 2 passes 0 with the text "2", and tier 3 passes 1 with "3".
  if (isPlayerBrain() && m != nullptr && m->match_type() != Const::MatchType_ChallengeMode &&
      m->match_type() != Const::MatchType_SingleMode) {
    // The notice names the tier reached, under the town hall of tier 2 or
    // of a later one.
    MatchPresentation::current().Multi(0, _tier != 2 ? 1 : 0, "NOTI_UPGRADE_TITLE", std::to_string(_tier));
  }
}

// A hook for brains that upgrade on their own; the base only remembers the
// deck's revision while an upgrade could start.
void MatchBrain::Check_n_Upgrade_TownHall() {
  if (_card_deck == nullptr) return;
  TownHall* hall = Hall(_town_hall_actor);
  // If the deck is at revision 7 and 5 is remembered, 7 is stored and later calls do nothing until
  // the deck changes again. During an upgrade the old number stays, so a deck change made
  // meanwhile is still noticed afterwards if the tier is below 3.
  if ((hall == nullptr || !hall->is_upgrading()) && _tier < 3 &&
      _check_town_hall_upgrade_revision != _card_deck->revision()) {
    _check_town_hall_upgrade_revision = _card_deck->revision();
  }
}
