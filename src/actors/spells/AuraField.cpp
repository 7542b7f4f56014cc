/*
 * Runs one aura from set-up to its end. Each doStep finds the owner, follows it, counts down and
 * then either ends the aura, lets the owner do the step, or picks actors and passes them to the
 * owner. The manager is told of the end through Unregister, after which the step must return at
 * once.
 */
#include "actors/spells/AuraField.h"

#include "actors/BaseActor.h"
#include "actors/spells/AuraFieldManager.h"
#include "field/Field.h"
#include "foundation/FrameTime.h"
#include "foundation/pools/ListCache.h"

BaseActor* AuraField::owner() {
  // A failed lookup is kept for the frame as well, so null is not searched for again until the
  // next frame.
  if (_owner_cache_frame != FrameTime::frame) {
    _owner_cache_frame = FrameTime::frame;
    Field* field = Field::instance();
    _owner_cache = field != nullptr ? field->FindActor(_owner_team_type, _owner_id) : nullptr;
  }
  return _owner_cache;
}

void AuraField::Setup(int id, BaseActor* owner_actor, AuraType aura_type, int duration, IntFloat radius,
                      int effectable_team_type) {
  _id = id;
  _owner_team_type = owner_actor != nullptr ? owner_actor->team_type() : -1;
  _owner_id = owner_actor != nullptr ? owner_actor->id() : -1;
  _aura_type = aura_type;
  // The time ratio divides by the duration: never below one frame.
  _duration = duration < 1 ? 1 : duration;
  _remain_frame = _duration;
  _time_ratio = IntFloat::zero;
  _effectable_team_type = effectable_team_type;
  _radius = radius;
  // No frame matches -1, so a reused aura can't answer with the ower of its previous use.
  _owner_cache_frame = -1;
  _owner_cache = nullptr;
  _position = owner_actor != nullptr ? owner_actor->Position() : RVO::Vector2();
  _delete_when_owner_dead = true;
  _attached_to_owner = true;
  _owner_will_update = false;
  // Runs last, so that an override sees the finished set-up and can change the flags above.
  start();
}

void AuraField::doStep() {
  BaseActor* o = owner();
  if (o == nullptr || (_delete_when_owner_dead && o->is_dead())) {
    AuraFieldManager::Unregister(this);
    return;
  }
  if (_attached_to_owner) _position = o->Position();
  _remain_frame -= 1;
  // Widened before multiplying to avoid int overflow. With a duration of 4 the raw value goes
  // 2500, 5000, 7500, 10000.
  _time_ratio = IntFloat::makeNew(static_cast<int64_t>(_duration - _remain_frame) * 10000 / _duration);
  doStepInternal();
  // The step that uses up the last frame ends the aura before picking: a duration of 5 gives four
  // picks.
  if (_remain_frame < 1) {
    AuraFieldManager::Unregister(this);
    return;
  }
  if (_owner_will_update) {
    DoStepByOwner();
    return;
  }
  PooledList<BaseActor*> list;
  PickAffectableActors(*list);
  if (!list->empty()) ApplyAuraEffect(*list);
}

void AuraField::PickAffectableActors(std::vector<BaseActor*>& list) {
  // -1 stands for both sides; team 0 is listed before team 1, and both append to the same list.
  if (_effectable_team_type == -1) {
    PickAffectableActors(0, list);
    PickAffectableActors(1, list);
  } else {
    PickAffectableActors(_effectable_team_type, list);
  }
}

void AuraField::PickAffectableActors(int team_type, std::vector<BaseActor*>& list) {
  Field* field = Field::instance();
  if (field == nullptr) return;
  for (BaseActor* actor : field->GetActorList(team_type)) {
    if (!actor->can_pick()) continue;
    // Actors on their way back are picked by Add_Return auras alone.
    if (actor->is_returning() && _aura_type != AuraType::Add_Return) continue;
    IntFloat dist;
    if (actor->InCircle(_position, _radius, dist)) list.push_back(actor);
  }
}

void AuraField::ApplyAuraEffect(std::vector<BaseActor*>& list) {
  if (BaseActor* o = owner()) o->ApplyAuraEffect(this, list);
}

void AuraField::DoStepByOwner() {
  if (BaseActor* o = owner()) o->DoStepAuraEffect(this);
}
