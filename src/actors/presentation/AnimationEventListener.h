#pragma once
// Relays sound events of an animation on a child object to the object that
// handles them (an actor or a screen), as the "PlaySound" and
// "PlaySoundRandom" messages to every component of target_object.

#include "engine/scene/Component.h"

namespace engine {
class AudioClip;
class GameObject;
struct AnimationEvent;
}  // namespace engine

class AnimationEventListener : public engine::Component {
 public:
  // Without a target the events are dropped.
  engine::GameObject* target_object = nullptr;

  void PlaySound(const engine::AudioClip* clip);
  void PlaySoundRandom(const engine::AnimationEvent& event);
};
