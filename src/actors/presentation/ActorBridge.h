#pragma once
// Relays the animation events of a child object (where the animator sits)
// to the descriptor's object, where the actor that handles them lives.
// Events reach only the five handler names below; any other name an
// animation asset carries is dropped, so data cannot call arbitrary code.

#include <array>
#include <string>
#include <string_view>

#include "actors/templates/ActorData.h"
#include "engine/scene/Component.h"
#include "engine/animation/AnimationEvent.h"

class ActorBridge : public engine::Component {
 public:
  static constexpr std::array<std::string_view, 5> handler_names = {
      "PlaySound", "PlaySoundRandom", "SpawnEffect", "PlayAudio_Event", "OnProcessAnimation"};
  static bool IsHandlerName(std::string_view name);

  ActorData* target_ad = nullptr;

  void PlaySound(const engine::AudioClip* clip);
  void PlayAudio_Event(const std::string& name);
  void OnProcessAnimation(int index);
  void SpawnEffect(const engine::AnimationEvent& event);

  // An event as an animation clip fires it, by handler name; false (with a
  // warning) for a name that is not one of the five.
  bool OnAnimationEvent(std::string_view name, const engine::AnimationEvent& event);
};
