#include "actors/units/melee/IceGolem_Mini.h"

#include "actors/templates/ActorData.h"
#include "actors/effects/Effect_Single.h"
#include "engine/animation/Animator.h"
#include "foundation/FrameTime.h"
#include "refdata/constants/AnimationIds.h"
#include "refdata/actors/RefActor.h"

namespace {

constexpr int32_t kTriggerWakeUp = engine::NameHash("wake_up");
constexpr int kPinnedMass = 9999;

}  // namespace

void IceGolem_Mini::Init() {
  Character::Init();
  if (_actor_data != nullptr) {
    if (_effect_start == nullptr) _effect_start = _actor_data->FindLinkActorData_ApplyFog("start_effect");
    if (_effect_wake_up == nullptr) _effect_wake_up = _actor_data->FindLinkActorData_ApplyFog("wakeup_effect");
    if (_wake_up_parts == nullptr) _wake_up_parts = _actor_data->FindLinkActorData_ApplyFog("snow_parts");
  }
  _wake_up = false;
  const float wake_up_frames = _actor_data != nullptr ? _actor_data->GetParam(Const::AcotrParam_WakeUpFrame) : 0.0f;
  _wake_up_ani_frame = deploy_end_frame - static_cast<int>(wake_up_frames);
  // Unpushable for exactly the deploy time, as every client rounds it.
  const float deploy = _ref_data != nullptr ? _ref_data->deploy_time : 0.0f;
  AddBuffEffect(_team_type, _id, buff_id, Const::BuffType_Mass, FrameTime::TimeToFrameRound(deploy),
                IntFloat(kPinnedMass), IntFloat::zero);
}

void IceGolem_Mini::doStep() {
  Character::doStep();
  // Presentation: a wake-up frame before the first step is never met.
  if (!_wake_up && FrameTime::frame == _wake_up_ani_frame) {
    if (_animator != nullptr) _animator->SetTrigger(kTriggerWakeUp);
    _wake_up = true;
  }
}

void IceGolem_Mini::SpawnHere(ActorData* effect) const {
  if (effect != nullptr) Effect_Single::Spawn(effect, VisualPosition(), nullptr);
}

void IceGolem_Mini::Spawn(NavMesh2D* field_nav_mesh, RVO::Vector2 pos, IntVector2 cell_position) {
  Character::Spawn(field_nav_mesh, pos, cell_position);
  SpawnHere(_effect_start);
}

void IceGolem_Mini::Start_Dead(BaseActor* attacker) {
  const bool deploying = is_deploying();
  Character::Start_Dead(attacker);
  if (deploying) SpawnHere(_wake_up_parts);
}

void IceGolem_Mini::OnProcessAnimation(int index) {
  if (index != 1) return;
  SpawnHere(_wake_up_parts);
  SpawnHere(_effect_wake_up);
  // The clip's event fires at a moment of the engine's own frames, so it
  // turns the shown facing only: the simulated look direction (part of
  // every client's state) stays as the simulation set it.
  Vector2f toward(opponentTeamDirection());
  if (_mirror) toward = {-toward.x, -toward.y};
  if (toward.x != 0.0f || toward.y != 0.0f) UpdateAnimatorState_Direction(toward);
}
