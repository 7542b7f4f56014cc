#include "actors/units/air/Inferno.h"

#include <cmath>

#include "actors/templates/ActorData.h"
#include "actors/presentation/ActorSounds.h"
#include "actors/units/UnitParams.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "foundation/FrameTime.h"
#include "refdata/constants/AnimationIds.h"

namespace {


constexpr int32_t kLinkBurnLine = engine::NameHash("burn_line");
constexpr int32_t kLinkMuzzle = engine::NameHash("muzzle");
constexpr int32_t id_beam_ratio = engine::NameHash("beam_ratio");
constexpr int32_t id_attack_end = engine::NameHash("attack_end");
constexpr std::array<int32_t, 4> be_blue_ids = {0, engine::NameHash("begin_1_blue"), engine::NameHash("begin_2_blue"),
                                                engine::NameHash("begin_3_blue")};
constexpr std::array<int32_t, 4> be_red_ids = {0, engine::NameHash("begin_1_red"), engine::NameHash("begin_2_red"),
                                               engine::NameHash("begin_3_red")};
constexpr std::array<int32_t, 4> ee_blue_ids = {0, engine::NameHash("end_1_blue"), engine::NameHash("end_2_blue"),
                                                engine::NameHash("end_3_blue")};
constexpr std::array<int32_t, 4> ee_red_ids = {0, engine::NameHash("end_1_red"), engine::NameHash("end_2_red"),
                                               engine::NameHash("end_3_red")};

using unit_params::Power;

int Frame() { return FrameTime::frame; }

// Seconds of a row through a single-precision float, rounded half to even.
int FramesOf(IntFloat seconds) { return FrameTime::TimeToFrameRound(static_cast<float>(seconds)); }

}  // namespace

// --- Set-up ---

Inferno::EffectArray Inferno::LinkedEffects(const std::array<int32_t, 4>& ids) const {
  EffectArray out{};
  for (size_t i = 0; i < ids.size(); ++i) {
    out[i] = ids[i] != 0 ? _actor_data->FindLink<engine::GameObject>(ids[i]) : nullptr;
  }
  return out;
}

void Inferno::InActivateAll(const EffectArray& effects) {
  for (engine::GameObject* o : effects) {
    if (o != nullptr) o->SetActive(false);
  }
}

void Inferno::Init() {
  AirCharacter::Init();
  if (_actor_data != nullptr && !_effects_found) {
    _effects_found = true;
    _burn_line = _actor_data->FindLink<engine::GameObject>(kLinkBurnLine);
    if (_burn_line != nullptr) _burn_line_animator = _burn_line->GetComponent<engine::Animator>();
    _begin_effects_blue = LinkedEffects(be_blue_ids);
    _begin_effects_red = LinkedEffects(be_red_ids);
    _end_effects_blue = LinkedEffects(ee_blue_ids);
    _end_effects_red = LinkedEffects(ee_red_ids);
    if (auto* muzzle = _actor_data->FindLink<engine::GameObject>(kLinkMuzzle)) _burn_line_start = &muzzle->transform();
    _burn_sound = PickSharedClip(*_actor_data, engine::NameHash("burn"));
  }
  if (_burn_line != nullptr) _burn_line->SetActive(false);
  for (const EffectArray* a : {&_begin_effects_blue, &_begin_effects_red, &_end_effects_blue, &_end_effects_red}) {
    InActivateAll(*a);
  }
  // Presentation: the local side's colour or the other's.
  const bool mine = isMyTeam();
  _begin_effects = mine ? _begin_effects_blue : _begin_effects_red;
  _end_effects = mine ? _end_effects_blue : _end_effects_red;
  _cur_state_effect = 0;
  _target_state_effect = 0;
  _show_burn_line = false;
  _show_burn_line_frame = 0;
  _amplified_attack_power = IntFloat::one;
  _amplified_level = 0;
  _next_amplify_frame = 0;
  _last_attacked_target_id = -1;
  _last_attacked_target_for_amplified_id = -1;
}

void Inferno::Despawn() {
  AirCharacter::Despawn();
  for (const EffectArray* a : {&_begin_effects_blue, &_begin_effects_red, &_end_effects_blue, &_end_effects_red}) {
    InActivateAll(*a);
  }
  if (_burn_line != nullptr) _burn_line->SetActive(false);
  StopBurnSound();
  _cur_state_effect = 0;
}

// --- The target lock ---

void Inferno::ResetAmplification() {
  _amplified_attack_power = IntFloat::one;
  _amplified_level = 0;
}

int Inferno::AttackMoveCommand_SetAttackTarget(BaseActor* actor, int indent) {
  const int code = AirCharacter::AttackMoveCommand_SetAttackTarget(actor, indent);
  if (actor != nullptr && actor->id() != _last_attacked_target_for_amplified_id) ResetAmplification();
  return code;
}

void Inferno::PauseAfterKill() {
  // A kill makes it pause, whoever else is near.
  next_attackable_frame = Frame() + FramesOf(Power(*this, &RefActorBasePowerColumns::param4));
}

int Inferno::UpdateCommand_AttackMove_Sub_TargetIsDead() {
  const int code = AirCharacter::UpdateCommand_AttackMove_Sub_TargetIsDead();
  PauseAfterKill();
  return code;
}

// Its damage lands as a cycle starts, so its own kills are seen while the
// cycle still runs: they pause it as a target lost outside a cycle does.
int Inferno::UpdateCommand_AttackMove_Sub_Attacking() {
  const bool killed = _attack_target != nullptr && _attack_target->is_dead();
  const int code = AirCharacter::UpdateCommand_AttackMove_Sub_Attacking();
  if (killed) PauseAfterKill();
  return code;
}

int Inferno::UpdateCommand_AttackMove_Sub_TargetIsNull() {
  if (Frame() < next_attackable_frame) return 5;
  return AirCharacter::UpdateCommand_AttackMove_Sub_TargetIsNull();
}

IntFloat Inferno::CalcAttackPower(BaseActor* target) {
  const int interval = FramesOf(Power(*this, &RefActorBasePowerColumns::param1));
  const int target_id = target != nullptr ? target->id() : -1;
  if (target_id != _last_attacked_target_for_amplified_id) {
    ResetAmplification();
    _next_amplify_frame = Frame() + interval;
  } else if (Frame() >= _next_amplify_frame) {
    _amplified_attack_power = _amplified_attack_power * Power(*this, &RefActorBasePowerColumns::param2);
    ++_amplified_level;
    const IntFloat cap = Power(*this, &RefActorBasePowerColumns::param3);
    if (_amplified_attack_power > cap) {
      _amplified_attack_power = cap;
      _amplified_level = 2;
    }
    _next_amplify_frame = Frame() + interval;
  }
  _last_attacked_target_for_amplified_id = target_id;
  return attack_power() * _amplified_attack_power;
}

int Inferno::Start_Attack(BaseActor* target) {
  Stop();
  SetLookDir(_attack_pos);
  _attack_target = target;
  if (target == nullptr) return 0;
  int end = 0;
  if (target->id() != _last_attacked_target_id) {
    // A new target (also one attacked before another): the beam warms up.
    _last_attacked_target_id = target->id();
    if (_animator != nullptr) {
      _animator->SetTrigger(Const::Trigger_Attack);
      _animator->ResetTrigger(id_attack_end);
    }
    const IntFloat warm_up = _hit_delay_times.empty() ? IntFloat::zero : _hit_delay_times[0];
    end = Frame() + FrameTime::TimeToFrameRound(warm_up);
    _show_burn_line_frame = end;
  } else {
    if (Frame() >= _show_burn_line_frame) {
      target->AddDamage(this, CalcAttackPower(target), Const::DamageType_Range, false);
    }
    end = Frame() + FramesOf(_attack_duration);
  }
  // The next cycle may start the moment this one ends: the beam stays on.
  next_attackable_frame = end;
  StartState(Const::ActorState_Attack, end - Frame(), StateHandle::Bind(this, &Inferno::Process_Attack));
  return 0;
}

void Inferno::Process_Attack() {
  if (_attack_target == nullptr) {
    CancelState();
    return;
  }
  if (Frame() < state_end_frame) return;
  cur_state_handle = {};
  _actor_state = Const::ActorState_Normal;
}

// --- The beam ---

void Inferno::doStep() {
  AirCharacter::doStep();
  const bool show = _burn_line != nullptr && _attack_target != nullptr &&
                    CheckAttackableDistance(*_attack_target) == 0 && Frame() >= _show_burn_line_frame;
  if (show) {
    _show_burn_line = true;
    return;
  }
  if (_show_burn_line && _animator != nullptr) _animator->SetTrigger(id_attack_end);
  _target_state_effect = 0;
  _show_burn_line = false;
}

void Inferno::Update() {
  AirCharacter::Update();
  if (_burn_line != nullptr) {
    if (_attack_target != nullptr && _show_burn_line) {
      ShowBurnLine(_attack_target);
    } else {
      HideBurnLine();
    }
  }
  SwitchStateEffects();
}

void Inferno::SwitchStateEffects() {
  if (_cur_state_effect == _target_state_effect) return;
  const auto at = [](const EffectArray& a, int level) { return level >= 0 && level < 4 ? a[static_cast<size_t>(level)] : nullptr; };
  for (engine::GameObject* o : {at(_begin_effects, _cur_state_effect), at(_end_effects, _cur_state_effect)}) {
    if (o != nullptr) o->SetActive(false);
  }
  for (engine::GameObject* o : {at(_begin_effects, _target_state_effect), at(_end_effects, _target_state_effect)}) {
    if (o != nullptr) o->SetActive(true);
  }
  _cur_state_effect = _target_state_effect;
}

// Presentation only: it reads the step's decision and writes nothing the
// simulation reads (the flag it clears is the beam's look).
void Inferno::ShowBurnLine(BaseActor* target) {
  if (target->is_dead() || !target->gameObject()->activeInHierarchy()) {
    _show_burn_line = false;
    _burn_line->SetActive(false);
    _target_state_effect = 0;
    StopBurnSound();
    if (_animator != nullptr) _animator->SetTrigger(id_attack_end);
    return;
  }
  if (!_burn_line->activeSelf()) {
    _burn_line->SetActive(true);
    StartBurnSound();
  }
  const Vector3f from = _burn_line_start != nullptr ? _burn_line_start->position() : transform().position();
  const Vector3f to = target->transform().position();
  const float dx = to.x - from.x, dy = to.y - from.y;
  engine::Transform& line = _burn_line->transform();
  line.SetPosition({(from.x + to.x) * 0.5f, (from.y + to.y) * 0.5f, from.z});
  line.SetRotationZ(std::atan2(dy, dx) * 57.29578f + 90.0f);
  const engine::Transform* parent = line.parent();
  const float parent_y = parent != nullptr ? parent->lossyScale().y : 1.0f;
  Vector3f scale = line.localScale();
  scale.y = parent_y != 0.0f ? std::sqrt(dx * dx + dy * dy) * 0.5f * 1.8f / parent_y : 0.0f;
  line.SetLocalScale(scale);
  const float ratio = static_cast<float>(_amplified_level) * 0.2f;
  if (_burn_line_animator != nullptr) _burn_line_animator->SetFloat(id_beam_ratio, isMyTeam() ? ratio : ratio + 0.501f);
  _target_state_effect = ratio < 0.2f ? 1 : (ratio < 0.4f ? 2 : 3);
  if (engine::GameObject* end = _end_effects[static_cast<size_t>(_cur_state_effect)]) end->transform().SetPosition(to);
}

void Inferno::HideBurnLine() {
  if (_burn_line->activeSelf()) {
    _burn_line->SetActive(false);
    StopBurnSound();
  }
  _target_state_effect = 0;
}

void Inferno::StartBurnSound() {
  if (_audio_source == nullptr || _burn_sound == nullptr || !IsFogRevealed()) return;
  _audio_source->set_clip(_burn_sound);
  _audio_source->set_loop(true);
  _audio_source->PlayClip();
}

// The clip goes; the source stays set to loop for the next beam.
void Inferno::StopBurnSound() {
  if (_audio_source == nullptr) return;
  _audio_source->Stop();
  _audio_source->set_clip(nullptr);
}
