#pragma once
// The argument an animation clip's event carries to its handler.

#include <string>

namespace engine {

class AudioClip;

struct AnimationEvent {
  std::string stringParameter;
  int intParameter = 0;
  float floatParameter = 0.0f;
  // The clip an event names (sound events), or none.
  const AudioClip* objectReferenceParameter = nullptr;
};

}  // namespace engine
