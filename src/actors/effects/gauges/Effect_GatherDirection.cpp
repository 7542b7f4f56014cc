/*
 * Turns an arrow under a unit toward its destination while a gauge drains over the order's time.
 * CloneFor only makes the clone; Setup must follow to give it an owner and a duration, and may be
 * called again on the same clone for another order. Update does the rest and triggers the closing
 * animation once, but schedules no return to the pool.
 */
#include "actors/effects/gauges/Effect_GatherDirection.h"

#include <cmath>

#include "actors/templates/ActorData.h"
#include "actors/BaseActor.h"
#include "actors/effects/gauges/GaugeParts.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Messages.h"
#include "engine/NameHash.h"
#include "engine/scene/Transform.h"
#include "engine/animation/Animator.h"
#include "engine/ui/graphics/Image.h"
#include "foundation/FrameTime.h"
#include "refdata/constants/AnimationIds.h"

namespace {

constexpr int32_t id_end = engine::NameHash("end");
// Degrees per radian, to convert the result of atan2.
constexpr float kDegrees = 57.29578f;

void RegisterMessages() {
  static const bool registered = [] {
    engine::MessageRegistry::Instance().Register<Effect_GatherDirection>(
        "OnDeleteByGameObjectCache", &Effect_GatherDirection::OnDeleteByGameObjectCache);
    return true;
  }();
  (void)registered;
}

}  // namespace

Effect_GatherDirection* Effect_GatherDirection::CloneFor(ActorData* tmpl, BaseActor* owner) {
  if (tmpl == nullptr || owner == nullptr) return nullptr;
  RegisterMessages();
  return CloneAs<Effect_GatherDirection>(tmpl, &owner->transform());
}

void Effect_GatherDirection::FindLinks() {
  // The flag is set only once there is template data, so a call that comes too early does not
  // block a later search.
  if (_links_found || _actor_data == nullptr) return;
  _links_found = true;
  if (auto* root = _actor_data->FindLink<engine::GameObject>(Const::LinkData_RotateTarget)) {
    _rotate_root = &root->transform();
  }
  if (auto* g = _actor_data->FindLink<engine::GameObject>("gauge")) _gauge = g->GetComponent<engine::Image>();
  _pivot = _actor_data->FindLink<engine::GameObject>("pivot");
  _animator = _actor_data->animator != nullptr ? _actor_data->animator
                                                : gameObject()->GetComponentInChildren<engine::Animator>(true);
}

void Effect_GatherDirection::Setup(BaseActor* owner, Vector2f target, int frames) {
  BeginUse();
  FindLinks();
  _owner = owner;
  // Holds until the first Update, which replaces it with the owner's current destination.
  _target_pos = target;
  _duration = _remain_time = FrameTime::FrameToTime(frames);
  _ended = false;
  gauge_parts::PlaceUnderUnit(transform(), *owner);
  if (_pivot != nullptr) _pivot->SetActive(owner->IsFogRevealed());
  if (_animator != nullptr) _animator->Rebind();
  SetFill(1.0f);
}

void Effect_GatherDirection::SetFill(float amount) {
  if (_gauge != nullptr) _gauge->set_fillAmount(amount);
}

void Effect_GatherDirection::Update() {
  BaseActor* owner = _owner.get();
  // Without an owner nothing moves, the countdown included.
  if (owner == nullptr) return;
  if (!owner->isMyTeam() && _pivot != nullptr) {
    const bool revealed = owner->IsFogRevealed();
    if (_pivot->activeSelf() != revealed) _pivot->SetActive(revealed);
  }
  // Toward where the unit walks now, on the board as shown.
  const Vector2f destination = static_cast<Vector2f>(owner->DestinationPosition());
  // On a mirrored board both coordinates change sign to match the shown position used below: (3,
  // -2) becomes (-3, 2).
  _target_pos = Pathfind::NavMesh2D_Agent::_mirror ? -destination : destination;
  const Vector2f gap = _target_pos - owner->VisualPosition();
  // The added 90 makes zero rotation stand for a gap along negative y: (0, -1) gives 0 degrees and
  // (1, 0) gives 90.
  if (_rotate_root != nullptr) _rotate_root->SetLocalRotationZ(std::atan2(gap.y, gap.x) * kDegrees + 90.0f);
  if (_remain_time > 0.0f) _remain_time -= gauge_parts::FrameDeltaTime();
  // An order of zero frames ends in its first Update; the flag keeps the trigger from firing again
  // in later frames.
  if (!_ended && _remain_time <= 0.0f) {
    _remain_time = 0.0f;
    _ended = true;
    if (_animator != nullptr) _animator->SetTrigger(id_end);
  }
  // The drain runs from half to empty: with 3 of 4 seconds left the fill is 0.375. The full fill
  // from Setup lasts only until the first Update.
  SetFill(_duration > 0.0f ? _remain_time / _duration * 0.5f : 0.0f);
}

void Effect_GatherDirection::OnDeleteByGameObjectCache() {
  _owner = nullptr;
  _ended = true;
}

float Effect_GatherDirection::shown_fill() const { return _gauge != nullptr ? _gauge->fillAmount() : 0.0f; }

float Effect_GatherDirection::rotation() const {
  return _rotate_root != nullptr ? _rotate_root->localRotationZ() : 0.0f;
}

bool Effect_GatherDirection::pivot_shown() const { return _pivot != nullptr && _pivot->activeSelf(); }
