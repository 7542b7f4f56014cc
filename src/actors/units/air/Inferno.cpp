/*
 * Keeps a beam on one target. Start_Attack decides for each cycle whether the beam warms up or
 * deals damage, doStep decides whether it shows, and the presentation methods switch the line, the
 * effects and the sound to match. The last target's id tells a warm-up from a damage cycle, and
 * _show_burn_line_frame holds back both damage and beam until the warm-up is over. Kills push
 * next_attackable_frame forward, which makes the unit pause.
 */
#include "actors/units/air/Inferno.h"

#include "actors/templates/ActorData.h"
#include "actors/presentation/ActorSounds.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "foundation/FrameTime.h"
#include "refdata/constants/AnimationIds.h"

namespace {

constexpr int32_t kLinkBurnLine = engine::NameHash("burn_line");
constexpr int32_t kLinkMuzzle = engine::NameHash("muzzle");
constexpr int32_t id_attack_end = engine::NameHash("attack_end");
// The index is the effect level. Level 0 has no name because it is the state with the effects off.
constexpr std::array<int32_t, 4> be_blue_ids = {0, engine::NameHash("begin_1_blue"), engine::NameHash("begin_2_blue"),
                                                engine::NameHash("begin_3_blue")};
constexpr std::array<int32_t, 4> be_red_ids = {0, engine::NameHash("begin_1_red"), engine::NameHash("begin_2_red"),
                                               engine::NameHash("begin_3_red")};
constexpr std::array<int32_t, 4> ee_blue_ids = {0, engine::NameHash("end_1_blue"), engine::NameHash("end_2_blue"),
                                                engine::NameHash("end_3_blue")};
constexpr std::array<int32_t, 4> ee_red_ids = {0, engine::NameHash("end_1_red"), engine::NameHash("end_2_red"),
                                               engine::NameHash("end_3_red")};

using burn_beam::At;

int Frame() { return FrameTime::frame; }

}  // namespace

// --- Set-up ---

void Inferno::HideAllEffects() {
  for (const EffectArray* a : {&_begin_effects_blue, &_begin_effects_red, &_end_effects_blue, &_end_effects_red}) {
    burn_beam::HideAll(*a);
  }
}

void Inferno::Init() {
  AirCharacter::Init();
  if (_actor_data != nullptr && !_effects_found) {
    // Set before the lookups, so they run once per object even when the template lacks some of the
    // links.
    _effects_found = true;
    _burn_line = _actor_data->FindLink<engine::GameObject>(kLinkBurnLine);
    if (_burn_line != nullptr) _burn_line_animator = _burn_line->GetComponent<engine::Animator>();
    _begin_effects_blue = burn_beam::LinkedEffects(*_actor_data, be_blue_ids);
    _begin_effects_red = burn_beam::LinkedEffects(*_actor_data, be_red_ids);
    _end_effects_blue = burn_beam::LinkedEffects(*_actor_data, ee_blue_ids);
    _end_effects_red = burn_beam::LinkedEffects(*_actor_data, ee_red_ids);
    if (auto* muzzle = _actor_data->FindLink<engine::GameObject>(kLinkMuzzle)) _burn_line_start = &muzzle->transform();
    _burn_sound = PickSharedClip(*_actor_data, engine::NameHash("burn"));
  }
  if (_burn_line != nullptr) _burn_line->SetActive(false);
  // Hides both colours, not just the current pair, because the side is chosen anew below and an
  // earlier use may have shown the other one.
  HideAllEffects();
  // Presentation: the local side's colour or the other's.
  const bool mine = isMyTeam();
  _begin_effects = mine ? _begin_effects_blue : _begin_effects_red;
  _end_effects = mine ? _end_effects_blue : _end_effects_red;
  ResetBurn();
  _show_burn_line_frame = 0;
  // Matches no target seen so far, so the first attack after Init is a warm-up.
  _last_attacked_target_id = -1;
}

void Inferno::Despawn() {
  AirCharacter::Despawn();
  HideAllEffects();
  if (_burn_line != nullptr) _burn_line->SetActive(false);
  StopBurnSound();
  // The effects were switched off by hand above, so the current level has to follow;
  // SwitchStateEffects compares levels and does not look at the objects.
  _cur_state_effect = 0;
}

// --- The target lock ---

int Inferno::AttackMoveCommand_SetAttackTarget(BaseActor* actor, int indent) {
  const int code = AirCharacter::AttackMoveCommand_SetAttackTarget(actor, indent);
  // The burn state hears of the chosen actor whatever code the base class returned.
  _burn.OnTargetChosen(actor);
  return code;
}

void Inferno::PauseAfterKill() {
  // A kill makes it pause, whoever else is near.
  next_attackable_frame = AmplifiedBurn::PauseEndFrame(*this);
}

int Inferno::UpdateCommand_AttackMove_Sub_TargetIsDead() {
  const int code = AirCharacter::UpdateCommand_AttackMove_Sub_TargetIsDead();
  // Written after the base handler, so the pause is the value that stands if the handler sets the
  // next attack frame too.
  PauseAfterKill();
  return code;
}

// Its damage lands as a cycle starts, so its own kills are seen while the
// cycle still runs: they pause it as a target lost outside a cycle does.
int Inferno::UpdateCommand_AttackMove_Sub_Attacking() {
  // Read before the base handler runs, since that may drop or replace the target.
  const bool killed = _attack_target != nullptr && _attack_target->is_dead();
  const int code = AirCharacter::UpdateCommand_AttackMove_Sub_Attacking();
  if (killed) PauseAfterKill();
  return code;
}

int Inferno::UpdateCommand_AttackMove_Sub_TargetIsNull() {
  // Answers before the base handler, whose work on a missing target has to wait until the pause
  // ends.
  if (Pausing()) return 5;
  return AirCharacter::UpdateCommand_AttackMove_Sub_TargetIsNull();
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
      // An end trigger still pending from the previous beam would cut the new one short.
      _animator->ResetTrigger(id_attack_end);
    }
    const IntFloat warm_up = _hit_delay_times.empty() ? IntFloat::zero : _hit_delay_times[0];
    // With a warm-up of 5 frames begun at frame 100, the beam may show, damage may land and the
    // next cycle may start from frame 105.
    end = Frame() + FrameTime::TimeToFrameRound(warm_up);
    _show_burn_line_frame = end;
  } else {
    // A repeated attack before the warm-up is over deals nothing, yet still takes up a full attack
    // cycle.
    if (Frame() >= _show_burn_line_frame) {
      target->AddDamage(this, CalcAttackPower(target), Const::DamageType_Range, false);
    }
    end = Frame() + AmplifiedBurn::FramesOf(_attack_duration);
  }
  // The next cycle may start the moment this one ends: the beam stays on.
  next_attackable_frame = end;
  // Takes a length in frames, whereas next_attackable_frame is an absolute frame.
  StartBurnState(end - Frame());
  return 0;
}

// --- The beam ---

void Inferno::doStep() {
  AirCharacter::doStep();
  // The beam needs its line object, a target, a distance code of 0 and a finished warm-up. Only
  // the flag is set here; the line itself is switched by ShowBurnLine and HideBurnLine.
  const bool show = _burn_line != nullptr && _attack_target != nullptr &&
                    CheckAttackableDistance(*_attack_target) == 0 && Frame() >= _show_burn_line_frame;
  if (show) {
    _show_burn_line = true;
    return;
  }
  // The flag still holds the previous step's answer, so the end trigger fires just on the step
  // that turns the beam off.
  if (_show_burn_line && _animator != nullptr) _animator->SetTrigger(id_attack_end);
  _target_state_effect = 0;
  _show_burn_line = false;
}

void Inferno::SwitchStateEffects() {
  if (_cur_state_effect == _target_state_effect) return;
  // The old level goes dark before the new one lights up: from 1 to 3, both level 1 effects are
  // hidden, then both level 3 effects are shown. Equal levels return above and cost nothing per
  // frame.
  for (engine::GameObject* o : {At(_begin_effects, _cur_state_effect), At(_end_effects, _cur_state_effect)}) {
    if (o != nullptr) o->SetActive(false);
  }
  for (engine::GameObject* o : {At(_begin_effects, _target_state_effect), At(_end_effects, _target_state_effect)}) {
    if (o != nullptr) o->SetActive(true);
  }
  _cur_state_effect = _target_state_effect;
}

// Presentation only: it reads the step's decision and writes nothing the
// simulation reads (the flag it clears is the beam's look).
void Inferno::ShowBurnLine(BaseActor* target) {
  if (target->is_dead() || !target->gameObject()->activeInHierarchy()) {
    // With the flag cleared here, a doStep that finds the beam off does not fire the end trigger a
    // second time.
    _show_burn_line = false;
    _burn_line->SetActive(false);
    _target_state_effect = 0;
    StopBurnSound();
    if (_animator != nullptr) _animator->SetTrigger(id_attack_end);
    return;
  }
  // The sound starts only as the line changes from hidden to shown; starting it outside this test
  // would repeat the call every frame.
  if (!_burn_line->activeSelf()) {
    _burn_line->SetActive(true);
    StartBurnSound();
  }
  const Vector3f to = PlaceBeam(*target);
  if (engine::GameObject* end = At(_end_effects, _cur_state_effect)) end->transform().SetPosition(to);
}

void Inferno::HideBurnLine() {
  if (_burn_line->activeSelf()) {
    _burn_line->SetActive(false);
    StopBurnSound();
  }
  _target_state_effect = 0;
}

void Inferno::StartBurnSound() {
  // The fog is asked only at the start. Stopping has no such test, so a sound begun in sight also
  // ends when the unit is hidden by then.
  if (IsFogRevealed()) burn_beam::StartSound(_audio_source, _burn_sound);
}

void Inferno::StopBurnSound() { burn_beam::StopSound(_audio_source); }
