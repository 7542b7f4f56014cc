/*
 * Runs a base building through its timed tier upgrades, sudden-death burn, death and final
 * removal. An upgrade is a command whose handler counts frames down; while frames remain,
 * CanAttack refuses targets, and at zero the match is told and the guard command resumes. The
 * simulation writes a target image tier, and doStep copies it to the current one only while the
 * hall is revealed. Death leaves the hall in place, so the destruction calls have to run in order:
 * ShowDestroyEffect may slow time, and EndDestroyEffect restores it and takes the hall off the
 * field.
 */
#include "actors/buildings/TownHall.h"

#include <algorithm>
#include <cmath>

#include "actors/templates/ActorData.h"
#include "actors/buildings/BuildingPresentation.h"
#include "actors/effects/gauges/Effect_UnitDelay_Building.h"
#include "engine/log/Log.h"
#include "engine/rendering/Camera.h"
#include "field/Field.h"
#include "field/desync/SyncDebugger.h"
#include "foundation/FrameTime.h"
#include "match/brain/MatchBrain.h"
#include "match/fog/MatchFog.h"
#include "match/session/MatchManager.h"
#include "match/session/TimeScaleControl.h"
#include "refdata/actors/RefActor.h"
#include "refdata/actors/RefActorBasePower.h"

namespace {

constexpr int kMatchChallenge = 8;
constexpr int kMatchSingle = 9;
constexpr int kMatchTeam3v3 = 12;
// The enemy castle of the challenge and single modes at its last tier.
constexpr int kModeCastleHp = 1000000000;
// The team match's sub hall and ownerless hall.
constexpr int kTeamSubHall = 702;
constexpr int kTeamNeutralHall = 703;

int MatchType() { return MatchManager::instance() != nullptr ? MatchManager::instance()->match_type() : 0; }

}  // namespace

TownHall* TownHall::getTeamMainTownHall(int team_type) {
  MatchManager* match = MatchManager::instance();
  if (match == nullptr) return nullptr;
  for (MatchBrain* brain : match->brains()) {
    if (brain == nullptr || brain->team_type() != team_type) continue;
    // The cast gives null both for a member without a hall and for an actor of another kind, and
    // the search then goes on to the next member.
    if (auto* hall = dynamic_cast<TownHall*>(brain->town_hall_actor())) return hall;
  }
  return nullptr;
}

bool TownHall::IsModeEnemyCastleMatch() const {
  const int type = MatchType();
  return type == kMatchChallenge || type == kMatchSingle;
}

// --- Set-up ---

void TownHall::Init() {
  DefenseTower::Init();
  _upgrade_remain_frame = 0;
  // This is the divisor in upgrade_ratio, so the idle value is 1 and not 0.
  _upgrade_time_frame = 1;
  _upgrade_tier = 0;
  _current_image_tier = _target_image_tier = 1;
  _sudden_death_mode = false;
  _remain_sudden_death_mode_damage_frame = 0;
  _sudden_death_mode_damage = IntFloat::zero;
  _castle_sight_range.reset();
  _gauge_effect = nullptr;
  // Town halls are always drawn without fog.
  _is_revealed = true;
  changeSpriteMaterial(false);
  _check_burning_value[0] = 0.3f;
  _check_burning_value[1] = 0.6f;
  _check_burning_value[2] = 0.8f;
}

// The match's own setting wins when there is one; Init clears it, so it has to be set after Init.
IntFloat TownHall::guard_sight_range() const { return _castle_sight_range ? *_castle_sight_range : sight_range(); }

IntFloat TownHall::domination_range() const {
  return MatchType() == kMatchChallenge ? _challenge_domination_range : DefenseTower::domination_range();
}

IntFloat TownHall::unit_spawn_range() const {
  return MatchType() == kMatchChallenge ? _challenge_unit_spawn_range : DefenseTower::unit_spawn_range();
}

// --- Upgrade ---

float TownHall::upgrade_ratio() const {
  // With 200 frames in total and 50 left this gives 0.75. An idle hall, with 0 left of 1, reads 1,
  // the same as a finished upgrade.
  return 1.0f - static_cast<float>(_upgrade_remain_frame) / static_cast<float>(_upgrade_time_frame);
}

bool TownHall::StartCommand_Upgrade(int upgrade_time_frame, int upgrade_tier) {
  // The owner's tier decides. A hall without an owner uses its own, raised to at least 1 because
  // Init leaves it at 0, so its first accepted upgrade is to tier 2. At tier 3 the next would be
  // 4, which kMaxTier refuses.
  const int current = _owner_brain != nullptr ? _owner_brain->tier() : std::max(1, _upgrade_tier);
  if (upgrade_time_frame < 1 || upgrade_tier != current + 1 || upgrade_tier > kMaxTier) {
    engine::LogWarning("refused town hall upgrade : tier {0} over {1} frames (tier now {2})", upgrade_tier,
                       upgrade_time_frame, current);
    return false;
  }
  SetCommand(NewCommand(Const::CommandType::Upgrade, 0), CommandHandle::Bind(this, &TownHall::UpdateCommand_Upgrade));
  _upgrade_remain_frame = _upgrade_time_frame = upgrade_time_frame;
  // Holds the tier being built from the start of the upgrade, not from its end;
  // UpdateCommand_Upgrade reads it on completion.
  _upgrade_tier = upgrade_tier;
  // CanAttack refuses targets only when asked, so the one already held is dropped here.
  _attack_target = nullptr;
  _upgrade_effect_shown = false;
  ShowUpgradeStart(upgrade_tier);
  ++_revision;
  return true;
}

void TownHall::UpdateCommand_Upgrade() {
  _upgrade_remain_frame -= 1;
  ++_revision;
  // An upgrade of 3 frames counts 2, 1, 0 and completes on the third call. is_upgrading is
  // therefore already false when the match is told and the guard command starts.
  if (_upgrade_remain_frame >= 1) return;
  _target_image_tier = _upgrade_tier;
  if (MatchManager* match = MatchManager::instance()) match->OnTownHallUpgraded(this, _upgrade_tier);
  StartCommand_Guard();
  if (IsFogRevealed()) ShowUpgraeEffect(_upgrade_tier);
}

// Skips the timed command: both image tiers change together, so the new look does not wait for the
// hall to be revealed, and no completion effect is shown.
void TownHall::SetTierForce(int tier) {
  _upgrade_tier = tier;
  _current_image_tier = _target_image_tier = tier;
  if (MatchManager* match = MatchManager::instance()) match->TownHallUpgradedForce(this, tier);
}

void TownHall::SetUpgradeTime(float seconds) {
  _upgrade_remain_frame = _upgrade_time_frame = FrameTime::TimeToFrameRound(seconds);
  if (_gauge_effect != nullptr) _gauge_effect->SetRemainTime(seconds);
  ++_revision;
}

bool TownHall::IsSubHall() const { return ref_id() == kTeamSubHall || ref_id() == kTeamNeutralHall; }

bool TownHall::CanAttack(BaseActor* target) {
  if (is_upgrading()) return false;
  return DefenseTower::CanAttack(target);
}

void TownHall::OnTownHallUpgraded() {
  DefenseTower::OnTownHallUpgraded();
  if (IsModeEnemyCastleMatch() && _team_type == 1 && _upgrade_tier == 3) {
    // Runs after the base's handling so that these values stand. Current and maximum hit points
    // are set together, which leaves the hall at full health.
    _hp = _hp_max = IntFloat(kModeCastleHp);
  }
}

// --- The step ---

void TownHall::doStep() {
  DefenseTower::doStep();
  // A hall upgraded out of sight keeps its old image until the local player sees it again.
  if (_current_image_tier != _target_image_tier && IsFogRevealed()) _current_image_tier = _target_image_tier;
  // Outside the 3v3 team match every hall in sudden death burns; inside it only one whose class
  // answers true does.
  if (_sudden_death_mode && (MatchType() != kMatchTeam3v3 || burns_in_team_match())) ApplySuddenDeathModeDamage();
}

void TownHall::StartSuddenDeathMode() {
  _sudden_death_mode = true;
  // The first hit comes one second after the start; later ones use the interval set in
  // ApplySuddenDeathModeDamage.
  _remain_sudden_death_mode_damage_frame = FrameTime::TimeToFrameRound(1.0f);
  IntFloat tier3_hp;
  if (_ref_data != nullptr) {
    // The row is always that of tier 3 at this hall's level, so a hall still at tier 1 takes the
    // same damage per hit as a fully upgraded one.
    if (const RefActorBasePower* power =
            RefActorBasePower::Get(*_ref_data, 3, _level, MatchManager::isChallengeMode())) {
      tier3_hp = power->hp;
    }
  }
  const int frames = MatchManager::instance() != nullptr ? MatchManager::instance()->config_sudden_death_time() : 0;
  // The tier-3 health burns over the sudden death's length. One without a
  // length (a tutorial's, which lasts until a hall falls) burns nothing: a
  // length below 0 would make the burn a heal past the hall's maximum.
  _sudden_death_mode_damage = frames > 0 ? tier3_hp / IntFloat(FrameTime::FrameToTime(frames)) : IntFloat::zero;
}

void TownHall::ApplySuddenDeathModeDamage() {
  const int before = _remain_sudden_death_mode_damage_frame;
  _remain_sudden_death_mode_damage_frame -= 1;
  // The hit falls on the step that takes the counter from 1 to 0. The counter is then reloaded
  // with 10, so hits follow on every tenth step, and it is reloaded even when the damage is zero.
  if (before != 1) return;
  if (_sudden_death_mode_damage > IntFloat::zero) {
    // The hall is its own attacker. The call goes through this class's AddDamage, so the burn can
    // also flash the screen.
    AddDamage(this, _sudden_death_mode_damage, Const::DamageType_SuddenDeath, false);
  }
  _remain_sudden_death_mode_damage_frame = 10;
}

// --- Damage and death ---

bool TownHall::AddDamage(BaseActor* attacker, IntFloat damage, int damage_type, bool is_dispersion) {
  // A true result is passed on at once, without the flash.
  if (DefenseTower::AddDamage(attacker, damage, damage_type, is_dispersion)) return true;
  // The screen flashes for the local side's hall; the team match's sub
  // halls change hands and flash nothing.
  if (isMyTeam() && !is_dead() && ref_id() != kTeamSubHall && ref_id() != kTeamNeutralHall) {
    BuildingPresentation::current().OnTownHallHit(*this);
  }
  return false;
}

void TownHall::Heal(IntFloat amount) {
  DefenseTower::Heal(amount);
  // Shown only: the hand redraws the castle's hit points it reads.
  if (isPlayerBrain() && !is_dead()) BuildingPresentation::current().OnTownHallHealed(*this);
}

void TownHall::Start_Dead(BaseActor* attacker) {
  // Stop and both cancels come before StartState, because a CancelState after it would end the
  // Dead state just begun.
  Stop();
  CancelState();
  CancelCommand();
  _buff_manager.Reset(this);
  _buff_provocation = nullptr;
  // The fallen hall stays on the field but no longer takes part as a navigation agent.
  if (nav_mesh != nullptr && nav_mesh->Owner() != nullptr) nav_mesh->Owner()->UnregisterAgent(this);
  const float dead_length = _actor_data != nullptr ? _actor_data->dead_animation_length() : 0.0f;
  StartState(Const::ActorState_Dead, FrameTime::TimeToFrameRound(dead_length),
             StateHandle::Bind<BaseActor>(this, &BaseActor::Process_Dead));
  if (SyncDebugger::IsEnabled() && _id != 0) {
    SyncWriter& writer = SyncDebugger::GetWriter();
    // Without an owner the record takes the global frame and member -1. Actors with id 0 are not
    // recorded.
    const int frame = _owner_brain != nullptr ? _owner_brain->frame() : FrameTime::frame;
    const int member = _owner_brain != nullptr ? _owner_brain->member_id() : -1;
    writer.write(frame, member, "dead", _id, Position());
    writer.writeLine();
  }
  MatchManager* match = MatchManager::instance();
  // The match is told last, when the hall is already in the Dead state and its commands and buffs
  // are gone.
  if (match != nullptr) match->OnBuildingDestroyed(this, attacker);
  if (match != nullptr && match->sudden_death_mode()) BuildingPresentation::current().OnMatchStatusAnimation(3);
}

void TownHall::Start_Disappear() {
  // The handler bound here is empty, so the hall does not remove itself; EndDestroyEffect does
  // that.
  state_end_frame = 0;
  cur_state_handle = StateHandle::Bind(this, &TownHall::Process_Disappear);
}

// --- Geometry ---

RVO::Vector2 TownHall::GetClosestOutline(RVO::Vector2 source, bool steppable_only) const {
  (void)steppable_only;
  const RVO::Vector2 p = Position();
  // Clamps the source to the collision box widened by outline_offset. With the hall at (0, 0),
  // half sizes of 20 and the offset of 10, a source at (50, 5) gives (30, 5). A source inside the
  // box comes back unchanged.
  return RVO::Vector2(std::clamp(source.x, p.x - _col_size_x - outline_offset, p.x + _col_size_x + outline_offset),
                      std::clamp(source.y, p.y - _col_size_y - outline_offset, p.y + _col_size_y + outline_offset));
}

Vector2f TownHall::GetClosestOutlineHit(RVO::Vector2 source) const {
  const RVO::Vector2 p = Position();
  // The same clamp without the offset, so a hit lands on the box itself: (50, 5) gives (20, 5) in
  // the example above, and (-20, -5) when mirrored.
  const RVO::Vector2 q(std::clamp(source.x, p.x - _col_size_x, p.x + _col_size_x),
                       std::clamp(source.y, p.y - _col_size_y, p.y + _col_size_y));
  Vector2f v{static_cast<float>(q.x), static_cast<float>(q.y)};
  if (_mirror) v = {-v.x, -v.y};
  return v;
}

// --- Fog ---

void TownHall::updateForRevealData_Activated() {
  DefenseTower::updateForRevealData_Activated();
  MatchManager* match = MatchManager::instance();
  if (match != nullptr && _castle_sight_range) {
    // Replaces the bound after the base has built its own; without a set range the base's bound
    // stays.
    _fog_reveal_data.bound = match->match_fog().makeBound(Position(), *_castle_sight_range);
  }
}

void TownHall::updateFogRevealData() {
  DefenseTower::updateFogRevealData();
  // The single mode's opponent hall sees over obstacles; the challenge's
  // and every player's hall keep the check.
  if (MatchType() == kMatchSingle && _team_type == 1) _fog_reveal_data.check_obstacle_visible = false;
}

// --- Destruction sequence ---

namespace {
// The effects' layer of the time scale (the other is the lockstep's
// catch-up).
constexpr int kSlowMotionLayer = 1;
}  // namespace

float TownHall::ShowDestroyReadyEffect() {
  if (Field* field = Field::instance()) field->RemoveActorState(this);
  return 0.0f;
}

// Where the hall shows on the screen, as fractions of its width and height;
// the middle without a camera (a headless match).
static Vector2f ScreenFractionOf(const engine::Transform& where) {
  const engine::Camera* camera = engine::Camera::main();
  if (camera == nullptr || !camera->CanMapScreen()) return {0.5f, 0.5f};
  const Vector3f p = camera->WorldToScreenPoint(where.position());
  return {p.x / static_cast<float>(camera->pixelWidth()), p.y / static_cast<float>(camera->pixelHeight())};
}

float TownHall::ShowDestroyEffect(float camera_shake_time, float time_scale, bool motion_blur_shake) {
  TimeScaleControl::reset();
  // Only a scale strictly between 0 and 1 slows the drawing; 1, 0 and negative values leave normal
  // speed and return 0.
  const bool slowed = time_scale > 0.0f && time_scale < 1.0f;
  if (slowed) TimeScaleControl::setScale(kSlowMotionLayer, time_scale);
  BuildingPresentation::current().OnTownHallCrash(ScreenFractionOf(transform()), camera_shake_time,
                                                  motion_blur_shake);
  ReturnBurningEffect();
  // The scale doubles as the length in game time: 0.3 of game time at speed 0.3 passes in one real
  // second. Nothing here ends the slow motion, so the caller must go on to EndDestroyEffect.
  return slowed ? time_scale : 0.0f;
}

void TownHall::EndDestroyEffect() {
  // Comes before the test for a field, so the speed is restored even when there is no field left.
  TimeScaleControl::reset();
  CancelState();
  Field* field = Field::instance();
  if (field == nullptr) return;
  // Only the queued removal runs, not a whole battlefield step: a step from
  // presentation would move every other actor on this client alone.
  field->RemoveActor(this);
  field->FlushRemovedActors();
}
