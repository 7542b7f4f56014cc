/*
 * Turns one attack into a piercing shot once the skill is used, and feeds the skill's count from
 * normal attacks. UseActiveSkill only sets _skill_shot; Start_AttackAnimation and Process_Attack
 * read that flag to choose between the normal and the piercing path. The piercing path fixes its
 * line and frames at the start, and PierceAttack deals the damage when _attack_frame is reached.
 * Normal attacks instead set _refresh_skill_frame, which doStep counts down before it raises the
 * count.
 */
#include "actors/heroes/Hero_Verodi.h"

#include <algorithm>
#include <cmath>

#include "actors/templates/ActorData.h"
#include "actors/BattleServices.h"
#include "actors/RangeHitData.h"
#include "actors/effects/Effect_Param.h"
#include "actors/effects/Effect_Single.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/animation/Animator.h"
#include "field/Field.h"
#include "foundation/FrameTime.h"
#include "foundation/pools/ListCache.h"
#include "match/brain/MatchBrain.h"
#include "match/fog/MatchFog.h"
#include "match/cards/MatchHeroSkill_AttackCount.h"
#include "match/session/MatchManager.h"
#include "refdata/constants/AnimationIds.h"
#include "refdata/actors/RefActor.h"
#include "refdata/actors/RefHeroSkill.h"

namespace {

constexpr int32_t kActiveSkillSound = engine::NameHash("active_skill_sound");
constexpr float kRevealSeconds = 3.0f;
constexpr int32_t kLinkSkillDir = engine::NameHash("skill_dir");
constexpr float kDegrees = 57.29578f;
// Real seconds from the attack that fills the count to the skill button's
// animation.
constexpr float kSkillButtonDelay = 0.7f;

// The normalised shown direction from one actor to another; none when they
// stand on one spot.
Vector2f ShownDirection(const BaseActor& from, const BaseActor& to) {
  const Vector2f d = to.VisualPosition() - from.VisualPosition();
  const float len = std::sqrt(d.x * d.x + d.y * d.y);
  return len > 0.0f ? d / len : Vector2f{};
}

}  // namespace

void Hero_Verodi::Init() {
  Hero_Archer::Init();
  if (_actor_data != nullptr) {
    if (_skill_arrow == nullptr) _skill_arrow = _actor_data->FindLinkActorData("skill_arrow");
    if (_skill_start == nullptr) _skill_start = _actor_data->FindLinkActorData("skill_start_effect");
    if (_tr_skill_dir == nullptr) {
      if (auto* arrow = _actor_data->FindLink<engine::GameObject>(kLinkSkillDir)) _tr_skill_dir = &arrow->transform();
    }
  }
  if (_tr_skill_dir != nullptr) _tr_skill_dir->gameObject()->SetActive(false);
  _refresh_skill_frame = -1;
  _skill_shot = false;
  _attack_frame = 0;
  _skill_active_aCount = nullptr;
}

void Hero_Verodi::OnHeroSpawn(MatchCard_Hero* card, IntFloat hp) {
  Hero_Archer::OnHeroSpawn(card, hp);
  // The cast yields null when the active skill is of another type; counting, the button animation
  // and the aiming arrow then do nothing.
  _skill_active_aCount = dynamic_cast<MatchHeroSkill_AttackCount*>(skill_active());
}

void Hero_Verodi::UseActiveSkill(RVO::Vector2 position) {
  (void)position;
  // A shot still pending stays the one shot (the rules reset the count).
  if (_skill_shot) return;
  // Cuts short a normal attack in progress: Process_Attack now takes the skill branch, finds no
  // shot timed and state_end_frame reached, and closes the state, so the next attack can start as
  // the piercing shot.
  next_attackable_frame = FrameTime::frame;
  state_end_frame = FrameTime::frame;
  PlayLinkSound(kActiveSkillSound);
  if (isPlayerBrain()) BattleServices::instance().HideHeroSkillReady();
  _skill_shot = true;
}

void Hero_Verodi::Start_AttackAnimation() {
  if (!_skill_shot) {
    PlayAudio(Const::ActorSound_Attack, 1.0f);
    if (_animator != nullptr) _animator->SetTrigger(Const::Trigger_Attack);
    if (_attack_target != nullptr) ShootArrows(actor_data_arrow, CalcAttackPower(_attack_target));
    // One count update pending at a time: a new attack replaces it.
    _refresh_skill_frame = _hit_delay_times.empty() ? 0 : FrameTime::TimeToFrameRound(_hit_delay_times[0]);
    // This attack fills the count: the player's skill button wakes up.
    if (isPlayerBrain() && _skill_active_aCount != nullptr &&
        _skill_active_aCount->current_count() == _skill_active_aCount->max_count() - 1) {
      // With a max_count of 5 this runs on an attack that starts at a count of 4. AddRatio is
      // called later, from doStep.
      StartUIAnimation();
    }
    return;
  }
  const RefHeroSkill* row = active_skill_row();
  PlayAudio(Const::ActorSound_Hero_Skill, 1.0f);
  if (_animator != nullptr) _animator->SetTrigger(Const::Trigger_Attack2);
  if (row == nullptr) return;
  _attack_frame = FrameTime::FutureFrameRound(row->param7);
  next_attackable_frame = FrameTime::FutureFrameRound(row->param8);
  // Taking the later frame keeps the state open until the shot has left, even when param8 is
  // shorter than param7. At frame 100, delays of 10 and 30 frames give a shot at 110 and a state
  // end of 130.
  state_end_frame = std::max(_attack_frame, next_attackable_frame);
  RVO::Vector2 aim = _attack_target != nullptr ? _attack_target->Position() - Position() : RVO::Vector2();
  // A target on her very spot: the line runs toward the enemy's side.
  if (aim == RVO::Vector2() && _owner_brain != nullptr) aim = _owner_brain->opponentTeamDirection();
  // The far end is fixed now, so a target that moves during the wind-up does not bend the line.
  // With a cell height of 2 the line is 100 * 2 = 200 long.
  _pierce_target_position = Position() + RVO::RVOMath::new_length(aim, _hit_effect_range * _grid_size.y);
  _attack_visual_dir = _attack_target != nullptr ? ShownDirection(*this, *_attack_target) : Vector2f{};
}

void Hero_Verodi::Process_Attack() {
  if (!_skill_shot) {
    Hero_Archer::Process_Attack();
    return;
  }
  // An _attack_frame of 0 means that no shot is timed.
  if (_attack_frame != 0 && FrameTime::frame >= _attack_frame) {
    _attack_frame = 0;
    PierceAttack();
    _actor_state = Const::ActorState_Normal;
    // Spent even when PierceAttack returned early, so the next attack is a normal one.
    _skill_shot = false;
    cur_state_handle = {};
  } else if (FrameTime::frame >= state_end_frame) {
    // Comes up when the skill was used during a normal attack; _skill_shot stays set for the
    // attack that follows.
    cur_state_handle = {};
    _actor_state = Const::ActorState_Normal;
  }
}

void Hero_Verodi::PierceAttack() {
  const RefHeroSkill* row = active_skill_row();
  Field* field = Field::instance();
  if (row == nullptr || field == nullptr || _ref_data == nullptr) return;
  ShowPierceEffects();
  PooledList<RangeHitData> hits;
  field->PickRangeHitActors_Box(Position(), _pierce_target_position, _hit_effect_range, row->param3,
                                WholePart(row->param4), WholePart(row->param6), _team_type,
                                _ref_data->can_attack_air_unit, _ref_data->can_attack_ground_unit, *hits);
  MatchManager* match = MatchManager::instance();
  // Entries of ratio 0 still take a place among the first param5.
  const size_t limit = std::min(hits->size(), static_cast<size_t>(std::max(0, WholePart(row->param5))));
  for (size_t i = 0; i < limit; ++i) {
    const RangeHitData& hit = (*hits)[i];
    if (!(hit.damage_ratio > IntFloat::zero)) continue;
    BaseActor* target = hit.actor;
    // damage_ratio only decides whether a target is hit; it does not scale the damage.
    const IntFloat damage = CalcAttackPower(target) * row->param2;
    // Decided by her side's fog, which every client shares (what the local
    // player sees must not change the fog that target choice reads).
    if (match != nullptr && !match->match_fog().IsRevealed(_team_type, target->Position())) {
      target->RevealForAttack(kRevealSeconds);
      // Rebuilt inside the loop, so the fog test for the next target reads the state after this
      // reveal.
      match->match_fog().buildFogData();
    }
    target->ReserveDamage(this, damage, 0, Const::DamageType_Range);
  }
}

void Hero_Verodi::StartUIAnimation() { BattleServices::instance().StartHeroSkillAnimation(kSkillButtonDelay); }

void Hero_Verodi::RefreshRatio() {
  if (_skill_active_aCount != nullptr) _skill_active_aCount->AddRatio();
}

void Hero_Verodi::ShowPierceEffects() {
  // atan2 gives radians, which kDegrees turns into degrees. With the added 90, a shot straight
  // down (0, -1) comes out at -90 + 90 = 0 and one to the right (1, 0) at 90.
  const float degrees = std::atan2(_attack_visual_dir.y, _attack_visual_dir.x) * kDegrees + 90.0f;
  if (_skill_arrow == nullptr) return;
  if (Effect_Single* arrow = Effect_Single::Spawn(_skill_arrow, VisualPosition(), Effect_Param::Pop(this, nullptr))) {
    arrow->transform().SetLocalRotationZ(degrees);
  }
  if (_skill_start == nullptr) return;
  if (Effect_Single* flash = Effect_Single::Spawn(_skill_start, GetMuzzlePosition(0), Effect_Param::Pop(this, nullptr))) {
    flash->transform().SetLocalRotationZ(degrees);
  }
}

void Hero_Verodi::UpdateAimingArrow() {
  if (_tr_skill_dir == nullptr) return;
  const bool ready = _attack_target != nullptr && _skill_active_aCount != nullptr &&
                     _skill_active_aCount->current_count() >= _skill_active_aCount->max_count();
  // An enemy's arrow shows only where the player sees her.
  const bool shown = ready && (isMyTeam() || IsFogRevealed());
  _tr_skill_dir->gameObject()->SetActive(shown);
  if (!shown) return;
  const Vector2f dir = ShownDirection(*this, *_attack_target);
  _tr_skill_dir->SetLocalRotationZ(std::atan2(dir.y, dir.x) * kDegrees + 90.0f);
}

void Hero_Verodi::doStep() {
  Hero_Archer::doStep();
  // Placed before the early return, so the arrow is updated even when no count update is pending.
  UpdateAimingArrow();
  if (_refresh_skill_frame == -1) return;
  // A delay of 3 frames goes down to 0 over three passes and adds to the count on the fourth; -1
  // marks that nothing is pending.
  if (_refresh_skill_frame > 0) {
    --_refresh_skill_frame;
  } else {
    RefreshRatio();
    _refresh_skill_frame = -1;
  }
}
