#pragma once
// The arrow under a unit that gathers or returns: it turns toward where the
// unit is walking and drains over the order's time, then plays its closing
// animation. The unit keeps it for its next order and gives it back to the
// pool itself.
//
// Presentation only: it reads the unit's side, fog view, destination and
// shown position and never writes them. A pooled clone under the unit's own
// transform; the links are looked up once per clone.

#include "actors/effects/Effect_Single.h"
#include "engine/scene/Object.h"
#include "foundation/maths/FloatVector.h"

namespace engine {
class Animator;
class GameObject;
class Image;
class Transform;
}  // namespace engine

class Effect_GatherDirection : public Effect_Single {
 public:
  Effect_GatherDirection() = default;
  Effect_GatherDirection(const Effect_GatherDirection& other) : Effect_Single(other) {}

  // A clone of the template under the owner's transform, not set up yet;
  // none without template or owner.
  static Effect_GatherDirection* CloneFor(ActorData* tmpl, BaseActor* owner);

  using Effect_Single::Setup;
  // `target` is the shown point the order leads to; `frames` the order's time.
  void Setup(BaseActor* owner, Vector2f target, int frames);

  void Update() override;
  // The pool took it back: it forgets its owner.
  void OnDeleteByGameObjectCache();

  // --- Read by tests and tools ---
  BaseActor* owner() const { return _owner.get(); }
  Vector2f target_pos() const { return _target_pos; }
  float duration() const { return _duration; }
  float remain_time() const { return _remain_time; }
  bool ended() const { return _ended; }
  float shown_fill() const;
  // The arrow's turn about the view axis, degrees.
  float rotation() const;
  bool pivot_shown() const;

 private:
  void FindLinks();
  void SetFill(float amount);

  engine::Ref<BaseActor> _owner;
  Vector2f _target_pos{0.0f, 0.0f};
  float _duration = 0.0f;
  float _remain_time = 0.0f;
  bool _ended = false;

  bool _links_found = false;
  engine::Transform* _rotate_root = nullptr;
  engine::Image* _gauge = nullptr;
  engine::GameObject* _pivot = nullptr;
  engine::Animator* _animator = nullptr;
};
