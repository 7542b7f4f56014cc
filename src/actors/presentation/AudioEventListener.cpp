/*
 * Calls the actor's sound methods directly instead of sending messages.
 */
#include "actors/presentation/AudioEventListener.h"

#include "actors/BaseActor.h"
#include "engine/scene/GameObject.h"

BaseActor* AudioEventListener::Owner() {
  // Only a found actor is kept, so moving the object under another actor later does not change who
  // gets the sounds.
  if (_owner_actor == nullptr) _owner_actor = gameObject()->GetComponentInParent<BaseActor>();
  return _owner_actor;
}

void AudioEventListener::PlaySound(const engine::AudioClip* clip) {
  if (BaseActor* owner = Owner()) owner->PlaySound(clip);
}

void AudioEventListener::PlaySoundForce(const engine::AudioClip* clip) {
  if (BaseActor* owner = Owner()) owner->PlaySoundForce(clip);
}
