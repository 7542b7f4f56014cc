/*
 * Runs the sub halls' capture cycle and minion schedule on top of the shared 3v3 hall. AddDamage
 * filters the hits, and Start_Dead turns a defeat into a capture: it sets new hit points, asks the
 * field to change the team and starts the countdown held in _remain_invisible_frame and
 * _team_change_state. doStep runs that countdown, completes the change, then checks the match
 * clock for the next minions. The zeroed ranges, the refused minion turns and the change ratio
 * follow from the same countdown. The neutral hall keeps one hit point pool per team until it is
 * captured.
 */
#include "actors/buildings/TownHall_3v3_Sub.h"

#include <cmath>

#include "actors/templates/ActorData.h"
#include "actors/buildings/TownHall_3v3_Rules.h"
#include "actors/effects/Effect_ConstructBuilding.h"
#include "actors/effects/Effect_Single.h"
#include "engine/scene/GameObject.h"
#include "engine/log/Log.h"
#include "engine/animation/Animator.h"
#include "engine/rendering/SpriteRenderer.h"
#include "field/Field.h"
#include "field/navigation/NavMesh2D.h"
#include "match/territory/DominationData.h"
#include "match/brain/MatchBrain.h"
#include "match/cards/MatchCard.h"
#include "match/session/MatchManager.h"
#include "match/team/MatchManager_Team3v3.h"
#include "refdata/constants/ConstCodes.h"
#include "refdata/actors/RefActor.h"

namespace {

constexpr int32_t kTriggerTeamIdle0 = engine::NameHash("team_ani_0");
constexpr int32_t kTriggerTeamIdle1 = engine::NameHash("team_ani_1");
constexpr int32_t kTriggerCompleteTeamChange = engine::NameHash("complete_team_change");
constexpr int32_t kSoundCrashBuilding = engine::NameHash("crash_building_sound");
constexpr int32_t kSoundGetSubTownHall = engine::NameHash("get_sub_townhall");
constexpr int32_t kSoundLostSubTownHall = engine::NameHash("lost_sub_townhall");
constexpr int32_t kLinkCrashEffect = engine::NameHash("crash_effect");
constexpr int32_t kLinkConstructEffect = engine::NameHash("construct_effect");

// Index 0 is the viewer's own side and 1 the other side, not team 0 and team 1: OnProcessAnimation
// picks by isMyTeam().
constexpr const char* kOccupyEffects[2] = {"occupy_effect_blue", "occupy_effect_red"};
// The order matters: the neutral hall's Init hides entries 0 and 2 by index and leaves the middle
// one showing.
constexpr const char* kStateObjects[3] = {"state_flag", "state_complete", "state_shadow"};

bool IsPlayingTeam(int team) { return team == 0 || team == 1; }

int32_t RemainFrame() {
  const MatchManager* m = MatchManager::instance();
  return m != nullptr ? m->match_remain_frame() : 0;
}

void SetActive(engine::GameObject* object, bool active) {
  if (object != nullptr) object->SetActive(active);
}

}  // namespace

// --- Read by the rules and the battle screen ---

float TownHall_3v3_Sub::change_team_ratio() const {
  // Start_Dead copies the configured cool-down into the divisor, so 0 is possible and counts as
  // finished. With a cool-down of 100 frames and 75 remaining the ratio is 0.25.
  if (_invisible_frame == 0) return 1.0f;
  return 1.0f - static_cast<float>(_remain_invisible_frame) / static_cast<float>(_invisible_frame);
}

float TownHall_3v3_Sub::spawn_minion_ratio() const {
  // The divisor is 0 when the schedule was set with the due frame equal to the current one.
  // Otherwise, with the next spawn due at 700, an interval of 300 and 850 frames remaining, the
  // ratio is 1 - 150 / 300 = 0.5.
  if (_spawn_minion_frame == 0) return 1.0f;
  return 1.0f - static_cast<float>(RemainFrame() - _next_spawn_minion_frame) / static_cast<float>(_spawn_minion_frame);
}

IntFloat TownHall_3v3_Sub::domination_range() const {
  // A hall changing hands claims no territory and offers no spawn area; both ranges come back once
  // the count is at 0.
  return _remain_invisible_frame >= 1 ? IntFloat::zero : BaseActor::domination_range();
}

IntFloat TownHall_3v3_Sub::unit_spawn_range() const {
  return _remain_invisible_frame >= 1 ? IntFloat::zero : BaseActor::unit_spawn_range();
}

// --- Set-up ---

void TownHall_3v3_Sub::Init() {
  TownHall_3v3_Base::Init();
  _team_change_state = 0;
  _remain_invisible_frame = 0;
  _invisible_frame = 1;
  const TownHall3v3Rules rules = TownHall3v3Rules::ForMatch();
  _next_spawn_minion_frame = rules.minion_first_frame;
  // The first interval runs from now to the first due frame, so the ratio starts at 0: with 1200
  // frames remaining and the first spawn at 1000 it is 200 frames long.
  _spawn_minion_frame = RemainFrame() - _next_spawn_minion_frame;
  _next_spawn_minion_ref_id = rules.minion_actor[0];
  _next_spawn_minion_count = rules.minion_count[0];
  // Kept as configured: a hall taken with no hit points cannot be hit again.
  if (rules.occupy_hp_ratio == IntFloat::zero) {
    engine::LogWarning("sub town hall {0} : capture hp ratio 0, a captured hall keeps 0 hp", ref_id());
  }
  // The links come before the state objects, because SetStateObjects passes over null pointers and
  // would leave the scene as it was.
  FindLinks();
  StartTeamIdleAnimation();
  SetStateObjects(1);
  _check_burning_value[0] = 0.2f;
  _check_burning_value[1] = 0.3f;
  _check_burning_value[2] = 0.5f;
}

void TownHall_3v3_Sub::FindLinks() {
  // The flag is set only once actor data exists, so an Init without it leaves the search open for
  // a later one.
  if (_links_found || _actor_data == nullptr) return;
  _links_found = true;
  for (size_t i = 0; i < occupy_complete_effect.size(); ++i) {
    occupy_complete_effect[i] = _actor_data->FindLink<engine::GameObject>(engine::NameHash(kOccupyEffects[i]));
  }
  for (size_t i = 0; i < state_objects.size(); ++i) {
    state_objects[i] = _actor_data->FindLink<engine::GameObject>(engine::NameHash(kStateObjects[i]));
  }
  state_broken_obj = _actor_data->FindLink<engine::GameObject>(engine::NameHash("state_broken_obj"));
  crash_effect = _actor_data->FindLinkActorData(kLinkCrashEffect);
}

// --- The step ---

void TownHall_3v3_Sub::doStep() {
  TownHall_3v3_Base::doStep();
  doStep_ChangeTeam();
  doStep_SpawnMinion();
}

// The change completes in the step after the count reached 0.
void TownHall_3v3_Sub::doStep_ChangeTeam() {
  // With a cool-down of 3 the first three calls count 2, 1, 0 and the fourth completes the change.
  // Counting and completing are exclusive branches, so even a cool-down of 0 waits for the next
  // call.
  if (_remain_invisible_frame >= 1) {
    --_remain_invisible_frame;
  } else if (_team_change_state == 1) {
    _team_change_state = 2;
  }
  if (_team_change_state != 2) return;
  updateForRevealData_Activated();
  // The hall's ranges are no longer zero, so the domination data is updated again, after the
  // update changeTeamType made at the capture.
  if (MatchManager* m = MatchManager::instance()) m->domination().UpdateRevisionAll();
  SetStateObjects(1);
  if (_animator != nullptr) _animator->SetTrigger(kTriggerCompleteTeamChange);
  _team_change_state = 0;
}

// Only in the step whose remaining-frame count is the one due; a neutral or
// changing hall lets its turn pass, and the schedule moves on either way.
void TownHall_3v3_Sub::doStep_SpawnMinion() {
  const int32_t remain = RemainFrame();
  // The match is tested by itself because RemainFrame gives 0 without one, which could equal a due
  // frame of 0.
  if (MatchManager::instance() == nullptr || remain != _next_spawn_minion_frame) return;
  const RefActor* row = RefActor::GetActor(_next_spawn_minion_ref_id, false);
  if (IsPlayingTeam(_team_type) && row != nullptr && !IsChangingTeam() && _next_spawn_minion_count >= 1) {
    SpawnMinions();
  }
  // The clock counts down, so the next due frame is a smaller number: after a spawn at 1000 with
  // 300 frames between waves it is 700, and the interval becomes 300.
  _next_spawn_minion_frame -= TownHall3v3Rules::ForMatch().minion_next_add_frames;
  _spawn_minion_frame = remain - _next_spawn_minion_frame;
}

// Each minion at the safe place nearest the hall's front (the look
// direction, toward the other side), a tenth of a unit apart.
void TownHall_3v3_Sub::SpawnMinions() {
  const RefActor* row = RefActor::GetActor(_next_spawn_minion_ref_id, false);
  // A captured hall can have no owner, since CaptureOwner finds none for a team without members;
  // it then sends nothing.
  if (row == nullptr || _owner_brain == nullptr) return;
  // The hall's radius plus the minion's, which is scaled by the grid's cell width first: 1.5 + 0.5
  // * 1 puts the minion 2 units from the centre.
  const IntFloat d = radius + row->radius * _grid_size.x;
  const BaseActor* hall = _owner_brain->town_hall_actor();
  // Minions take the level of the owner's town hall actor; this hall's own level is only the
  // fallback when there is none.
  const int level = hall != nullptr ? hall->level() : _level;
  for (int i = 0; i < _next_spawn_minion_count; ++i) {
    RVO::Vector2 offset = _look_dir * d;
    offset.x += IntFloat(static_cast<float>(i) * 0.1f);
    NavMesh2D_Triangle* tri = nullptr;
    RVO::Vector2 found;
    // Looked up around the hall: the offset alone would be a point near the
    // middle of the map, and the minions would come out there.
    if (nav_mesh == nullptr || !nav_mesh->FindClosestSafePosition(Position() + offset, tri, found)) {
      engine::LogError("can't find safe position : ({0}, {1})", static_cast<float>(offset.x), static_cast<float>(offset.y));
      continue;
    }
    MatchCard& card = _owner_brain->MakeExtraCard(row->id, level);
    if (BaseActor* minion = _owner_brain->SpawnCard(card, found)) minion->set_no_population(true);
  }
}

void TownHall_3v3_Sub::SetNextMinions(int tier) {
  // A tier outside the range keeps the current minions, and the check also keeps tier - 1 within
  // the rule arrays.
  if (tier < 1 || tier > kMaxTier) return;
  const TownHall3v3Rules rules = TownHall3v3Rules::ForMatch();
  _next_spawn_minion_ref_id = rules.minion_actor[static_cast<size_t>(tier - 1)];
  _next_spawn_minion_count = rules.minion_count[static_cast<size_t>(tier - 1)];
}

void TownHall_3v3_Sub::OnTownHallUpgraded() {
  TownHall_3v3_Base::OnTownHallUpgraded();
  const int tier = _owner_brain != nullptr ? _owner_brain->tier() : 1;
  if (tier == 2 || tier == 3) SetNextMinions(tier);
}

void TownHall_3v3_Sub::UpdateCommand_Upgrade() {
  TownHall_3v3_Base::UpdateCommand_Upgrade();
  // Comes after the base upgrade step, so the hall keeps guarding while the upgrade runs.
  UpdateCommand_Guard();
}

// --- Damage and capture ---

bool TownHall_3v3_Sub::AddDamage(BaseActor* attacker, IntFloat damage, int damage_type, bool is_dispersion) {
  // A capture hands the hall to the attacker's team and indexes the pools
  // by it: damage from no attacker, or from one outside the two teams,
  // cannot capture.
  if (attacker == nullptr || !IsPlayingTeam(attacker->team_type())) return false;
  // This buff is put on by Start_Dead for the length of the cool-down, so hits in that time cannot
  // start a second capture.
  if (_buff_manager.HasBuff(_buff_id_1, Const::BuffType_Invisible)) return false;
  return TownHall_3v3_Base::AddDamage(attacker, damage, damage_type, is_dispersion);
}

bool TownHall_3v3_Sub::CanAttack(BaseActor* target) {
  if (dynamic_cast<TownHall_3v3_Main*>(target) != nullptr) return false;
  // Goes straight to the custom check and leaves out the base class's CanAttack.
  return CanAttackCustom(target);
}

void TownHall_3v3_Sub::Start_Dead(BaseActor* attacker) {
  // Presentation.
  if (crash_effect != nullptr) Effect_Single::Spawn(crash_effect, VisualPosition(), nullptr);
  PlayLinkSound(kSoundCrashBuilding);
  // The site stands over the hall while it changes hands.
  if (ActorData* site = _actor_data != nullptr ? _actor_data->FindLinkActorData(kLinkConstructEffect) : nullptr) {
    if (Effect_ConstructBuilding* effect = Effect_ConstructBuilding::Spawn(site, this)) ApplyFog(effect->transform());
  }
  // The simulation.
  const TownHall3v3Rules rules = TownHall3v3Rules::ForMatch();
  const IntFloat r = rules.occupy_hp_ratio;
  const int c = rules.occupy_cool_frames;
  // A maximum of 1000 with a ratio of 0.3 gives the new holder 300 hit points. This is set before
  // the team changes hands.
  _hp = _hp_max * r;
  ++_revision;
  engine::LogWarning("change team type : hp_ratio[{0}] hp_max[{1}] hp[{2}]", static_cast<float>(r),
                     static_cast<float>(_hp_max), static_cast<float>(_hp));
  if (Field* field = Field::instance(); field != nullptr && attacker != nullptr) {
    field->changeActorTeamType(this, attacker->team_type());
  }
  // The buffs go on after the team change and take _team_type as it stands then. Each has its own
  // id; AddDamage looks for the first one.
  AddBuffEffect(_team_type, _id, _buff_id_1, Const::BuffType_Invisible, c, IntFloat::one, IntFloat::zero);
  AddBuffEffect(_team_type, _id, _buff_id_2, Const::BuffType_Stun, c, IntFloat::one, IntFloat::zero);
  // Both start at the same value: the first counts down in doStep_ChangeTeam, the second stays as
  // the divisor of change_team_ratio.
  _remain_invisible_frame = _invisible_frame = c;
  releaseAttackTarget();
  spawnOccupyGauge(c);
  updateForRevealData_InActivating();
  SetStateObjects(0);
  // State 1 means waiting for the count; doStep_ChangeTeam moves it to 2 when the count has run
  // out, and back to 0 on completion.
  _team_change_state = 1;
}

void TownHall_3v3_Sub::changeTeamType(int target_team_type) {
  // Runs first, while _owner_brain and _team_type still name the old side.
  RemoveArtifactEffect();
  MatchBrain* owner = CaptureOwner(target_team_type);
  engine::Log("change team type : team_type[{0}->{1}] owner_brain[{2}->{3}]", _team_type, target_team_type,
              _owner_brain != nullptr ? _owner_brain->member_id() : -1, owner != nullptr ? owner->member_id() : -1);
  _owner_brain = owner;
  _team_type = target_team_type;
  // Colour and idle animation are set after the new team is stored, so that they show the new
  // side.
  SetupTeamColor();
  StartTeamIdleAnimation();
  if (MatchManager* m = MatchManager::instance()) m->domination().UpdateRevisionAll();
  MatchManager_Team3v3::SetDecreaseMana(target_team_type);
  ++_revision;
}

// --- Presentation ---

void TownHall_3v3_Sub::StartTeamIdleAnimation() {
  if (_animator != nullptr) _animator->SetTrigger(isMyTeam() ? kTriggerTeamIdle0 : kTriggerTeamIdle1);
}

void TownHall_3v3_Sub::SetStateObjects(int state) {
  for (engine::GameObject* object : state_objects) SetActive(object, state == 1);
  if (state_broken_obj == nullptr) return;
  // Only the sprite is switched here, not the object, and in the opposite sense to the state
  // objects.
  if (auto* sr = state_broken_obj->GetComponent<engine::SpriteRenderer>()) sr->set_enabled(state != 1);
}

void TownHall_3v3_Sub::OnProcessAnimation(int index) {
  if (index != 1) return;
  const bool mine = isMyTeam();
  SetActive(occupy_complete_effect[0], mine);
  SetActive(occupy_complete_effect[1], !mine);
  PlayLinkSound(mine ? kSoundGetSubTownHall : kSoundLostSubTownHall);
}

// --- The neutral hall ---

bool TownHall_3v3_Sub_NoTeam::is_dead() const {
  // A pool equal to the predicted damage already counts: 50 left with 50 predicted is dead.
  return _team_hp[0] <= _predicted_damage || _team_hp[1] <= _predicted_damage;
}

void TownHall_3v3_Sub_NoTeam::Init() {
  TownHall_3v3_Sub::Init();
  _hp = _hp_max;
  _team_hp = {_hp_max, _hp_max};
  _team_hp_max = {_hp_max, _hp_max};
  // The base Init has just shown all three state objects. The neutral hall hides the first and
  // last again, so this must stay after it; the completed capture shows them all.
  SetActive(state_objects[0], false);
  SetActive(state_objects[2], false);
}

void TownHall_3v3_Sub_NoTeam::Despawn() {
  TownHall_3v3_Sub::Despawn();
  _team_hp = {IntFloat::zero, IntFloat::zero};
}

void TownHall_3v3_Sub_NoTeam::decreaseHp(IntFloat damage, BaseActor* attacker) {
  // Once a team holds the hall, damage goes to the ordinary hit points and the pools stay as the
  // capture left them.
  if (IsPlayingTeam(_team_type) || attacker == nullptr || !IsPlayingTeam(attacker->team_type())) {
    TownHall_3v3_Sub::decreaseHp(damage, attacker);
    return;
  }
  IntFloat& pool = _team_hp[static_cast<size_t>(attacker->team_type())];
  pool = pool - damage;
  // Either pool running out empties the hall's own hit points: from 500 each, 200 by team 0 and
  // 500 by team 1 leave 300 and 0, and the hall falls to team 1's hit. Clearing the predicted
  // damage leaves is_dead to the pools alone.
  if (pool <= IntFloat::zero) {
    _hp = IntFloat::zero;
    _predicted_damage = IntFloat::zero;
  }
  ++_revision;
}

IntFloat TownHall_3v3_Sub_NoTeam::GetTeamHp(int team) const {
  return IsPlayingTeam(team) ? _team_hp[static_cast<size_t>(team)] : IntFloat::zero;
}

IntFloat TownHall_3v3_Sub_NoTeam::GetTeamHpMax(int team) const {
  return IsPlayingTeam(team) ? _team_hp_max[static_cast<size_t>(team)] : IntFloat::zero;
}

float TownHall_3v3_Sub_NoTeam::GetHpRatio(int team) const {
  const float max = static_cast<float>(GetTeamHpMax(team));
  // Covers a team outside 0 and 1, whose maximum reads as zero, and avoids dividing by it. As for
  // the rounding below, 1 of 8 gives 12.5, which goes to 12 and returns 0.12.
  if (max == 0.0f) return 0.0f;
  // Two decimals, ties to even as the game's other shown numbers.
  return std::nearbyint(static_cast<float>(GetTeamHp(team)) / max * 100.0f) / 100.0f;
}
