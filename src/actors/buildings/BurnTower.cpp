#include "actors/buildings/BurnTower.h"

#include <cmath>

#include "actors/templates/ActorData.h"
#include "actors/presentation/ActorSounds.h"
#include "actors/effects/gauges/GaugeParts.h"
#include "actors/units/UnitParams.h"
#include "engine/scene/GameObject.h"
#include "engine/NameHash.h"
#include "engine/scene/Transform.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/rendering/SpriteRenderer.h"
#include "foundation/FrameTime.h"
#include "refdata/constants/Const.h"

namespace {

constexpr int32_t kLinkBurnLine = engine::NameHash("burn_line");
constexpr int32_t kLinkBurnLineStart = engine::NameHash("burn_line_start");
constexpr int32_t kLinkJewelBlue = engine::NameHash("jewel_blue");
constexpr int32_t kLinkJewelRed = engine::NameHash("jewel_red");
constexpr int32_t id_beam_ratio = engine::NameHash("beam_ratio");
constexpr std::array<int32_t, 4> kStateBlue = {
    engine::NameHash("state_normal_blue"), engine::NameHash("state_attack_1_blue"),
    engine::NameHash("state_attack_2_blue"), engine::NameHash("state_attack_3_blue")};
constexpr std::array<int32_t, 4> kStateRed = {
    engine::NameHash("state_normal_red"), engine::NameHash("state_attack_1_red"),
    engine::NameHash("state_attack_2_red"), engine::NameHash("state_attack_3_red")};
constexpr std::array<int32_t, 4> kTargetBlue = {0, engine::NameHash("burn_target_1_blue"),
                                                engine::NameHash("burn_target_2_blue"),
                                                engine::NameHash("burn_target_3_blue")};
constexpr std::array<int32_t, 4> kTargetRed = {0, engine::NameHash("burn_target_1_red"),
                                               engine::NameHash("burn_target_2_red"),
                                               engine::NameHash("burn_target_3_red")};

using unit_params::Power;

int Frame() { return FrameTime::frame; }

// Seconds of a row through a single-precision float, rounded half to even.
int FramesOf(IntFloat seconds) { return FrameTime::TimeToFrameRound(static_cast<float>(seconds)); }

engine::GameObject* At(const BurnTower::EffectArray& a, int i) {
  return i >= 0 && i < 4 ? a[static_cast<size_t>(i)] : nullptr;
}

void SetActive(engine::GameObject* o, bool active) {
  if (o != nullptr) o->SetActive(active);
}

}  // namespace

// --- Set-up ---

BurnTower::EffectArray BurnTower::LinkedEffects(const std::array<int32_t, 4>& ids) const {
  EffectArray out{};
  for (size_t i = 0; i < ids.size(); ++i) {
    out[i] = ids[i] != 0 ? _actor_data->FindLink<engine::GameObject>(ids[i]) : nullptr;
  }
  return out;
}

void BurnTower::InActivateAll(const EffectArray& effects) {
  for (engine::GameObject* o : effects) SetActive(o, false);
}

void BurnTower::HideAllEffects() {
  for (const EffectArray* a : {&_state_effects_blue, &_state_effects_red, &_target_effects_blue, &_target_effects_red}) {
    InActivateAll(*a);
  }
}

void BurnTower::ApplyFogForEffect(const EffectArray& effects) {
  for (engine::GameObject* o : effects) {
    if (o != nullptr) ApplyFog(o->transform());
  }
}

void BurnTower::FindLinks() {
  if (_actor_data == nullptr || _links_found) return;
  _links_found = true;
  _burn_line = _actor_data->FindLink<engine::GameObject>(kLinkBurnLine);
  if (_burn_line != nullptr) _burn_line_animator = _burn_line->GetComponent<engine::Animator>();
  if (auto* start = _actor_data->FindLink<engine::GameObject>(kLinkBurnLineStart)) _burn_line_start = &start->transform();
  _jewel_blue = _actor_data->FindLink<engine::GameObject>(kLinkJewelBlue);
  _jewel_red = _actor_data->FindLink<engine::GameObject>(kLinkJewelRed);
  _state_effects_blue = LinkedEffects(kStateBlue);
  _state_effects_red = LinkedEffects(kStateRed);
  _target_effects_blue = LinkedEffects(kTargetBlue);
  _target_effects_red = LinkedEffects(kTargetRed);
  _burn_sound = PickSharedClip(*_actor_data, engine::NameHash("burn"));
  if (_animator != nullptr) _body_renderer = _animator->gameObject()->GetComponent<engine::SpriteRenderer>();
  _body_sprites[0] = gauge_parts::SpriteOfLink(*_actor_data, "tower_blue");
  _body_sprites[1] = gauge_parts::SpriteOfLink(*_actor_data, "tower_red");
}

void BurnTower::ShowBody(bool mine) {
  const std::string& sprite = _body_sprites[mine ? 0 : 1];
  if (_body_renderer != nullptr && !sprite.empty()) _body_renderer->set_sprite(sprite);
}

void BurnTower::Init() {
  DefenseTower::Init();
  FindLinks();
  // Presentation: the local side's colour or the other's. The other side's
  // beam and red effects show only where the local player sees.
  const bool mine = isMyTeam();
  if (!mine) {
    if (_burn_line != nullptr) ApplyFog(_burn_line->transform());
    ApplyFogForEffect(_state_effects_red);
    ApplyFogForEffect(_target_effects_red);
  }
  SetActive(_burn_line, false);
  HideAllEffects();
  _state_effects = mine ? _state_effects_blue : _state_effects_red;
  _target_effects = mine ? _target_effects_blue : _target_effects_red;
  SetActive(_jewel_blue, mine);
  SetActive(_jewel_red, false);
  ShowBody(mine);
  SetActive(_state_effects[0], mine);
  _cur_state_effect = 0;
  _target_state_effect = 0;
  _show_burn_line = false;
  ResetAmplification();
  _last_attacked_target_id = -1;
  _next_amplify_frame = 0;
  if (_audio_source != nullptr) _audio_source->set_clip(nullptr);
}

void BurnTower::Despawn() {
  BaseActor::Despawn();
  HideAllEffects();
  SetActive(_jewel_blue, false);
  SetActive(_jewel_red, false);
  SetActive(_burn_line, false);
}

void BurnTower::OnBuildingRevealed() {
  _is_revealed = true;
  changeSpriteMaterial(false);
  SetActive(_jewel_red, true);
  SetActive(At(_state_effects, _cur_state_effect), true);
}

void BurnTower::SetupRelics(BaseActor* source) {
  DefenseTower::SetupRelics(source);
  auto* tower = dynamic_cast<BurnTower*>(source);
  if (tower == nullptr) return;
  SetActive(_jewel_red, tower->_jewel_red != nullptr && tower->_jewel_red->activeSelf());
  _target_state_effect = tower->_target_state_effect;
  SetActive(_state_effects_red[0], true);
}

// --- The guard ---

void BurnTower::ResetAmplification() {
  _amplified_attack_power = IntFloat::one;
  _amplified_level = 0;
}

int BurnTower::GuardCommand_SetAttackTarget(BaseActor* actor, int indent) {
  // The base may burn the actor at once and so record it as the factor's.
  const int code = DefenseTower::GuardCommand_SetAttackTarget(actor, indent);
  if (actor != nullptr && actor->id() != _last_attacked_target_id) ResetAmplification();
  return code;
}

int BurnTower::GuardCommand_TargetIsDead() {
  const int code = DefenseTower::GuardCommand_TargetIsDead();
  next_attackable_frame = Frame() + FramesOf(Power(*this, &RefActorBasePowerColumns::param4));
  return code;
}

int BurnTower::GuardCommand_AttackTargetIsNull() {
  if (Frame() < next_attackable_frame) return 5;
  return DefenseTower::GuardCommand_AttackTargetIsNull();
}

// --- The burn ---

// The factor is tested only when a burn starts: it steps up at the first
// burn at or after each amplification frame.
IntFloat BurnTower::CalcAttackPower(BaseActor* target) {
  const int interval = FramesOf(Power(*this, &RefActorBasePowerColumns::param1));
  const int target_id = target != nullptr ? target->id() : -1;
  if (target_id != _last_attacked_target_id) {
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
  _last_attacked_target_id = target_id;
  return attack_power() * _amplified_attack_power;
}

// No projectile, no attack animation and no cool-down of its own: the guard
// runs before the state handler, so a burn of n frames repeats every n + 1.
int BurnTower::Start_Attack(BaseActor* target) {
  _attack_target = target;
  if (target == nullptr) return 0;
  target->AddDamage(this, CalcAttackPower(target), Const::DamageType_Range, false);
  const int n = FramesOf(_attack_duration);
  StartState(Const::ActorState_Attack, n, StateHandle::Bind(this, &BurnTower::Process_Attack));
  next_attackable_frame = Frame() + n;
  return 0;
}

void BurnTower::Process_Attack() {
  if (_attack_target == nullptr) {
    CancelState();
    return;
  }
  if (Frame() < state_end_frame) return;
  cur_state_handle = {};
  _actor_state = Const::ActorState_Normal;
}

// --- The beam ---

void BurnTower::doStep() {
  DefenseTower::doStep();
  if (_burn_line != nullptr && _attack_target != nullptr && CheckAttackableDistance(*_attack_target) == 0) {
    _show_burn_line = true;
    return;
  }
  _show_burn_line = false;
  _target_state_effect = 0;
}

void BurnTower::Update() {
  DefenseTower::Update();
  if (_burn_line != nullptr) {
    if (_attack_target != nullptr && _show_burn_line) {
      ShowBurnLine(_attack_target);
    } else {
      HideBurnLine();
    }
  }
  SwitchStateEffects();
}

void BurnTower::SwitchStateEffects() {
  if (_state_effects[0] == nullptr || _cur_state_effect == _target_state_effect) return;
  SetActive(At(_state_effects, _cur_state_effect), false);
  SetActive(At(_state_effects, _target_state_effect), true);
  SetActive(At(_target_effects, _cur_state_effect), false);
  SetActive(At(_target_effects, _target_state_effect), true);
  _cur_state_effect = _target_state_effect;
}

// Presentation only: it reads the step's decision and the factor's level.
void BurnTower::ShowBurnLine(BaseActor* target) {
  if (!_burn_line->activeSelf()) {
    _burn_line->SetActive(true);
    if (_audio_source != nullptr && _burn_sound != nullptr) {
      _audio_source->set_clip(_burn_sound);
      _audio_source->set_loop(true);
      _audio_source->PlayClip();
    }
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
  if (engine::GameObject* mark = At(_target_effects, _cur_state_effect)) mark->transform().SetPosition(to);
}

// The clip goes; the source stays set to loop for the next beam.
void BurnTower::HideBurnLine() {
  if (_burn_line->activeSelf()) {
    _burn_line->SetActive(false);
    if (_audio_source != nullptr) {
      _audio_source->Stop();
      _audio_source->set_clip(nullptr);
    }
  }
  _target_state_effect = 0;
}
