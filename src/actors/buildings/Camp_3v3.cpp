/*
 * Runs a camp that changes hands instead of falling for good. While nobody owns it, each of the
 * two teams wears down its own pool of hit points; once owned, it uses the ordinary ones.
 * Start_Dead passes the camp to the attacker's team, restores part of its hit points and starts a
 * cool-down in _remain_activate_frame. When doStep sees that count reach 0, CompleteChangeTeam
 * refreshes territory, reveal data and colours. _change_team_color holds the flag back until the
 * local player can see the camp.
 */
#include "actors/buildings/Camp_3v3.h"

#include <cmath>

#include "actors/templates/ActorData.h"
#include "actors/buildings/TownHall_3v3_Rules.h"
#include "actors/BattleServices.h"
#include "actors/effects/Effect_Param.h"
#include "actors/effects/Effect_Single.h"
#include "actors/effects/gauges/Effect_UnitDelay_Building.h"
#include "engine/scene/GameObject.h"
#include "engine/log/Log.h"
#include "engine/animation/Animator.h"
#include "engine/rendering/SpriteRenderer.h"
#include "field/Field.h"
#include "foundation/FrameTime.h"
#include "match/territory/DominationData.h"
#include "match/fog/MatchFog.h"
#include "match/session/MatchManager.h"
#include "refdata/constants/AnimationIds.h"
#include "refdata/constants/ConstCodes.h"
#include "refdata/actors/RefActorBasePower.h"

namespace {

constexpr int32_t kTriggerFlagAppear = engine::NameHash("complete_team_change");
constexpr int32_t kTriggerFlagDisappear = engine::NameHash("disappear_flag");
constexpr int32_t kTriggerFlagIdle0 = engine::NameHash("team_ani_0");
constexpr int32_t kTriggerFlagIdle1 = engine::NameHash("team_ani_1");
constexpr int32_t kSoundCrashBuilding = engine::NameHash("crash_building_sound");
constexpr int32_t kSoundGetSubTownHall = engine::NameHash("get_sub_townhall");
constexpr int32_t kSoundLostSubTownHall = engine::NameHash("lost_sub_townhall");
constexpr int32_t kLinkCrashEffect = engine::NameHash("crash_effect");

// Guards the index into the two-element team arrays; for other team numbers the readers below give
// false or zero.
bool IsPlayingTeam(int team) { return team == 0 || team == 1; }

void SetActive(engine::GameObject* object, bool active) {
  if (object != nullptr) object->SetActive(active);
}

}  // namespace

// --- Read by the battle screen ---

bool Camp_3v3::GetShowHpGauge(int team) const { return IsPlayingTeam(team) && _team_show_gauge[static_cast<size_t>(team)]; }

IntFloat Camp_3v3::GetTeamHp(int team) const {
  return IsPlayingTeam(team) ? _team_hp[static_cast<size_t>(team)] : IntFloat::zero;
}

IntFloat Camp_3v3::GetTeamHpMax(int team) const {
  return IsPlayingTeam(team) ? _team_hp_max[static_cast<size_t>(team)] : IntFloat::zero;
}

float Camp_3v3::GetHpRatio(int team) const {
  const float max = static_cast<float>(GetTeamHpMax(team));
  if (max == 0.0f) return 0.0f;
  // Rounded to hundredths: 2 of 3 gives 66.67, then 67, then 0.67. In the default rounding mode
  // halves go to the even number, so 125 of 1000 gives 12.5, then 12, then 0.12.
  return std::nearbyint(static_cast<float>(GetTeamHp(team)) / max * 100.0f) / 100.0f;
}

// --- Properties ---

bool Camp_3v3::is_dead() const {
  if (is_owned()) return Camp::is_dead();
  // One emptied pool is enough, whichever team emptied it.
  return _team_hp[0] <= IntFloat::zero || _team_hp[1] <= IntFloat::zero;
}

// Zero during the cool-down, so a new owner holds no territory through the camp until the count
// has ended. The spawn range below follows the same rule.
IntFloat Camp_3v3::domination_range() const {
  return _remain_activate_frame >= 1 ? IntFloat::zero : Camp::domination_range();
}

IntFloat Camp_3v3::unit_spawn_range() const {
  return _remain_activate_frame >= 1 ? IntFloat::zero : Camp::unit_spawn_range();
}

// The camp's own ratio (base-power param1) where it has one, else the rule's.
IntFloat Camp_3v3::CaptureHpRatio() const {
  // A param1 of zero counts as not set, so a camp cannot ask for a ratio of zero by itself; only
  // the shared rule can yield one.
  if (_ref_base_power != nullptr && _ref_base_power->param1 != IntFloat::zero) return _ref_base_power->param1;
  return TownHall3v3Rules::TeamKeys().occupy_hp_ratio;
}

// --- Set-up ---

void Camp_3v3::FindChangeLinks() {
  // Has its own flag because the base class marks its links as found separately.
  if (_change_links_found || _actor_data == nullptr) return;
  _change_links_found = true;
  _effect_change_blue = _actor_data->FindLink<engine::GameObject>(engine::NameHash("camp_change_blue"));
  _effect_change_red = _actor_data->FindLink<engine::GameObject>(engine::NameHash("camp_change_red"));
  auto* mid = _actor_data->FindLink<engine::GameObject>(engine::NameHash("flag_center2"));
  _sr_flag_mid = mid != nullptr ? mid->GetComponent<engine::SpriteRenderer>() : nullptr;
}

void Camp_3v3::Init() {
  Camp::Init();
  _hp = _hp_max;
  // Both teams start with a full pool, so damage done by one does not help the other.
  _team_hp = {_hp_max, _hp_max};
  _team_hp_max = {_hp_max, _hp_max};
  _team_show_gauge = {false, false};
  _change_team_color = false;
  FindChangeLinks();
  // Kept as configured: a camp taken with no hit points cannot be hit again.
  if (CaptureHpRatio() == IntFloat::zero) engine::LogWarning("camp {0} : capture hp ratio 0, a captured camp keeps 0 hp", ref_id());
  SetActive(_effect_change_red, false);
  // An unowned camp flies no flag; SetupTeamColor or IsFogRevealed brings it up after a capture.
  if (_flag_animator != nullptr) _flag_animator->SetTrigger(kTriggerFlagDisappear);
  // Always drawn without fog.
  changeSpriteMaterial(false);
}

void Camp_3v3::Despawn() {
  Camp::Despawn();
  // With empty pools an unowned camp reads as dead once it is despawned.
  _team_hp = {IntFloat::zero, IntFloat::zero};
}

// --- The step: the cool-down's end completes the change ---

void Camp_3v3::doStep() {
  // The count is compared before and after the base step, so the change completes once, in the
  // step that goes from 1 to 0, and not in each later step at 0.
  const int before = _remain_activate_frame;
  Camp::doStep();
  if (before > 0 && _remain_activate_frame == 0) CompleteChangeTeam();
}

void Camp_3v3::CompleteChangeTeam() {
  updateForRevealData_Activated();
  // The ranges stop being zero when the count ends, so the domination data has to take notice
  // again.
  if (MatchManager* m = MatchManager::instance()) m->domination().UpdateRevisionAll();
  SetupTeamColor();
  // Called for its side effect: if the camp is in view now, the held-back flag appears at once.
  // Otherwise a later call made while it is in view does this.
  if (_change_team_color) IsFogRevealed();
}

// --- Damage and capture ---

bool Camp_3v3::AddDamage(BaseActor* attacker, IntFloat damage, int damage_type, bool is_dispersion) {
  if (attacker == nullptr || !IsPlayingTeam(attacker->team_type())) return false;
  return Camp::AddDamage(attacker, damage, damage_type, is_dispersion);
}

// With 1000 hit points, a hit of 300 by team 0 on an unowned camp leaves the pools at 700 and
// 1000. An owned camp, or a hit without a playing team behind it, goes through the base.
void Camp_3v3::decreaseHp(IntFloat damage, BaseActor* attacker) {
  if (is_owned() || attacker == nullptr || !IsPlayingTeam(attacker->team_type())) {
    Camp::decreaseHp(damage, attacker);
    return;
  }
  const auto team = static_cast<size_t>(attacker->team_type());
  _team_hp[team] = _team_hp[team] - damage;
  if (_team_hp[team] <= IntFloat::zero) {
    // The ordinary hit points are still full while the pools shrink, so they are brought to zero
    // when a pool runs out. Damage predicted for the camp no longer counts then.
    _hp = IntFloat::zero;
    _predicted_damage = IntFloat::zero;
  }
  _team_show_gauge[team] = true;
  ++_revision;
}

bool Camp_3v3::checkRevealForAttack(BaseActor* attacker) const {
  if (is_owned()) return Camp::checkRevealForAttack(attacker);
  const MatchManager* m = MatchManager::instance();
  if (m == nullptr || attacker == nullptr) return false;
  // An unowned camp has no side of its own to ask the fog about, so it is looked up as if it
  // belonged to the attacker's opponent.
  return m->match_fog().IsRevealed(MatchManager::getOpponentTeamType(attacker->team_type()), Position());
}

void Camp_3v3::Start_Dead(BaseActor* attacker) {
  // Presentation.
  if (IsFogRevealed() && _actor_data != nullptr) {
    PlayLinkSound(kSoundCrashBuilding);
    if (ActorData* crash = _actor_data->FindLinkActorData(kLinkCrashEffect)) {
      // Under the fog view when the other side took it.
      Effect_Single::Spawn(crash, VisualPosition(), Effect_Param::Pop(attacker, nullptr));
    }
  }
  RemoveArtifactEffect();
  const TownHall3v3Rules rules = TownHall3v3Rules::TeamKeys();
  const IntFloat r = CaptureHpRatio();
  SetActive(_effect_change_blue, false);
  SetActive(_effect_change_red, false);
  // Ownership has to be tested before the team changes below, as the notice and the sound concern
  // the old owner.
  if (is_owned()) {
    // The old owner loses the camp's population now.
    if (MatchManager* m = MatchManager::instance()) m->OnBuildingDestroyed(this, attacker);
    if (_flag_animator != nullptr) _flag_animator->SetTrigger(kTriggerFlagDisappear);
    if (IsLocalSide() && attacker != nullptr && !attacker->isMyTeam()) PlayLinkSound(kSoundLostSubTownHall);
  }
  // Without a field or an attacker the camp keeps its team, but the cool-down and the restored hit
  // points still apply.
  if (Field* field = Field::instance(); field != nullptr && attacker != nullptr) {
    field->changeActorTeamType(this, attacker->team_type());
  }
  _remain_activate_frame = rules.occupy_cool_frames;
  // With a maximum of 1000 and a ratio of 0.3 the camp comes back with 300. The pools need no
  // refill, because an owned camp no longer reads them for its death.
  _hp = _hp_max * r;
  // Given after the team change because it takes _team_type, and it lasts exactly as long as the
  // cool-down.
  AddBuffEffect(_team_type, _id, _buff_id_1, Const::BuffType_Invisible, _remain_activate_frame, IntFloat::one,
                IntFloat::zero);
  spawnOccupyGauge(_remain_activate_frame);
  updateForRevealData_InActivating();
  ++_revision;
}

void Camp_3v3::spawnOccupyGauge(int occupy_frame) {
  ClearGaugeEffect();
  // The gauge takes an absolute end frame: a cool-down of 90 started at frame 1000 ends at 1090.
  _gauge_effect = Effect_UnitDelay_Building::SpawnFor(BattleServices::instance().effect_unit_delay_building(), this,
                                                      occupy_frame + FrameTime::frame);
}

// A gauge still measuring is replaced by the next capture's; one that ended
// plays its close and goes back by itself.
void Camp_3v3::ClearGaugeEffect() {
  Effect_UnitDelay_Building* gauge = _gauge_effect.get();
  _gauge_effect = {};
  // The owner is checked so that a gauge now serving another building is left alone.
  if (gauge != nullptr && gauge->owner() == this && gauge->running()) gauge->Return();
}

void Camp_3v3::changeTeamType(int target_team_type) {
  MatchBrain* owner = CaptureOwner(target_team_type);
  _owner_brain = owner;
  // Taken before _team_type is overwritten, while isMyTeam is asked after it. Together they pick
  // out an unowned camp taken by the other side, the one case where the flag waits to be seen.
  const bool was_neutral = !is_owned();
  _team_type = target_team_type;
  if (was_neutral && !isMyTeam()) _change_team_color = true;
  if (MatchManager* m = MatchManager::instance()) m->domination().UpdateRevisionAll();
  ++_revision;
}

// --- Presentation: colours ---

void Camp_3v3::SetupTeamColor() {
  if (!is_owned()) {
    // The animator's team value is 0 for the local side, 1 for the other and 0.5 for nobody.
    if (_animator != nullptr) _animator->SetFloat(Const::Param_TeamType, 0.5f);
    return;
  }
  const bool mine = isMyTeam();
  if (_flag_animator != nullptr) _flag_animator->SetTrigger(mine ? kTriggerFlagIdle0 : kTriggerFlagIdle1);
  SetActive(mine ? _effect_change_blue : _effect_change_red, true);
  if (_sr_flag_mid != nullptr) _sr_flag_mid->set_sprite(mine ? "flag_mid_blue" : "flag_mid_red");
  if (_animator != nullptr) _animator->SetFloat(Const::Param_TeamType, mine ? 0.0f : 1.0f);
  if (mine) PlayLinkSound(kSoundGetSubTownHall);
  // While a change is still unseen, the appearance is left to IsFogRevealed.
  if (!_change_team_color && _flag_animator != nullptr) _flag_animator->SetTrigger(kTriggerFlagAppear);
}

bool Camp_3v3::IsFogRevealed() const {
  const bool revealed = Camp::IsFogRevealed();
  if (revealed && _change_team_color) {
    // Cleared at the first sighting, even during the cool-down. In that case no trigger is sent
    // here, and SetupTeamColor, finding the flag false when the count ends, raises the flag
    // itself. If the sighting comes after the cool-down, the trigger below does it.
    _change_team_color = false;
    if (!is_activating() && _flag_animator != nullptr) _flag_animator->SetTrigger(kTriggerFlagAppear);
  }
  return revealed;
}
