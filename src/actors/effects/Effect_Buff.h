#pragma once
// The visual a buff shows on the actor carrying it: a pooled clone of the
// buff's effect template under the carrier. It only knows its own
// descriptor; the buff places, scales and returns it.

#include "engine/scene/Component.h"

class ActorData;

namespace engine {
class Transform;
}

class Effect_Buff : public engine::Component {
 public:
  Effect_Buff() = default;
  Effect_Buff(const Effect_Buff& other) : engine::Component(other) {}

  // A clone of `source` from the effects' pool under `parent`, keeping the
  // template's local values, set up; none when the template names no
  // class of the effect table or another class than this one.
  static Effect_Buff* Instantiate(ActorData* source, engine::Transform* parent);

  // Finds its own descriptor (once).
  void Setup();

  ActorData* actor_data() const { return _actor_data; }

 private:
  ActorData* _actor_data = nullptr;
};
