/*
 * Turns a named animation event into a message sent to the object of target_ad. OnAnimationEvent
 * matches the name, then passes on either the one event field the handler needs (object reference,
 * string or int) or the whole event. Each send is preceded by registering the message table of the
 * class meant to receive it.
 */
#include "actors/presentation/ActorBridge.h"

#include <algorithm>

#include "actors/BaseActor.h"
#include "engine/scene/GameObject.h"
#include "engine/log/Log.h"

bool ActorBridge::IsHandlerName(std::string_view name) {
  return std::find(handler_names.begin(), handler_names.end(), name) != handler_names.end();
}

void ActorBridge::PlaySound(const engine::AudioClip* clip) {
  if (target_ad == nullptr) return;
  ActorData::RegisterMessages();
  target_ad->gameObject()->SendMessage("PlaySound", clip);
}

void ActorBridge::PlayAudio_Event(const std::string& name) {
  if (target_ad == nullptr) return;
  ActorData::RegisterMessages();
  target_ad->gameObject()->SendMessage("PlayAudio_Event", name);
}

void ActorBridge::OnProcessAnimation(int index) {
  if (target_ad == nullptr) return;
  // The actor on the object takes the index (unit types that time effects by it).
  BaseActor::RegisterMessages();
  target_ad->gameObject()->SendMessage("OnProcessAnimation", index);
}

void ActorBridge::SpawnEffect(const engine::AnimationEvent& event) {
  if (target_ad == nullptr) return;
  ActorData::RegisterMessages();
  target_ad->gameObject()->SendMessage("SpawnEffect", event);
}

bool ActorBridge::OnAnimationEvent(std::string_view name, const engine::AnimationEvent& event) {
  if (name == "PlaySound") {
    PlaySound(event.objectReferenceParameter);
  } else if (name == "PlaySoundRandom") {
    // This name has no method of its own, so the branch repeats the null check and the
    // registration that the other handlers do inside theirs.
    if (target_ad != nullptr) {
      ActorData::RegisterMessages();
      target_ad->gameObject()->SendMessage("PlaySoundRandom", event);
    }
  } else if (name == "SpawnEffect") {
    SpawnEffect(event);
  } else if (name == "PlayAudio_Event") {
    PlayAudio_Event(event.stringParameter);
  } else if (name == "OnProcessAnimation") {
    OnProcessAnimation(event.intParameter);
  } else {
    engine::LogWarning("animation event {} has no handler", name);
    return false;
  }
  // True means that the name was known, not that anything was delivered: with a null target_ad the
  // event is dropped and the result is still true.
  return true;
}
