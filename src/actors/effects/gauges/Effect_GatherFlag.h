#pragma once
// The flag at the point where the local player gathers its units. It drains
// over the order's time in real seconds, plays its closing animation when
// the time is up and goes back to its pool a little after.
//
// Presentation only: the player's rules state places it and nothing reads
// it. A pooled clone on the board; the links are looked up once per clone.

#include "actors/effects/Effect_Single.h"
#include "foundation/maths/FloatVector.h"

namespace engine {
class Animator;
class Image;
}  // namespace engine

class Effect_GatherFlag : public Effect_Single {
 public:
  // The closing animation's time after the order's.
  static constexpr float kReturnDelay = 0.4f;

  Effect_GatherFlag() = default;
  Effect_GatherFlag(const Effect_GatherFlag& other) : Effect_Single(other) {}

  // A clone of the template on the board, set up at the shown position for
  // `seconds`; none without template or board.
  static Effect_GatherFlag* SpawnAt(ActorData* tmpl, Vector2f position, float seconds);

  using Effect_Single::Setup;
  void Setup(Vector2f position, float seconds);

  void Update() override;

  // --- Read by tests and tools ---
  float duration() const { return _duration; }
  float remain_time() const { return _remain_time; }
  float shown_fill() const;

 private:
  void FindLinks();
  void SetFill(float amount);

  float _duration = 0.0f;
  float _remain_time = 0.0f;

  bool _links_found = false;
  engine::Image* _gauge = nullptr;
  engine::Animator* _animator = nullptr;
};
