/*
 * Moves the builder figure through its job in view time. StartCommand_Build records the start, the
 * target and a first spot; each StepView then advances the walk and decides what follows: hammer
 * on arrival, wander to another spot or hammer again when a block ends, and go back once the work
 * is complete. _next_move_frame tells hammering from walking, and _returning and _finished mark
 * the last two stages. The match is read for the target's state but not changed.
 */
#include "actors/units/Blacksmith.h"

#include <cmath>

#include "actors/templates/ActorData.h"
#include "actors/buildings/Building.h"
#include "actors/buildings/TownHall.h"
#include "actors/effects/Effect_Param.h"
#include "actors/effects/Effect_Single.h"
#include "engine/animation/Animator.h"
#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "field/Field.h"
#include "foundation/FrameTime.h"
#include "foundation/random/PresentationRandom.h"
#include "refdata/constants/AnimationIds.h"
#include "refdata/actors/RefActor.h"

namespace {

// Arrival: closer than one field unit to the destination.
constexpr float kArrived = 1.0f;
constexpr float kHitEffectDelay = 0.25f;
constexpr int32_t kMuzzle = engine::NameHash("muzzle");

// A field position as the board shows it (turned for the second player).
Vector2f Shown(RVO::Vector2 p) {
  const Vector2f v = static_cast<Vector2f>(p);
  return Pathfind::NavMesh2D_Agent::_mirror ? -v : v;
}

// The way it faces, shown only (the figure has no field position).
RVO::Vector2 Along(Vector2f from, Vector2f to) {
  return RVO::RVOMath::normalize(RVO::Vector2(IntFloat(to.x - from.x), IntFloat(to.y - from.y)));
}

float Distance(Vector2f a, Vector2f b) {
  const float dx = a.x - b.x;
  const float dy = a.y - b.y;
  return std::sqrt(dx * dx + dy * dy);
}

}  // namespace

void Blacksmith::Init() {
  BaseActor::Init();
  _no_population = true;
  _is_none_rvo = true;
  if (_actor_data != nullptr) {
    // Looked up once and kept: later Init calls reuse the links found first.
    if (_muzzle == nullptr) {
      if (auto* m = _actor_data->FindLink<engine::GameObject>(kMuzzle)) _muzzle = &m->transform();
    }
    if (_hit_effect == nullptr) _hit_effect = _actor_data->FindLinkActorData(Const::LinkData_HitEffect);
  }
  _target_team = _target_id = -1;
  _next_move_frame = 0;
  _returning = _finished = false;
}

void Blacksmith::StartCommand_Build(Building* target, Vector3f from) {
  transform().SetPosition(from);
  // The start is given in world space but walking happens in the parent's space, so the position
  // is read back as a local one before it is stored.
  const Vector3f local = transform().localPosition();
  _return_position = {local.x, local.y};
  visual_cur_pos = visual_target_pos = _return_position;
  _target_team = target != nullptr ? target->team_type() : -1;
  _target_id = target != nullptr ? target->id() : -1;
  _returning = _finished = false;
  _next_move_frame = 0;
  // Without a target no walk starts here; the next StepView finds the work complete and calls
  // GoBack.
  if (target != nullptr) WalkTo(Shown(target->GenerateBuilderPosition()));
}

void Blacksmith::GoBack() {
  _returning = true;
  WalkTo(_return_position);
}

// Looks the building up by team and id at each call instead of holding a pointer, so a building
// that has left the field gives null. The cast gives null for an actor that is no building.
Building* Blacksmith::build_target() const {
  Field* field = Field::instance();
  if (field == nullptr || _target_id < 0) return nullptr;
  return dynamic_cast<Building*>(field->FindActor(_target_team, _target_id));
}

bool Blacksmith::IsBuildComplete() const {
  const Building* target = build_target();
  if (target == nullptr || target->is_dead()) return true;
  // The hall is tested first because its work is an upgrade, not the activation countdown that
  // other buildings run.
  if (const auto* hall = dynamic_cast<const TownHall*>(target)) return !hall->is_upgrading();
  return target->remain_activate_frame() < 1;
}

void Blacksmith::UpdateTransform() { StepView(gameObject() != nullptr ? engine().time().deltaTime() : 0.0f); }

void Blacksmith::StepView(float dt) {
  if (_finished) return;
  // Walk in view time at the row's speed.
  const Vector2f gap = _destination - visual_cur_pos;
  const float left = Distance(_destination, visual_cur_pos);
  // At least kArrived is left here, which also keeps the division by `left` away from zero.
  if (left >= kArrived && _ref_data != nullptr) {
    const float speed = static_cast<float>(_ref_data->move_speed * _grid_size.y);
    // Cut to the distance left so the figure cannot overshoot. With 10 left, speed 40 and dt 0.05,
    // the step is 2 and the figure covers 0.2 of the gap.
    const float step = std::min(left, speed * dt);
    visual_cur_pos = visual_cur_pos + gap * (step / left);
    visual_target_pos = visual_cur_pos;
    transform().SetLocalPosition({visual_cur_pos.x, visual_cur_pos.y, 0.0f});
  }
  // Measured again after the move, so an arrival counts in the same step.
  const bool arrived = Distance(_destination, visual_cur_pos) < kArrived;
  if (_returning) {
    if (arrived) {
      _finished = true;
      gameObject()->SetActive(false);
    }
    return;
  }
  // Tested before the hammering and the walk, so the end of construction interrupts either of
  // them.
  if (IsBuildComplete()) {
    GoBack();
    return;
  }
  // Non-zero means a hammering block runs until that frame; zero means the figure is still walking
  // to its spot.
  if (_next_move_frame != 0) {
    if (FrameTime::frame < _next_move_frame) return;
    if (PresentationRandom::Value() > 0.5f) {
      // Cleared before the walk, so the next block waits for the arrival instead of starting on
      // the following step.
      _next_move_frame = 0;
      if (Building* target = build_target()) WalkTo(Shown(target->GenerateBuilderPosition()));
      return;
    }
    Hammer();
    return;
  }
  if (arrived) Hammer();
}

void Blacksmith::WalkTo(Vector2f local) {
  _destination = local;
  _look_dir = Along(visual_cur_pos, local);
}

void Blacksmith::Hammer() {
  _next_move_frame = FrameTime::frame + FrameTime::TimeToFrame(0.9f);
  if (_animator != nullptr) _animator->SetTrigger(Const::Trigger_Attack);
  if (_hit_effect != nullptr) Effect_Single::SpawnDelayed(_hit_effect, this, kHitEffectDelay, Effect_Param::Pop(this, nullptr));
  if (Building* target = build_target()) {
    // Turns to the building again, because WalkTo left the figure looking along its path.
    _look_dir = Along(visual_cur_pos, Shown(target->Position()));
  }
}
