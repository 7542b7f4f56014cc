/*
 * Gives two units protection on top of the actor's single _shield value. The balloon unit refills
 * that value each time it runs out, so _shield and shield_count together hold what is left. Damage
 * comes in through decreaseHp, which lowers the count, shows the burst and then loads the next
 * strength. The other unit turns a broken shield into a timed state, and the handler bound for it
 * brings the unit back to normal. Linked objects are looked up while their pointers are null and
 * kept over later Init calls.
 */
#include "actors/units/archers/Mice.h"

#include "actors/templates/ActorData.h"
#include "actors/effects/Effect_DisarmParts.h"
#include "actors/effects/Effect_Param.h"
#include "actors/effects/Effect_Single.h"
#include "actors/units/archers/ArcherShot.h"
#include "engine/scene/GameObject.h"
#include "engine/animation/Animator.h"
#include "foundation/FrameTime.h"
#include "refdata/constants/AnimationIds.h"
#include "refdata/actors/RefActorBasePower.h"

namespace {

constexpr int32_t id_balloons = engine::NameHash("balloons");
constexpr int32_t id_balloon_muzzle = engine::NameHash("muzzle_balloon");
constexpr int32_t id_balloon_effect_blue = engine::NameHash("balloon_effect_blue");
constexpr int32_t id_balloon_effect_red = engine::NameHash("balloon_effect_red");
constexpr int32_t id_sound_balloon_explosion = engine::NameHash("balloon_explosion");
constexpr int32_t id_equip = engine::NameHash("equip");
constexpr int32_t id_shield_broken = engine::NameHash("shield_broken");
constexpr int32_t kDisarmEffect = engine::NameHash("disarm_effect");
constexpr int32_t kDisarmParts = engine::NameHash("disarm_effect_parts");

}  // namespace

// --- Flying mouse ---

bool FlyingMouse::SetupData(ActorData* data, MatchCard* card, int team_type, int id, ActorData* source_data) {
  // A count left at 1 would make a stats pass in the base set-up pick param2, and a count of 0
  // would pick nothing.
  shield_count = shield_max_count;
  return AirArcher::SetupData(data, card, team_type, id, source_data);
}

void FlyingMouse::Init() {
  AirArcher::Init();
  shield_count = shield_max_count;
  if (_actor_data != nullptr) {
    if (_muzzle_balloon == nullptr) _muzzle_balloon = _actor_data->FindLink<engine::GameObject>(id_balloon_muzzle);
    if (_balloon_effect[0] == nullptr) {
      _balloon_effect[0] = _actor_data->FindLinkActorData(id_balloon_effect_blue);
      _balloon_effect[1] = _actor_data->FindLinkActorData(id_balloon_effect_red);
    }
  }
  // The base's arrow is kept as entry 0 before _actor_data_arrow is overwritten below. A later
  // Init chooses again from the saved pair, so a mouse that returns on the other side gets that
  // side's arrow.
  if (_actor_data_arrows[0] == nullptr) {
    _actor_data_arrows[0] = _actor_data_arrow;
    _actor_data_arrows[1] = archer_shot::OtherSideLook(*this, _actor_data_arrow, "arrow_red");
  }
  _actor_data_arrow = _actor_data_arrows[isMyTeam() ? 0 : 1];
}

// A null result, as for count 0 or a missing row, tells RecalcStats and CalcShield to leave their
// value alone.
const IntFloat* FlyingMouse::BalloonStrength(int count) const {
  if (_owner_brain == nullptr || _ref_base_power == nullptr) return nullptr;
  if (count == 2) return &_ref_base_power->param1;
  if (count == 1) return &_ref_base_power->param2;
  return nullptr;
}

void FlyingMouse::RecalcStats() {
  AirArcher::RecalcStats();
  if (const IntFloat* strength = BalloonStrength(shield_count)) _shield_max = *strength;
}

void FlyingMouse::CalcShield() {
  if (const IntFloat* strength = BalloonStrength(shield_count)) _shield = *strength;
}

// With one balloon at 20, a hit of 50 takes _shield to -30, which is set to 0; the count becomes 0
// and _hp stays whole. The next hit of 50 goes fully to _hp.
void FlyingMouse::decreaseHp(IntFloat damage, BaseActor* attacker) {
  (void)attacker;
  if (_shield <= IntFloat::zero) {
    _hp = _hp - damage;
  } else {
    _shield = _shield - damage;
    if (_shield <= IntFloat::zero) {
      // The rest of the hit is lost with the balloon.
      _shield = IntFloat::zero;
      // The count drops before the refill, because CalcShield and RecalcStats choose the strength
      // by it: from 2 to 1 the new balloon gets param2.
      --shield_count;
      onBrokenShield();
      if (shield_count > 0) {
        CalcShield();
        RecalcStats();
      }
    }
  }
  ++_revision;
}

void FlyingMouse::onBrokenShield() {
  // With either effect missing, the burst is silent too, as the sound comes after this return.
  if (_balloon_effect[0] == nullptr || _balloon_effect[1] == nullptr) return;
  ActorData* effect = _balloon_effect[static_cast<size_t>(getMyTeamEffectIndex())];
  Vector2f at = VisualPosition();
  if (_muzzle_balloon != nullptr) {
    // The muzzle's local position serves as an offset from the shown position, with z dropped;
    // without a muzzle the burst appears at the mouse itself.
    const Vector3f local = _muzzle_balloon->transform().localPosition();
    at = {at.x + local.x, at.y + local.y};
  }
  Effect_Single::Spawn(effect, at, nullptr);
  PlayAudio(id_sound_balloon_explosion, 1.0f);
}

void FlyingMouse::Start_Dead(BaseActor* attacker) {
  AirArcher::Start_Dead(attacker);
  onBrokenShield();
}

void FlyingMouse::UpdateAnimatorState() {
  AirArcher::UpdateAnimatorState();
  if (_animator != nullptr) _animator->SetFloat(id_balloons, static_cast<float>(shield_count));
}

bool FlyingMouse::HpForShowGauge() const {
  if (_hp <= IntFloat::zero) return false;
  // A loss below one whole point keeps the gauge hidden: 99.5 of 100 does not show, 99 does.
  if (hp_max() - _hp >= IntFloat::one) return true;
  return ShieldForShowGauge();
}

bool FlyingMouse::ShieldForShowGauge() const {
  if (_hp <= IntFloat::zero) return false;
  // Right after the first burst the new balloon is full, so the difference is 0; the count test
  // keeps the gauge shown.
  return _shield_max - _shield >= IntFloat::one || shield_count < shield_max_count;
}

// --- Shield mouse ---

void MouseShield::Init() {
  Character::Init();
  if (_actor_data == nullptr) return;
  if (_effect_disarm == nullptr) _effect_disarm = _actor_data->FindLinkActorData(kDisarmEffect);
  if (_effect_parts == nullptr) _effect_parts = _actor_data->FindLinkActorData(kDisarmParts);
}

void MouseShield::RecalcStats() {
  Character::RecalcStats();
  if (_owner_brain != nullptr && _ref_base_power != nullptr) _shield_max = _ref_base_power->param1;
}

void MouseShield::UpdateAnimatorState() {
  Character::UpdateAnimatorState();
  // Derived from _shield on each update, so the shown equipment needs no flag of its own.
  if (_animator != nullptr) _animator->SetFloat(id_equip, _shield > IntFloat::zero ? 1.0f : 0.0f);
}

int MouseShield::Start_Disarm() {
  Stop();
  if (_animator != nullptr) _animator->SetTrigger(id_shield_broken);
  // The death animation's length, rounded up to frames, decides how long
  // it stands: every client reads the same template.
  const float length = _actor_data != nullptr ? _actor_data->dead_animation_length() : 0.0f;
  const int n = FrameTime::TimeToFrame(length);
  _actor_state = Const::ActorState_Custom1;
  // At frame 100 with 30 frames, the state ends at 130. Without actor data the length is 0 and the
  // first Process_Disarm call ends it.
  state_end_frame = FrameTime::frame + n;
  cur_state_handle = StateHandle::Bind(this, &MouseShield::Process_Disarm);
  next_attackable_frame = state_end_frame;
  if (_effect_disarm != nullptr) Effect_Single::Spawn(_effect_disarm, VisualPosition(), Effect_Param::Pop(this, _attack_target));
  if (_effect_parts != nullptr) {
    // The falling shield wears the mouse's side and facing of this moment.
    Effect_DisarmParts::SpawnDelayed(_effect_parts, VisualPosition(), 1.0f / 6.0f, Effect_Param::Pop(this, nullptr),
                                     Effect_DisarmParts::LookOf(*this));
  }
  return n;
}

// Called through cur_state_handle, which Start_Disarm binds; clearing the handle stops further
// calls once the end frame is reached.
void MouseShield::Process_Disarm() {
  if (FrameTime::frame < state_end_frame) return;
  cur_state_handle = {};
  _actor_state = Const::ActorState_Normal;
}
