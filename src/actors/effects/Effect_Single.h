#pragma once
// A one-shot visual effect (hit spark, explosion, debris) on a pooled clone
// of its template: placed on the shown board, put under the fog view when an
// enemy caused it, and returned to its pool after the template's
// "duration_time". Presentation only: nothing here reads or writes the
// simulation beyond who caused the effect.
//
// Delayed spawns and timed returns run as timed actions of the root
// component (engine::MainControl), which outlive the actor that asked for
// them and allocate nothing once warm.

#include <cstdint>
#include <map>

#include "actors/effects/Effect_PSOriginalData.h"
#include "engine/scene/Component.h"
#include "foundation/maths/FloatVector.h"

class ActorData;
class BaseActor;
class Effect_Param;

namespace engine {
class Transform;
}

class Effect_Single : public engine::Component {
 public:
  Effect_Single() = default;
  Effect_Single(const Effect_Single& other) : engine::Component(other) {}

  // A clone of the template placed at position under the board (the field's
  // rectangle) or under `parent`; none when the template names no effect
  // class. `param` goes back to its pool in Setup.
  static Effect_Single* Spawn(ActorData* tmpl, Vector2f position, Effect_Param* param);
  static Effect_Single* Spawn(ActorData* tmpl, Vector2f position, engine::Transform* parent, Effect_Param* param);
  template <class T>
  static T* Spawn(ActorData* tmpl, Vector2f position, Effect_Param* param) {
    return dynamic_cast<T*>(Spawn(tmpl, position, param));
  }

  // A clone of the template under `parent` with its effect component ready
  // and nothing set up yet, for effects whose set-up takes other arguments
  // (gauges, construction sites, fires); none when the template names no
  // effect class of this program.
  static Effect_Single* Clone(ActorData* tmpl, engine::Transform* parent);
  template <class T>
  static T* CloneAs(ActorData* tmpl, engine::Transform* parent) {
    Effect_Single* effect = Clone(tmpl, parent);
    if (effect == nullptr) return nullptr;
    if (auto* typed = dynamic_cast<T*>(effect)) return typed;
    effect->Return();
    return nullptr;
  }
  // The board's transform (the battlefield's rectangle), none outside a match.
  static engine::Transform* Board();

  // Called with the effect once a delayed spawn happened (none when the
  // template spawned nothing); `context` is the caller's.
  using SpawnCallback = void (*)(Effect_Single* effect, void* context);
  // Spawns on the board after `seconds` of real time at a fixed position.
  static void SpawnDelayed(ActorData* tmpl, Vector2f position, float seconds, Effect_Param* param,
                           SpawnCallback callback = nullptr, void* context = nullptr);
  // The same at the attacker's muzzle as it is at spawn time (nothing when
  // the attacker is gone by then).
  static void SpawnDelayed(ActorData* tmpl, BaseActor* attacker, float seconds, Effect_Param* param,
                           SpawnCallback callback = nullptr, void* context = nullptr);

  virtual void Setup(ActorData* actor_data, Vector2f position, Effect_Param* param);
  virtual void init() {}

  // Start delays of the particles under the link: target − original + authored.
  void ChangeStartDelay(int32_t link_id, float original, float target);
  // Local scale = the scale before the first call × target ÷ original.
  void ChangeScale(float original, float target);
  Effect_PSOriginalData* GetPSOriginalData(int32_t link_id);
  // A new use of this clone: a timed return scheduled for the last one is void.
  void BeginUse() { ++_spawn_serial; }

  // Returns the clone to its pool after `seconds` of game time, unless it was
  // returned and spawned anew before that.
  void ReturnAfter(float seconds);
  // Back to the pool now.
  void Return();

  ActorData* actor_data() const { return _actor_data; }
  bool fogged() const { return _fogged; }
  // Counts spawns of this clone; a timed return names the spawn it was for.
  uint64_t spawn_serial() const { return _spawn_serial; }

 protected:
  ActorData* _actor_data = nullptr;
  std::map<int32_t, Effect_PSOriginalData> _original_map;
  bool _init_original_data = false;
  Vector3f _original_scale{1.0f, 1.0f, 1.0f};
  bool _fogged = false;
  uint64_t _spawn_serial = 0;
};
