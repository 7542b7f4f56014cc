#pragma once
// What the burn tower and the inferno share as actors that burn with a beam
// instead of shooting: the amplified burn's factor, the burn state that
// lasts its frames, the pause after a kill, and a beam that follows the
// simulation step's decision each frame. `Base` is the kind of actor (a
// defense tower, a flying unit); each burner shows its beam and effects
// its own way.

#include <memory>

#include "actors/BaseActor.h"
#include "actors/units/AmplifiedBurn.h"
#include "actors/units/BurnBeam.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "foundation/FrameTime.h"

template <class Base>
class BeamBurner : public Base {
 public:
  BeamBurner() = default;
  BeamBurner(const BeamBurner& other) : Base(other) {}

  // Presentation: the beam as the step decided, then the level's effects.
  void Update() override {
    Base::Update();
    if (_burn_line != nullptr) {
      if (this->_attack_target != nullptr && _show_burn_line) {
        ShowBurnLine(this->_attack_target);
      } else {
        HideBurnLine();
      }
    }
    SwitchStateEffects();
  }
  IntFloat CalcAttackPower(BaseActor* target) override {
    const IntFloat factor = _burn.Next(*this, target);
    return this->attack_power() * factor;
  }
  // The burn state ends at its frame, or at once without a target.
  void Process_Attack() override {
    if (this->_attack_target == nullptr) {
      this->CancelState();
      return;
    }
    if (FrameTime::frame < this->state_end_frame) return;
    this->cur_state_handle = {};
    this->_actor_state = Const::ActorState_Normal;
  }

  IntFloat amplified_attack_power() const { return _burn.factor(); }
  int amplified_level() const { return _burn.level(); }
  bool show_burn_line() const { return _show_burn_line; }

 protected:
  virtual void ShowBurnLine(BaseActor* target) = 0;
  virtual void HideBurnLine() = 0;
  virtual void SwitchStateEffects() = 0;

  // As at spawn: no burn, no beam, the effects at level 0.
  void ResetBurn() {
    _cur_state_effect = 0;
    _target_state_effect = 0;
    _show_burn_line = false;
    _burn.Clear();
  }
  // The burn state for `frames` frames.
  void StartBurnState(int frames) {
    this->StartState(Const::ActorState_Attack, frames, BaseActor::StateHandle::Bind(this, &BeamBurner::Process_Attack));
  }
  // The pause after a kill still runs: no new target yet.
  bool Pausing() const { return FrameTime::frame < this->next_attackable_frame; }
  // Stretches the line to `target` and shows the burn's level; the level's
  // effects follow. Returns the target's position.
  Vector3f PlaceBeam(const BaseActor& target) {
    const Vector3f from = _burn_line_start != nullptr ? _burn_line_start->position() : this->transform().position();
    const Vector3f to = target.transform().position();
    _target_state_effect =
        burn_beam::Place(_burn_line->transform(), _burn_line_animator, from, to, _burn.level(), this->isMyTeam());
    return to;
  }

  // --- Simulation ---
  AmplifiedBurn _burn;
  bool _show_burn_line = false;

  // --- Presentation ---
  engine::GameObject* _burn_line = nullptr;
  engine::Animator* _burn_line_animator = nullptr;
  engine::Transform* _burn_line_start = nullptr;
  // The burning loop, shared with the template as the sound source holds it.
  std::shared_ptr<engine::AudioClip> _burn_sound;
  int _cur_state_effect = 0;
  int _target_state_effect = 0;
};
