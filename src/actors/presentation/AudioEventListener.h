#pragma once
// Relays sound events of an animation to the actor among the object's
// parents. The actor is found on first use and kept; while there is none,
// events are dropped and the next one searches again.

#include "engine/scene/Component.h"

class BaseActor;

namespace engine {
class AudioClip;
}

class AudioEventListener : public engine::Component {
 public:
  void PlaySound(const engine::AudioClip* clip);
  void PlaySoundForce(const engine::AudioClip* clip);

 private:
  BaseActor* Owner();
  BaseActor* _owner_actor = nullptr;
};
