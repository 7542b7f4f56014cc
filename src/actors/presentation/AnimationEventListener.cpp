/*
 * Both handlers forward their argument unchanged under a message name, so the receiver's type need
 * not be known; BaseActor's messages are registered before each send.
 */
#include "actors/presentation/AnimationEventListener.h"

#include "actors/BaseActor.h"
#include "engine/scene/GameObject.h"
#include "engine/animation/AnimationEvent.h"

void AnimationEventListener::PlaySound(const engine::AudioClip* clip) {
  if (target_object == nullptr) return;
  BaseActor::RegisterMessages();
  target_object->SendMessage("PlaySound", clip);
}

void AnimationEventListener::PlaySoundRandom(const engine::AnimationEvent& event) {
  if (target_object == nullptr) return;
  BaseActor::RegisterMessages();
  target_object->SendMessage("PlaySoundRandom", event);
}
