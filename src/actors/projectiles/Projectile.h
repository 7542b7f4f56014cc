#pragma once
// A shot in flight: a pooled clone of a projectile template that moves in
// fixed point toward its context's end point once per simulation step and
// deals the hit in the step it arrives. The shown position, rotation, sounds
// and effects follow in the engine's per-frame callback with floats and real
// time, and never feed back into the simulation.

#include <vector>

#include "engine/scene/Component.h"
#include "engine/NameHash.h"
#include "foundation/maths/FloatVector.h"
#include "foundation/rvo/Vector2.h"

class ActorData;
class ProjectileContext;

namespace engine {
class Animator;
class AudioClip;
class GameObject;
class RectTransform;
class TrailRenderer;
class Transform;
}  // namespace engine

class Projectile : public engine::Component {
 public:
  Projectile() = default;
  Projectile(const Projectile& other) : engine::Component(other) {}
  ~Projectile() override;

  // A clone of the template under parent, run by the projectile class its
  // descriptor names; none (the clone back to its pool) when the template is
  // missing or names no projectile class.
  static Projectile* CreateProjectile(ActorData* source, engine::Transform* parent);
  // The projectile component of the class data names, on data's object.
  static Projectile* PrepareProjectileClass(ActorData* data);

  void Update() override;
  // A clone destroyed with its context still held gives the context back.
  void OnDestroy() override;
  // The simulation's flight step.
  virtual void doStep();
  virtual void Setup(ActorData* data, ActorData* source);
  virtual void StartFly(ProjectileContext* ctx);
  virtual void Complete_Flight();
  virtual void HitTarget();
  virtual void UpdateTransform();
  // Context back to its pool, object back to the scene-object cache.
  void DestroyProjectile();

  ProjectileContext* ctx_info() const { return ctx; }
  RVO::Vector2 position() const { return target_pos; }
  bool destroy_at_end_set() const { return destroy_at_end; }
  double destroy_time_at() const { return destroy_time; }
  // Where the shot is shown now and where its flight was shown to start.
  Vector2f shown_position() const { return visual_cur_pos; }
  Vector2f shown_start() const { return visual_start_pos; }

 protected:
  static double Now();
  bool IsRevealedForLocalPlayer(RVO::Vector2 pos) const;
  void SpawnHitEffect();

  engine::RectTransform* _rt = nullptr;
  ActorData* _actor_data = nullptr;
  ActorData* _source = nullptr;
  engine::Animator* _animator = nullptr;
  ProjectileContext* ctx = nullptr;
  RVO::Vector2 target_pos;
  Vector2f visual_start_pos;
  Vector2f visual_end_pos;
  Vector2f visual_cur_pos;
  Vector2f visual_target_pos;
  double destroy_time = 0.0;
  bool destroy_at_end = false;
  const engine::AudioClip* hit_sound = nullptr;
  const engine::AudioClip* start_sound = nullptr;
  ActorData* hit_effect = nullptr;
  ActorData* start_effect = nullptr;
  engine::GameObject* hide_at_hit = nullptr;
  std::vector<engine::TrailRenderer*> trail_renderers;
  bool _looked_up = false;
  static constexpr int32_t id_hide_at_hit = engine::NameHash("hide_at_hit");
  bool _apply_fog = false;
};
