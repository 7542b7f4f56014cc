#include "actors/units/melee/Rhino.h"

#include <memory>

#include "actors/templates/ActorData.h"
#include "actors/presentation/ActorSounds.h"
#include "actors/BattleServices.h"
#include "actors/effects/Effect_DisarmParts.h"
#include "actors/effects/Effect_Param.h"
#include "actors/effects/Effect_Single.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/animation/Animator.h"
#include "foundation/FrameTime.h"
#include "refdata/constants/AnimationIds.h"

namespace {

constexpr int32_t kLinkDust = engine::NameHash("effect_dust");
constexpr int32_t kLinkAttack = engine::NameHash("effect_attack");
constexpr int32_t kLinkParts = engine::NameHash("effect_parts");
constexpr int32_t kSoundHit = engine::NameHash("hit");
// The self-hit that ends a ram: peers and replays rely on this amount.
constexpr IntFloat kSelfHit = IntFloat(10000);
constexpr float kPartsDelay = 0.16666667f;

engine::Transform* LinkedTransform(const ActorData& data, int32_t id) {
  auto* o = data.FindLink<engine::GameObject>(id);
  return o != nullptr ? &o->transform() : nullptr;
}

void Show(engine::Transform* effect, bool on) {
  if (effect != nullptr) effect->gameObject()->SetActive(on);
}

}  // namespace

void Rhino::Init() {
  Character::Init();
  if (_actor_data != nullptr) {
    if (_tr_effect_dust == nullptr) _tr_effect_dust = LinkedTransform(*_actor_data, kLinkDust);
    if (_tr_effect_attack == nullptr) _tr_effect_attack = LinkedTransform(*_actor_data, kLinkAttack);
    if (_effect_parts == nullptr) _effect_parts = _actor_data->FindLinkActorData(kLinkParts);
  }
  Show(_tr_effect_dust, false);
  Show(_tr_effect_attack, false);
  _disarm = false;
  _in_attack = false;
}

void Rhino::doStep() {
  Character::doStep();
  // Presentation: the dust while it runs, turned the way it runs.
  if (_tr_effect_dust == nullptr || _animator == nullptr || _hp <= IntFloat::zero) return;
  const bool running = _animator->GetFloat(Const::Param_Velocity) > 0.0f;
  Show(_tr_effect_dust, running);
  if (running) TurnEffect(_tr_effect_dust);
}

void Rhino::onDeployEnd() {
  Character::onDeployEnd();
  Show(_tr_effect_dust, true);
}

int Rhino::CheckAttackableDistance(BaseActor& target) {
  if (GetBuffCounts(Const::BuffType_Provocation) > 0) return kProvokedReach;
  return Character::CheckAttackableDistance(target);
}

IntFloat Rhino::CalcAttackPower(BaseActor* target) {
  (void)target;
  return attack_power() * (_hp / hp_max());
}

void Rhino::Start_AttackAnimation() {
  Character::Start_AttackAnimation();
  PlayAudio(Const::ActorSound_Attack, 1.0f);
  Show(_tr_effect_attack, true);
  TurnEffect(_tr_effect_attack);
  _in_attack = true;
}

void Rhino::Process_Attack() {
  if (FrameTime::frame < state_end_frame) return;
  if (_attack_target == nullptr) {
    // Its target fell during the ram: it survives and goes on.
    CancelState();
    return;
  }
  if (!CanAttack(_attack_target)) return;
  PlayHitSound();
  AddDamage(this, kSelfHit, Const::DamageType_Melee, false);
  Start_DeadEffect();
}

void Rhino::StartCommand_Return(int remain_frame) {
  if (_in_attack) return;
  Character::StartCommand_Return(remain_frame);
}

void Rhino::Start_Dead(BaseActor* attacker) {
  Character::Start_Dead(attacker);
  Start_DeadEffect();
  StartDisarmEffect();
}

// Presentation: heard where it struck, as an effect sound of the board
// (at most two at once), since the rhino itself is gone in this step.
void Rhino::PlayHitSound() const { PlayAsBoardSound(*this, kSoundHit, VisualPosition()); }

int Rhino::Start_DeadEffect() {
  Show(_tr_effect_dust, false);
  const float length = _actor_data != nullptr ? _actor_data->dead_animation_length() : 0.0f;
  return FrameTime::TimeToFrame(length);
}

void Rhino::OnProcessAnimation(int index) {
  if (index == 1) StartDisarmEffect();
}

// Presentation: the armour breaks off once. The flag is set as the debris
// is asked for (the delayed spawn carries no way back to the rhino, whose
// pooled object may serve another actor by the time it appears); the look
// it wears (its side's colours, its facing, its drawing order) is captured
// now and rides with the spawn.
void Rhino::StartDisarmEffect() {
  if (_disarm) return;
  _disarm = true;
  if (_effect_parts == nullptr) return;
  Effect_DisarmParts::SpawnDelayed(_effect_parts, VisualPosition(), kPartsDelay, Effect_Param::Pop(this, nullptr),
                                   Effect_DisarmParts::LookOf(*this));
}

void Rhino::TurnEffect(engine::Transform* effect) const {
  if (effect == nullptr || _animator == nullptr) return;
  const float x = _animator->GetFloat(Const::Param_DirectionX);
  const float y = _animator->GetFloat(Const::Param_DirectionY);
  effect->SetLocalRotationZ(EffectAngle(x, y));
}

float Rhino::EffectAngle(float x, float y) {
  if (x == 0.0f) return y >= 1.0f ? 180.0f : 0.0f;
  if (x >= 1.0f) {
    if (y == 0.0f) return 90.0f;
    if (y >= 1.0f) return 135.0f;
    return y < 0.0f ? 45.0f : 0.0f;
  }
  if (x < 0.0f) {
    if (y == 0.0f) return -90.0f;
    if (y >= 1.0f) return 225.0f;
    return y < 0.0f ? 315.0f : 0.0f;
  }
  return 0.0f;
}
